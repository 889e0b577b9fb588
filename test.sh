#!/usr/bin/env bash
# Build everything and run every test: the normal build with warnings as
# errors (the dev preset), then the build
# with AddressSanitizer and UndefinedBehaviorSanitizer (with a short random
# run of the whole program), then a minute of libFuzzer where clang is.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test
for preset in dev debug; do
  echo "== $preset build" >&2
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j2
done
# The whole program under libFuzzer for a minute, where clang is installed.
scripts/fuzz.sh
