#!/usr/bin/env bash
# Which layer of src/ may include which: every arrow points down (or stays
# within the layer), the console and the terminal platform sit side by side
# on base without knowing each other, and the layers above the window
# library see only the public headers of the console and the terminal.
# Prints each include that breaks this and fails if there is any.
# Usage: checklayers.sh [SRCDIR [PUBLIC-HEADERS-LIST]]
set -euo pipefail
src=${1:-$(dirname "$0")/../src}

# The layers from the bottom up; a layer may include those with a lower rank.
declare -A rank=([base]=0 [terminal]=1 [console]=1 [winlib]=2 [capi]=3 [forms]=3
                 [shared]=4 [windesign]=5 [menudesign]=6 [shell]=7)
# What the layers above the library may use of the layers under it: the
# list the build makes its include views from.
publiclist=${2:-$(dirname "$0")/../cmake/public-headers.txt}
publicof() {
  awk -v layer="$1" '$1 == layer { for (i = 2; i <= NF; i++) printf " %s/%s", layer, $i } END { print " " }' "$publiclist"
}
public_console=$(publicof console)
public_terminal=$(publicof terminal)
public_winlib=$(publicof winlib)
[[ $public_console != " " && $public_terminal != " " && $public_winlib != " " ]] ||
  { echo "checklayers: no public headers read from $publiclist" >&2; exit 2; }

bad=0
complain() { echo "$1: includes \"$2\" ($3)"; bad=1; }

while IFS= read -r file; do
  rel=${file#"$src"/}
  from=${rel%%/*}
  [[ -n ${rank[$from]+x} ]] || { complain "$rel" "-" "a folder that is no layer"; continue; }
  while IFS= read -r inc; do
    to=${inc%%/*}
    [[ $inc == */* ]] || continue              # a header beside it (generated ones)
    [[ -n ${rank[$to]+x} ]] || continue        # not one of ours
    [[ $to == "$from" ]] && continue
    if (( rank[$to] >= rank[$from] )); then
      complain "$rel" "$inc" "$to is not below $from"; continue
    fi
    # Above the library itself (capi is the library's own face).
    if (( rank[$from] >= 3 )) && [[ $from != capi ]]; then
      case $to in
        console) [[ $public_console == *" $inc "* ]] || complain "$rel" "$inc" "not a public header of the console" ;;
        terminal) [[ $public_terminal == *" $inc "* ]] || complain "$rel" "$inc" "not a public header of the terminal" ;;
        winlib) [[ $public_winlib == *" $inc "* ]] || complain "$rel" "$inc" "not a public header of the window library" ;;
      esac
    fi
    if [[ $from == capi && $to == terminal && $public_terminal != *" $inc "* ]]; then
      complain "$rel" "$inc" "not a public header of the terminal"
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -name '*.h' -o -name '*.cpp' | sort)

if (( bad )); then
  echo "checklayers: includes against the layering (see docs/architecture.md)" >&2
  exit 1
fi
echo "checklayers: every include points down"
