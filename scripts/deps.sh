#!/usr/bin/env bash
# Make sure the Debian packages a build needs are installed: installs the
# missing ones with apt-get where it can (as root, or through sudo), else
# says exactly which to install. Usage: deps.sh build|test
set -euo pipefail

# The build: the program, the library, and the Pascal unit (Free Pascal);
# the Debian packages (file and dpkg-dev for CPack's dpkg-shlibdeps); man
# for the manual page.
need=(cmake ninja-build g++ libncurses-dev pkg-config fp-compiler file dpkg-dev man-db)
lean=()  # installed without their recommended packages
if [[ "${1:-build}" == test ]]; then
  need+=(libgtest-dev libgmock-dev googletest tmux locales)
  # the screenshot check, lintian on the Debian packages
  need+=(libxml2-utils lintian)
  # the minute of libFuzzer (scripts/fuzz.sh): clang and its runtimes,
  # libFuzzer's among them; not when QUORVANE_FUZZ_SECONDS=0 leaves it out
  [[ "${QUORVANE_FUZZ_SECONDS:-60}" == 0 ]] || need+=(clang libclang-rt-dev)
  # hardening-check on the packages' binaries; without devscripts' long
  # list of recommended packages
  lean+=(devscripts)
fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=() missinglean=()
for p in "${need[@]}"; do installed "$p" || missing+=("$p"); done
for p in "${lean[@]}"; do installed "$p" || missinglean+=("$p"); done
[[ ${#missing[@]} -eq 0 && ${#missinglean[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  apt=(apt-get)
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  apt=(sudo apt-get)
else
  echo "Missing Debian packages: ${missing[*]} ${missinglean[*]}" >&2
  [[ ${#missing[@]} -eq 0 ]] || echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  [[ ${#missinglean[@]} -eq 0 ]] || echo "and: sudo apt-get install --no-install-recommends ${missinglean[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]} ${missinglean[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${apt[@]}" update -qq
[[ ${#missing[@]} -eq 0 ]] || "${apt[@]}" install -y -qq "${missing[@]}" </dev/null
[[ ${#missinglean[@]} -eq 0 ]] || "${apt[@]}" install -y -qq --no-install-recommends "${missinglean[@]}" </dev/null
