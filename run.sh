#!/usr/bin/env bash
# Build the program and start it; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh build
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null  # the tool, and the library and unit for generated code
exec build/release/quorvane "$@"
