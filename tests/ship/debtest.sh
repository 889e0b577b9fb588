#!/usr/bin/env bash
# CPack builds the Debian packages, one per install component, and each
# holds what it should: the tool with its manual page and documentation;
# the library with its full version, soname, shlibs file and ldconfig
# trigger, exporting its C interface alone; the development files; the
# Pascal unit, lower case, in Free Pascal's unit tree, tied to the exact
# compiler build. The version names the Debian release built for, the
# maintainer is the one configured, and no address is made up. Each depends
# on the Debian package of every shared library its binaries load, every
# link of the packaged documentation finds its file in the same package,
# the binaries are hardened as Debian's own, lintian finds no error and no
# hardening tag, and programs compile against the unpacked packages: a C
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
    # dpkg -S lists diversions too ("diversion by libc6 from: ..."): the
    # owner is on the first other line, "package[:arch]: path".
    if o=$(dpkg -S "$p" 2>/dev/null | grep -v '^diversion by ' | head -1) && [[ -n "$o" ]]; then
      cut -d: -f1 <<<"$o"; return
    fi
  done
}

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$out/cpack.log")"
version=$("$build/quorvane" --version </dev/null | cut -d' ' -f2)
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
debversion=$(cached QUORVANE_DEB_VERSION) maintainer=$(cached QUORVANE_DEB_MAINTAINER)
# Built on Debian N, the packages are version ~debNu1 of the program's.
release=$(. /etc/os-release 2>/dev/null; [[ "${ID:-}" == debian && "${VERSION_ID:-}" =~ ^[0-9]+$ ]] && echo "$VERSION_ID" || true)
if [[ -n "$release" ]]; then
  [[ "$debversion" == "$version~deb${release}u1" ]] || fail "package version $debversion on Debian $release"
fi
[[ "${debversion%%~*}" == "$version" ]] || fail "package version $debversion, program $version"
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
  [[ "$(field "$p" Version)" == "$debversion" ]] || fail "$p: Version $(field "$p" Version)"
  [[ "$(field "$p" Maintainer)" == "$maintainer" ]] || fail "$p: Maintainer $(field "$p" Maintainer)"
  [[ -z "$(field "$p" Homepage)" ]] || fail "$p: Homepage $(field "$p" Homepage), a site nothing shows to exist"
  [[ -n "$(field "$p" Multi-Arch)" ]] || fail "$p: no Multi-Arch"
  has "$files" "usr/share/doc/$p/copyright" "$p"
  has "$files" "usr/share/doc/$p/changelog.gz" "$p"
  if grep -q 'zok\.cfg' <<<"$files"; then fail "$p ships a zok.cfg: the packaged unit needs none"; fi
  dpkg-deb -x "$out/$p.deb" "$root"
  cmp -s "$root/usr/share/doc/$p/copyright" "$src/cmake/debian/copyright" || fail "$p: copyright differs"
done
head -1 "$root/usr/share/doc/quorvane/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' || fail "copyright format"
zcat "$root/usr/share/doc/quorvane/changelog.gz" | head -1 | grep -F "quorvane ($debversion) " >/dev/null ||
  fail "changelog: $(zcat "$root/usr/share/doc/quorvane/changelog.gz" | head -1)"
zcat "$root/usr/share/doc/quorvane/changelog.gz" | grep -xF " -- $maintainer  Thu, 24 Dec 2026 12:00:00 +0000" >/dev/null ||
  fail "changelog: not signed by $maintainer"
# A build for a later release upgrades one for an earlier, and a later
# program version either.
dpkg --compare-versions "$version~deb12u1" lt "$version~deb13u1" || fail "~deb12u1 does not sort before ~deb13u1"
dpkg --compare-versions "$version~deb13u1" lt "$version.1~deb12u1" || fail "a later version sorts before an earlier"

# The tool.
for f in usr/bin/quorvane usr/share/man/man1/quorvane.1.gz usr/share/doc/quorvane/README.md \
         usr/share/doc/quorvane/examples/TESTMENU.PAS usr/share/doc/quorvane/examples/README; do
  has "$files_quorvane" "$f" quorvane
done
# The user's guide, with every picture it shows.
has "$files_quorvane" usr/share/doc/quorvane/docs/guide.md quorvane
for img in $(grep -o 'img/[a-z-]*\.svg' "$src/docs/guide.md" | sort -u); do
  has "$files_quorvane" "usr/share/doc/quorvane/docs/$img" quorvane
done
[[ "$("$root/usr/bin/quorvane" --version </dev/null)" == "quorvane $version" ]] || fail "unpacked --version"
[[ "$(field quorvane Multi-Arch)" == foreign ]] || fail "quorvane: Multi-Arch"

# The library: full version, soname, shlibs and the ldconfig trigger.
major=${version%%.*}
lib=$libdir/libzok.so.$version
has "$files_libzok1" "$lib" libzok1
has "$files_libzok1" "$libdir/libzok.so.$major" libzok1
[[ "$(readlink "$root/$libdir/libzok.so.$major")" == "libzok.so.$version" ]] || fail "libzok.so.$major link"
readelf -d "$root/$lib" | grep "(SONAME).*\[libzok\.so\.$major\]" >/dev/null || fail "soname: $(readelf -d "$root/$lib")"
dpkg-deb -e "$out/libzok1.deb" "$out/ctl"
[[ "$(cat "$out/ctl/shlibs")" == "libzok $major libzok$major (>= $debversion)" ]] || fail "shlibs: $(cat "$out/ctl/shlibs")"
grep -qx 'activate-noawait ldconfig' "$out/ctl/triggers" || fail "no ldconfig trigger"
[[ "$(field libzok1 Section)" == libs && "$(field libzok1 Multi-Arch)" == same ]] || fail "libzok1: Section, Multi-Arch"
# Its ABI is its C interface: nothing else in the dynamic symbol table.
others=$(nm -D --defined-only "$root/$lib" | awk '{print $3}' | grep -v '^zok_' || true)
[[ -z "$others" ]] || fail "libzok exports more than zok_*: $others"
[[ $(nm -D --defined-only "$root/$lib" | grep -c ' zok_') -ge 40 ]] || fail "libzok exports too few zok_*"

# The development files.
for f in "$libdir/libzok.so" usr/include/zok/zokapi.h "$libdir/pkgconfig/zok.pc" \
         usr/share/man/man3/zok.3.gz usr/share/doc/libzok-dev/library.md \
         usr/share/doc/libzok-dev/img/library-borders.svg; do
  has "$files_libzok_dev" "$f" libzok-dev
done
[[ "$(readlink "$root/$libdir/libzok.so")" == "libzok.so.$major" ]] || fail "libzok.so link"
! grep -qi '^URL:' "$root/$libdir/pkgconfig/zok.pc" || fail "zok.pc names a URL"
[[ "$(field libzok-dev Depends)" == "libzok$major (= $debversion)" ]] || fail "libzok-dev: Depends $(field libzok-dev Depends)"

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
  [[ "$(field fp-units-zok Depends)" == "libzok-dev (= $debversion), $exact" ]] ||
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

# Every relative link and picture of the packaged Markdown finds its file
# in the same package, and no text sends a reader to the build tree.
for p in $want; do
  dir=$out/only-$p && mkdir -p "$dir" && dpkg-deb -x "$out/$p.deb" "$dir"
  while IFS= read -r md; do
    while IFS= read -r target; do
      case "$target" in http*://* | mailto:* | \#*) continue ;; esac
      [[ -e "$(dirname "$md")/${target%%#*}" ]] || fail "$p: ${md#"$dir"/} links to $target, which it lacks"
    done < <(grep -oE '\]\([^) ]+\)' "$md" | sed 's/^](//; s/)$//')
  done < <(find "$dir/usr/share/doc" -name '*.md')
done
# The library's reference names the installed files, which the packages hold.
for f in usr/share/quorvane/pascal/zok73.pas usr/include/zok/zokapi.h; do
  grep -qF "/$f" "$root/usr/share/doc/libzok-dev/library.md" || fail "library.md does not name /$f"
done

# Hardened as Debian's own binaries: where devscripts' hardening-check is
# installed, every check passes on the tool and the library (control flow
# protection only where the C library's start files have it: those of
# Debian 12 and 13 have not, so no program there can; branch protection,
# which Debian 13's hardening-check asks of every binary, only on arm64,
# the one architecture that has it). The sanitizer build is not hardened.
hardened=yes
[[ "$(cached QUORVANE_SANITIZE)" == ON || "$(cached QUORVANE_HARDEN)" == OFF ]] && hardened=no
if [[ $hardened == yes ]] && command -v hardening-check >/dev/null; then
  skip=()
  echo 'int main(void) { return 0; }' >"$out/cet.c"
  cc -fcf-protection "$out/cet.c" -o "$out/cet" 2>/dev/null &&
    ! readelf -n "$out/cet" | grep 'x86 feature: IBT, SHSTK' >/dev/null && skip=(--nocfprotection)
  # (asked of the script itself: its --help needs perldoc, which may be missing)
  if grep -q -- nobranchprotection "$(command -v hardening-check)" && [[ "$(dpkg-architecture -qDEB_HOST_ARCH)" != arm64 ]]; then
    skip+=(--nobranchprotection)
  fi
  for f in "$root/usr/bin/quorvane" "$root/$lib"; do
    hardening-check "${skip[@]}" "$f" >"$out/hardening.txt" 2>&1 || fail "hardening-check ${skip[*]}: $(cat "$out/hardening.txt")"
  done
fi

# lintian, where it is installed: no error tags, and no hardening tag.
if command -v lintian >/dev/null; then
  report=$(cd "$out" && lintian --tag-display-limit 0 ./*.deb 2>&1 | grep -v 'running with root privileges' || true)
  [[ -n "$report" ]] && echo "$report"
  # Unless the packager named one, the maintainer is the builder's login
  # here, which lintian may find wanting (root, a host without a domain):
  # only then are its tags of the maintainer's address let pass.
  errors=$(grep '^E:' <<<"$report" || true)
  if [[ "$maintainer" == "$(cached QUORVANE_DEB_MAINTAINER_DEFAULT)" ]]; then
    errors=$(grep -v -E ': (bogus-mail-host|bogus-mail-host-in-debian-changelog|root-in-contact|maintainer-address-[a-z-]+) ' \
      <<<"$errors" || true)
  fi
  [[ -z "$errors" ]] || fail "lintian found errors"
  if [[ $hardened == yes ]] && grep -q 'hardening' <<<"$report"; then fail "lintian: the binaries are not hardened"; fi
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
ldd "$out/attr" | grep -F "$root/$libdir/libzok.so.$major" >/dev/null || fail "attr does not load the unpacked library: $(ldd "$out/attr")"
[[ "$("$out/attr")" == "30 1" ]] || fail "the C program printed $("$out/attr")"

# Plain fpc with only the options that point at the unpacked folder: the
# sample program, then the menu programs that must look like their
# previews.
if [[ $pascal == yes ]]; then
  printf '%s\n' "-Fu$root/$unitdir" "-Fl$root/$libdir" "-k-rpath=$root/$libdir" >"$out/unpacked.cfg"
  mkdir "$out/sample" && cp "$root/usr/share/doc/quorvane/examples/TESTMENU.PAS" "$out/sample/"
  (cd "$out/sample" && fpc @"$out/unpacked.cfg" TESTMENU.PAS >fpc.log 2>&1) || fail "fpc TESTMENU.PAS: $(cat "$out/sample/fpc.log")"
  ldd "$out/sample/TESTMENU" | grep -F "$root/$libdir/libzok.so.$major" >/dev/null || fail "TESTMENU: $(ldd "$out/sample/TESTMENU")"
  if [[ -n "$pascaltests" ]]; then
    QUORVANE_BIN=$build/quorvane QUORVANE_ZOKCFG=$out/unpacked.cfg "$pascaltests" --gtest_brief=1 \
      --gtest_filter='PreviewMatch.*'
  fi
fi
echo "debtest: $want: built, looked into, compiled against"
