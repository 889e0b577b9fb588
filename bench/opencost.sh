#!/bin/sh
# The memory and time --open takes to read (and refuse) the largest files
# it accepts, each 16 MiB: line ends alone, CR LF pairs, just under the
# line limit, one number of 16 million digits, real window statements.
# Not a test; run by hand: bench/opencost.sh [BINARY] (default: the dev
# build's quorvane). Peak resident memory is /usr/bin/time's %M.
set -eu
bin=${1:-$(dirname "$0")/../build/dev/quorvane}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
python3 - "$dir" <<'PY'
import sys
d = sys.argv[1]
n = 16 << 20
m = (1 << 20) - 1
files = {
    'lf.txt': b'\n' * n,
    'crlf.txt': b'\r\n' * (n // 2),
    'underlimit.txt': b'\n' * m + b'x' * (n - m),
    'shortlines.txt': b'Openwin(5,\n' * m + b'x' * (n - 11 * m),
    'digits.txt': b'Openwin(' + b'7' * (n - 20) + b');\n',
}
w = b'Openwin(5,10,12,40,Attr(14,1),Attr(15,1),2,Attr(8,0),2,0);\n'
files['windows.txt'] = w * (n // len(w))
for name, data in files.items():
    open(d + '/' + name, 'wb').write(data)
PY
printf '%-16s %10s %8s %s\n' file 'peak KiB' seconds status
for f in lf.txt crlf.txt underlimit.txt shortlines.txt digits.txt windows.txt; do
  /usr/bin/time -f "%M %e %x" -o "$dir/time" "$bin" --open "$dir/$f" </dev/null >/dev/null 2>&1 || true
  set -- $(cat "$dir/time" | tail -1)
  printf '%-16s %10s %8s %s\n' "$f" "$1" "$2" "$3"
done
