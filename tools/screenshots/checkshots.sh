#!/usr/bin/env bash
# The screenshot tool renders every shot, and each picture is well-formed
# SVG that holds the screen's text and its frames.
# Usage: checkshots.sh <quorvane_screenshots binary> <xmllint binary>
set -euo pipefail
tool=$1 xmllint=${2:-}
if [[ -z "$xmllint" || ! -x "$xmllint" ]]; then
  echo "xmllint is missing (Debian package libxml2-utils)" >&2
  exit 1
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$tool" "$out"

# What each picture must show: text of one colour, as the SVG holds it
# (the glyphs of a colour row by row, blanks left out).
declare -A shows=(
  [main-pulldown.svg]=aveWindowParameters
  [window-form.svg]=Main
  [window-preview.svg]=Thisistext.
  [menu-preview.svg]=Quit
  [menu-form.svg]=LiveItem:
  [save-form.svg]=runmenu
  [warning.svg]=Colsmustbe3orgreater!
  [main-mono.svg]=EditWindowParameters
  [library-borders.svg]=type16
  [library-shadows.svg]=shadow10
  [library-titles.svg]=6bottomright
  [library-bars.svg]=bartype3
  [library-mono.svg]=reversetext
)
for f in "${!shows[@]}"; do
  svg=$out/$f
  [[ -s "$svg" ]] || { echo "$f: not written" >&2; exit 1; }
  "$xmllint" --noout "$svg" || { echo "$f: not well-formed" >&2; exit 1; }
  texts=$("$xmllint" --xpath "//*[local-name()='text']/text()" "$svg" | tr -d '\n')
  grep -qF -- "${shows[$f]}" <<<"$texts" || { echo "$f: no text \"${shows[$f]}\"" >&2; exit 1; }
  strokes=$("$xmllint" --xpath "count(//*[local-name()='path'])" "$svg")
  (( strokes > 0 )) || { echo "$f: no frame lines" >&2; exit 1; }
done
echo "rendered ${#shows[@]} pictures"
