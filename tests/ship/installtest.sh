#!/usr/bin/env bash
# `cmake --install` into a scratch prefix, then what a user of that prefix
# gets: the program answers --help and --version, `man` finds its page, no
# installed binary points back into the build tree, and the installed
# program runs in a real terminal (the tmux journeys, on that binary).
# Usage: installtest.sh <cmake> <build dir> [<test_tmux binary>]
set -euo pipefail
cmake=$1 build=$2 tmuxtests=${3:-}
prefix=$(mktemp -d /tmp/quorvane-prefix-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "installtest: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
bin=$prefix/bin/quorvane
page=$prefix/share/man/man1/quorvane.1.gz
[[ -x "$bin" ]] || fail "no $bin"
[[ -s "$page" ]] || fail "no $page"

[[ "$("$bin" --version </dev/null)" == "$("$build/quorvane" --version </dev/null)" ]] ||
  fail "installed --version differs from the build's"
"$bin" --help </dev/null | head -1 | grep -x 'Usage: quorvane \[SUFFIX\]' >/dev/null || fail "--help"

# man finds the page under the prefix, and groff has nothing to warn about.
warnings=$(man --warnings -E UTF-8 -M "$prefix/share/man" quorvane 2>&1 >/dev/null) || fail "man: $warnings"
[[ -z "$warnings" ]] || fail "man warns: $warnings"
man -E UTF-8 -M "$prefix/share/man" quorvane 2>/dev/null | grep 'quorvane --help | --version' >/dev/null ||
  fail "man shows another page"

# Every installed ELF file: no run path into the build tree, every library found.
while IFS= read -r f; do
  [[ "$(readelf -h "$f" 2>/dev/null)" =~ Type:\ +(EXEC|DYN) ]] || continue  # programs and libraries
  if readelf -d "$f" | grep -E 'R(UN)?PATH' | grep -F "$build" >/dev/null; then fail "$f points into the build tree"; fi
  if ldd "$f" 2>/dev/null | grep 'not found' >/dev/null; then fail "$f: $(ldd "$f" | grep 'not found')"; fi
done < <(find "$prefix" -type f)

if [[ -n "$tmuxtests" ]]; then
  QUORVANE_BIN=$bin "$tmuxtests" --gtest_brief=1 \
    --gtest_filter='Tmux.ColourStartSplashMainScreenEscAndExit:TmuxInfo.*'
fi
echo "installed and ran $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
