#!/usr/bin/env bash
# Build the program and start it; arguments go to the program. The build
# stays in the checkout; the program runs in the folder run.sh was started
# from, so the files it saves land there.
set -euo pipefail
start=$PWD repo=$(cd "$(dirname "$0")" && pwd)
"$repo/scripts/deps.sh" build
cd "$repo"
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null  # the tool, and the library and unit for generated code
cd "$start"
exec "$repo/build/release/quorvane" "$@"
