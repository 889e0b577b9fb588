#!/usr/bin/env bash
# Render the pictures of the README and the guide into docs/img from the
# program's own frames (the headless backend, the PC palette, code page
# 437 glyphs). Run it after a change to a screen and commit the pictures.
# Usage: scripts/screenshots.sh [build dir, default build/default]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  scripts/deps.sh build
  cmake --preset default >/dev/null
  build=build/default
fi
cmake --build "$build" --target quorvane_screenshots >/dev/null
mkdir -p docs/img
"$build/tools/screenshots/quorvane_screenshots" docs/img
ls docs/img/*.svg
