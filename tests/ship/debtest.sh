#!/usr/bin/env bash
# CPack builds the Debian packages, one per install component, and each
# holds what it should: the tool with its manual page and documentation;
# the library with its full version, soname, shlibs file and ldconfig
# trigger; the development files; the Pascal unit, lower case, in Free
# Pascal's unit tree, tied to the exact compiler build. Each depends on the
# Debian package of every shared library its binaries load, lintian finds
# no error in any, and programs compile against the unpacked packages: a C
# program with the pkg-config flags, the sample menu program and the menu
# programs of the preview test with plain fpc.
# Usage: debtest.sh <cpack> <build dir> [<test_pascal binary>]
set -euo pipefail
cpack=$1 build=$(cd "$2" && pwd) pascaltests=${3:-}
src=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mktemp -d /tmp/quorvane-deb-XXXXXX)
trap 'rm -rf "$out"' EXIT
fail() { echo "debtest: $*" >&2; exit 1; }
has() { grep -qx -- "$2" <<<"$1" || fail "$3: no $2 in: $1"; }
field() { dpkg-deb -f "$out/$1.deb" "$2"; }
# The package that owns a library, by the name ldd gives or the file it
# links to, with or without /usr in front (merged /usr lists either).
owner() {
  local real; real=$(realpath "$1")
  for p in "$1" "$real" "$(dirname "$1")/$(basename "$real")" "${real#/usr}" "/usr$1"; do
    if o=$(dpkg -S "$p" 2>/dev/null); then head -1 <<<"$o" | cut -d: -f1; return; fi
  done
}

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$out/cpack.log")"
version=$("$build/quorvane" --version </dev/null | cut -d' ' -f2)
ma=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
libdir=usr/lib/$ma
pascal=no
command -v fpc >/dev/null && grep -q '^FPC_EXECUTABLE:.*/' "$build/CMakeCache.txt" && pascal=yes
want="libzok-dev libzok1 quorvane"
[[ $pascal == yes ]] && want="fp-units-zok $want"
for f in "$out"/*.deb; do  # the plain names, for field and the checks below
  p=$(dpkg-deb -f "$f" Package); mv "$f" "$out/$p.deb"
done
[[ "$(cd "$out" && ls ./*.deb | sed 's|^\./||; s|\.deb$||' | tr '\n' ' ')" == "$want " ]] ||
  fail "packages: $(ls "$out"), want $want"

root=$out/root
for p in $want; do
  files=$(dpkg-deb -c "$out/$p.deb" | awk '{print $6}' | sed 's|^\./||')
  declare "files_${p//-/_}=$files"
  [[ "$(field "$p" Version)" == "$version" ]] || fail "$p: Version $(field "$p" Version)"
  [[ "$(field "$p" Maintainer)" == *"<quorvane-devel@lists.quorvane.org>" ]] || fail "$p: Maintainer"
  [[ -n "$(field "$p" Homepage)" ]] || fail "$p: no Homepage"
  [[ -n "$(field "$p" Multi-Arch)" ]] || fail "$p: no Multi-Arch"
  has "$files" "usr/share/doc/$p/copyright" "$p"
  has "$files" "usr/share/doc/$p/changelog.gz" "$p"
  if grep -q 'zok\.cfg' <<<"$files"; then fail "$p ships a zok.cfg: the packaged unit needs none"; fi
  dpkg-deb -x "$out/$p.deb" "$root"
  cmp -s "$root/usr/share/doc/$p/copyright" "$src/cmake/debian/copyright" || fail "$p: copyright differs"
done
head -1 "$root/usr/share/doc/quorvane/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' || fail "copyright format"
zcat "$root/usr/share/doc/quorvane/changelog.gz" | head -1 | grep -q "^quorvane ($version) " ||
  fail "changelog: $(zcat "$root/usr/share/doc/quorvane/changelog.gz" | head -1)"

# The tool.
for f in usr/bin/quorvane usr/share/man/man1/quorvane.1.gz usr/share/doc/quorvane/README.md \
         usr/share/doc/quorvane/examples/TESTMENU.PAS usr/share/doc/quorvane/examples/README; do
  has "$files_quorvane" "$f" quorvane
done
[[ "$("$root/usr/bin/quorvane" --version </dev/null)" == "quorvane $version" ]] || fail "unpacked --version"
[[ "$(field quorvane Multi-Arch)" == foreign ]] || fail "quorvane: Multi-Arch"

# The library: full version, soname, shlibs and the ldconfig trigger.
major=${version%%.*}
lib=$libdir/libzok.so.$version
has "$files_libzok1" "$lib" libzok1
has "$files_libzok1" "$libdir/libzok.so.$major" libzok1
[[ "$(readlink "$root/$libdir/libzok.so.$major")" == "libzok.so.$version" ]] || fail "libzok.so.$major link"
readelf -d "$root/$lib" | grep -q "(SONAME).*\[libzok\.so\.$major\]" || fail "soname: $(readelf -d "$root/$lib")"
dpkg-deb -e "$out/libzok1.deb" "$out/ctl"
[[ "$(cat "$out/ctl/shlibs")" == "libzok $major libzok$major (>= $version)" ]] || fail "shlibs: $(cat "$out/ctl/shlibs")"
grep -qx 'activate-noawait ldconfig' "$out/ctl/triggers" || fail "no ldconfig trigger"
[[ "$(field libzok1 Section)" == libs && "$(field libzok1 Multi-Arch)" == same ]] || fail "libzok1: Section, Multi-Arch"

# The development files.
for f in "$libdir/libzok.so" usr/include/zok/zokapi.h "$libdir/pkgconfig/zok.pc" \
         usr/share/man/man3/zok.3.gz usr/share/doc/libzok-dev/library.md \
         usr/share/doc/libzok-dev/img/library-borders.svg; do
  has "$files_libzok_dev" "$f" libzok-dev
done
[[ "$(readlink "$root/$libdir/libzok.so")" == "libzok.so.$major" ]] || fail "libzok.so link"
[[ "$(field libzok-dev Depends)" == "libzok$major (= $version)" ]] || fail "libzok-dev: Depends $(field libzok-dev Depends)"

# The Pascal unit: lower case, in the compiler's own unit tree, for
# exactly the compiler build that wrote it.
if [[ $pascal == yes ]]; then
  unitdir=$libdir/fpc/$(fpc -iV)/units/$(fpc -iTP)-$(fpc -iTO)/zok
  has "$files_fp_units_zok" "$unitdir/zok73.ppu" fp-units-zok
  has "$files_fp_units_zok" "$unitdir/zok73.o" fp-units-zok
  has "$files_fp_units_zok" usr/share/quorvane/pascal/zok73.pas fp-units-zok
  [[ "$(ls "$root/$unitdir")" == "$(ls "$root/$unitdir" | tr 'A-Z' 'a-z')" ]] || fail "unit names: $(ls "$root/$unitdir")"
  compiler=$(dpkg-query -S "$(realpath "$(fpc -PB)")" | cut -d: -f1)
  exact="$compiler (= $(dpkg-query -W -f='${Version}' "$compiler"))"
  [[ "$(field fp-units-zok Depends)" == "libzok-dev (= $version), $exact" ]] ||
    fail "fp-units-zok: Depends $(field fp-units-zok Depends), want $exact"
fi

# Each package depends on the package of each library its binaries load.
for p in $want; do
  names=$(field "$p" Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')  # one package name a line
  while IFS= read -r f; do
    f=$root/$f
    [[ -f "$f" && ! -L "$f" && "$(readelf -h "$f" 2>/dev/null)" =~ Type:\ +(EXEC|DYN) ]] || continue
    while IFS= read -r l; do
      case "$l" in "$root"/*) continue ;; esac  # brought by the packages themselves
      o=$(owner "$l")
      [[ -n "$o" ]] || fail "$l ($f) belongs to no package"
      grep -qxF "$o" <<<"$names" || fail "$p: $o ($l) is not in Depends: $(field "$p" Depends)"
    done < <(LD_LIBRARY_PATH=$root/$libdir ldd "$f" 2>/dev/null | awk '$2 == "=>" && $3 ~ /^\// {print $3} $1 ~ /^\// {print $1}')
  done < <(dpkg-deb -c "$out/$p.deb" | awk '{print $6}')
done

# lintian, where it is installed: no error tags.
if command -v lintian >/dev/null; then
  report=$(cd "$out" && lintian --tag-display-limit 0 ./*.deb 2>&1 | grep -v 'running with root privileges' || true)
  [[ -n "$report" ]] && echo "$report"
  if grep -q '^E:' <<<"$report"; then fail "lintian found errors"; fi
fi

# A C program with the flags pkg-config gives for the unpacked packages.
cat >"$out/attr.c" <<'EOF'
#include <stdio.h>
#include <zokapi.h>
int main(void) {
  printf("%d %d\n", zok_attr(14, 1), zok_layout(0) > 0);
  return 0;
}
EOF
export PKG_CONFIG_PATH=$root/$libdir/pkgconfig PKG_CONFIG_SYSROOT_DIR=$root PKG_CONFIG_ALLOW_SYSTEM_LIBS=1
flags=$(pkg-config --cflags --libs zok) || fail "pkg-config zok"
cc "$out/attr.c" -o "$out/attr" $flags -Wl,-rpath,"$root/$libdir" 2>"$out/cc.log" || fail "cc $flags: $(cat "$out/cc.log")"
ldd "$out/attr" | grep -qF "$root/$libdir/libzok.so.$major" || fail "attr does not load the unpacked library: $(ldd "$out/attr")"
[[ "$("$out/attr")" == "30 1" ]] || fail "the C program printed $("$out/attr")"

# Plain fpc with only the options that point at the unpacked folder: the
# sample program, then the menu programs that must look like their
# previews.
if [[ $pascal == yes ]]; then
  printf '%s\n' "-Fu$root/$unitdir" "-Fl$root/$libdir" "-k-rpath=$root/$libdir" >"$out/unpacked.cfg"
  mkdir "$out/sample" && cp "$root/usr/share/doc/quorvane/examples/TESTMENU.PAS" "$out/sample/"
  (cd "$out/sample" && fpc @"$out/unpacked.cfg" TESTMENU.PAS >fpc.log 2>&1) || fail "fpc TESTMENU.PAS: $(cat "$out/sample/fpc.log")"
  ldd "$out/sample/TESTMENU" | grep -qF "$root/$libdir/libzok.so.$major" || fail "TESTMENU: $(ldd "$out/sample/TESTMENU")"
  if [[ -n "$pascaltests" ]]; then
    QUORVANE_BIN=$build/quorvane QUORVANE_ZOKCFG=$out/unpacked.cfg "$pascaltests" --gtest_brief=1 \
      --gtest_filter='PreviewMatch.*'
  fi
fi
echo "debtest: $want: built, looked into, compiled against"
