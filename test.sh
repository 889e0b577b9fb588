#!/usr/bin/env bash
# Build everything and run every test: the normal build with warnings as
# errors (the dev preset), then the build with AddressSanitizer and
# UndefinedBehaviorSanitizer (with a short random run of the whole program),
# then a minute of libFuzzer (QUORVANE_FUZZ_SECONDS=0 leaves it out).
# Run in a terminal, it fails if the tests left that terminal otherwise than
# they found it: its modes (stty) or its foreground process group.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test

# The terminal as found, when there is one; checked on every way out.
tpgid() {  # the terminal's foreground process group: field 8 of /proc/PID/stat
  local s; s=$(</proc/$$/stat); s=${s##*) }
  read -r _ _ _ _ _ s _ <<<"$s"; echo "$s"
}
modes= foreground=
if [[ -t 0 ]]; then
  modes=$(stty -g) foreground=$(tpgid)
fi
checkterminal() {
  local status=$? now
  [[ -n "$modes" ]] || exit "$status"
  now=$(stty -g)
  if [[ "$now" != "$modes" ]]; then
    echo "test.sh: the tests left the terminal's modes changed:" >&2
    echo "  before: $modes" >&2
    echo "  after:  $now" >&2
    stty "$modes"
    status=1
  fi
  now=$(tpgid)
  if [[ "$now" != "$foreground" ]]; then
    echo "test.sh: the tests left process group $now in the terminal's foreground, not $foreground" >&2
    status=1
  fi
  exit "$status"
}
trap checkterminal EXIT

for preset in dev debug; do
  echo "== $preset build" >&2
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j2
done
# The whole program under libFuzzer for a minute.
scripts/fuzz.sh
