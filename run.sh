#!/usr/bin/env bash
# Build the program and start it; arguments go to the program. The build
# stays in the checkout, and says nothing unless it fails (then all it
# said is shown); the program runs in the folder run.sh was started from,
# so the files it saves land there.
set -euo pipefail
start=$PWD repo=$(cd "$(dirname "$0")" && pwd)
"$repo/scripts/deps.sh" build
cd "$repo"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The tool, and the library and unit for generated code.
if ! { cmake --preset release && cmake --build --preset release; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "run.sh: the build failed (above)" >&2
  exit 1
fi
rm -f "$log"
trap - EXIT
cd "$start"
exec "$repo/build/release/quorvane" "$@"
