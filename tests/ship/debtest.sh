#!/usr/bin/env bash
# CPack builds the Debian package, and it holds the program and its manual
# page, and depends on the Debian package of every shared library its
# binaries load (the ones it brings itself aside).
# Usage: debtest.sh <cpack> <build dir>
set -euo pipefail
cpack=$1 build=$2
out=$(mktemp -d /tmp/quorvane-deb-XXXXXX)
trap 'rm -rf "$out"' EXIT
fail() { echo "debtest: $*" >&2; exit 1; }
# The package that owns a library, by the name ldd gives or the file it
# links to, with or without /usr in front (merged /usr lists either).
owner() {
  local real; real=$(realpath "$1")
  for p in "$1" "$real" "$(dirname "$1")/$(basename "$real")" "${real#/usr}" "/usr$1"; do
    if out=$(dpkg -S "$p" 2>/dev/null); then head -1 <<<"$out" | cut -d: -f1; return; fi
  done
}

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$out/cpack.log")"
deb=$(ls "$out"/*.deb)
files=$(dpkg-deb -c "$deb")
grep -q ' \./usr/bin/quorvane$' <<<"$files" || fail "no /usr/bin/quorvane: $files"
grep -q ' \./usr/share/man/man1/quorvane\.1\.gz$' <<<"$files" || fail "no manual page: $files"
[[ "$(dpkg-deb -f "$deb" Package)" == quorvane ]] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
[[ -n "$depends" ]] || fail "no Depends"
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')  # one package name a line

root=$out/root
dpkg-deb -x "$deb" "$root"
[[ "$("$root/usr/bin/quorvane" --version </dev/null)" == "quorvane "* ]] || fail "unpacked --version"
# The packages behind the libraries: each must be in Depends.
while IFS= read -r f; do
  [[ "$(readelf -h "$f" 2>/dev/null)" =~ Type:\ +(EXEC|DYN) ]] || continue  # programs and libraries
  while IFS= read -r lib; do
    case "$lib" in "$root"/*) continue ;; esac  # brought by the package itself
    pkg=$(owner "$lib")
    [[ -n "$pkg" ]] || fail "$lib ($f) belongs to no package"
    grep -qxF "$pkg" <<<"$names" || fail "$pkg ($lib) is not in Depends: $depends"
  done < <(ldd "$f" 2>/dev/null | awk '$2 == "=>" && $3 ~ /^\// {print $3} $1 ~ /^\// {print $1}')
done < <(find "$root" -type f)
echo "$(basename "$deb"): Depends: $depends"
