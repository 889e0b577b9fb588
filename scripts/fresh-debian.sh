#!/usr/bin/env bash
# Proves the README on fresh Debian installs (debootstrap minbase chroots
# of a release, made by scripts/debian-chroot.sh), the way a new user goes;
# not part of the tests. Run as root on a Debian machine that reaches the
# Debian archive; takes a while.
#
#  1. A chroot with the committed tree (git archive HEAD) as the checkout:
#     ./run.sh there, a window and a menu designed and saved as Pascal in
#     tmux, the README's fpc command, the program run; run.sh started from
#     another folder saves there; the Debian packages built as the README
#     says; ./test.sh.
#  2. A second chroot: apt-get install ./*.deb, then plain
#     `fpc TESTMENU.PAS` on the sample program, and it runs; a C program
#     compiled with pkg-config's flags; the README's remove line leaves no
#     trace of the packages.
#
# Usage: scripts/fresh-debian.sh [SUITE, default trixie] [work folder, default /var/tmp/quorvane-fresh-SUITE]
# The chroots stay in the work folder, unmounted, for a look afterwards
# (scripts/debian-chroot.sh remove ROOT deletes one); logs in log/, the
# times and closing lines of the README's commands in log/summary.txt.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
suite=${1:-trixie}
work=${2:-/var/tmp/quorvane-fresh-$suite}
chroots=$repo/scripts/debian-chroot.sh
[[ $(id -u) -eq 0 ]] || { echo "fresh-debian: run as root (debootstrap, chroot, mount)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "fresh-debian: apt-get install debootstrap" >&2; exit 1; }
command -v tmux >/dev/null || { echo "fresh-debian: apt-get install tmux" >&2; exit 1; }
mkdir -p "$work/log"
log=$work/log
panes=0 sock=quorvane-fresh-$$-0
roots=()
cleanup() {
  for ((i = 0; i <= panes; i++)); do tmux -L "quorvane-fresh-$$-$i" kill-server 2>/dev/null || true; done
  for r in "${roots[@]}"; do "$chroots" umount "$r" || true; done
}
trap cleanup EXIT
say() { echo "== $*" | tee -a "$log/summary.txt" >&2; }
die() { say "FAILED: $*"; exit 1; }

# A fresh minbase chroot of the release with its own /dev, /proc and name resolution.
newroot() {
  local root=$1
  [[ -e "$root" ]] && die "$root exists: give another work folder or remove it ($chroots remove $root)"
  roots+=("$root")
  "$chroots" make "$root" "$suite" >"$log/debootstrap-$(basename "$root").txt" 2>&1 ||
    die "debootstrap $suite $root (see $log)"
}
inroot() {  # root command...: a login-like environment, as a user's shell has
  local root=$1; shift
  TERM=xterm-256color "$chroots" run "$root" "$*"
}

# The screen of a program run in the chroot in tmux, 80 x 25.
T() { tmux -L "$sock" "$@"; }
screen() { T capture-pane -p -t q; }
startpane() {  # root folder command: runs it there, on a server of its own; the pane stays after it ends
  T kill-server 2>/dev/null || true
  panes=$((panes + 1)) sock=quorvane-fresh-$$-$panes
  T new-session -d -x 80 -y 25 -s q \
    "TERM=xterm-256color $chroots run $1 'cd $2 && $3; echo EXIT=\$?'; sleep 100000"
}
waitfor() {  # text [seconds]
  local end=$((SECONDS + ${2:-30}))
  until screen | grep -qF -- "$1"; do
    ((SECONDS < end)) || { screen >"$log/screen-failed.txt"; die "no \"$1\" on the screen (see $log/screen-failed.txt)"; }
    sleep 0.2
  done
}
key() { for k in "$@"; do T send-keys -t q "$k"; sleep 0.25; done; }
text() { T send-keys -t q -l "$1"; sleep 0.25; }
fill() { for v in "$@"; do [[ -n "$v" ]] && text "$v"; key Enter; done; }
hint="Use arrow keys to change selection - Return to select"

# Design the window and menu of the sample program, save the Pascal
# program as TESTMENU.PAS, quit.
designandsave() {  # [seconds for the start, which may include the build]
  waitfor "monitor in video mode" "${1:-60}"
  key Space; waitfor "$hint"
  key Enter; waitfor "Edit Window Parameters"
  key Enter; waitfor "Screen background color:"
  fill 1 5 10 10 40 14 1 15 1 2 8 "" 2 1 "" "" "" Main 15 4 "" "" "" "" "" "" Esc 14 1
  key Escape; waitfor "$hint"
  key Right; waitfor "Edit Menu Parameters"
  key Enter; waitfor "Item[15]:"
  fill Open Save Quit "" "" "" "" "" "" "" "" "" "" "" "" 3 1 "" 111 1 1 0 7 15 1 8
  text 1; waitfor "Fore:   8  Back: 1"
  key Escape; waitfor "$hint"
  key Down Enter; waitfor "Pascal"
  key Down Enter; waitfor "Procedure Name:"
  text mainrec; key Enter; text mainmenu; key F2
  waitfor "CODE APPENDED TO TESTMENU.PAS FILE"
  key Space; waitfor "$hint"
  key Escape Escape
  waitfor "EXIT=0" 20
}
# The menu program runs: its window and items, Esc ends it with status 0.
runmenu() {  # root folder command
  startpane "$@"
  waitfor "Main"; waitfor "Quit"
  screen >"$log/menu-program-$(basename "$1").txt"
  key Escape; waitfor "EXIT=0" 20
}

# 1. The checkout on a fresh machine.
a=$work/checkout-root
say "chroot $a"
newroot "$a"
mkdir -p "$a/root/quorvane" "$a/root/menus"
git -C "$repo" archive --format=tar HEAD | tar -x -C "$a/root/quorvane"
say "./run.sh in the checkout (installs, builds, starts), design and save"
began=$SECONDS
startpane "$a" /root/quorvane ./run.sh
waitfor "monitor in video mode" 1800
say "./run.sh reached the program's first screen in $((SECONDS - began)) s"
designandsave 60
[[ -s "$a/root/quorvane/TESTMENU.PAS" ]] || die "no TESTMENU.PAS in the checkout"
say "the README's compile command, and the program"
inroot "$a" 'cd /root/quorvane && fpc @build/release/pascal/zok.cfg TESTMENU.PAS' >"$log/fpc-checkout.txt" 2>&1 ||
  die "fpc @build/release/pascal/zok.cfg TESTMENU.PAS (see $log/fpc-checkout.txt)"
runmenu "$a" /root/quorvane ./TESTMENU
say "run.sh from another folder saves there"
startpane "$a" /root/menus "../quorvane/run.sh"
designandsave 300
[[ -s "$a/root/menus/TESTMENU.PAS" ]] || die "no TESTMENU.PAS in /root/menus"
cmp -s "$a/root/menus/TESTMENU.PAS" "$a/root/quorvane/TESTMENU.PAS" || die "the two saves differ"
say "the Debian packages, as the README builds them"
inroot "$a" 'cd /root/quorvane/build/release && cpack -G DEB' >"$log/cpack.txt" 2>&1 || die "cpack (see $log/cpack.txt)"
mkdir -p "$work/debs" && cp "$a"/root/quorvane/build/release/*.deb "$work/debs/"
ls "$work/debs" | tee -a "$log/summary.txt"
say "./test.sh"
began=$SECONDS
if inroot "$a" 'cd /root/quorvane && ./test.sh' >"$log/test.txt" 2>&1; then
  say "./test.sh passed in $((SECONDS - began)) s: $(grep -E 'tests passed' "$log/test.txt" | tr '\n' ' ')"
  tail -n 4 "$log/test.txt" | tee -a "$log/summary.txt"
else
  die "./test.sh failed (see $log/test.txt)"
fi

# 2. The packages on another fresh machine.
b=$work/package-root
say "chroot $b"
newroot "$b"
mkdir -p "$b/root/debs" "$b/root/work"
cp "$work"/debs/*.deb "$b/root/debs/"
say "apt-get install ./*.deb"
inroot "$b" 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y ./root/debs/*.deb' \
  >"$log/apt-install.txt" 2>&1 || die "apt-get install (see $log/apt-install.txt)"
inroot "$b" 'zcat /usr/share/man/man1/quorvane.1.gz | grep -q "fpc TESTMENU.PAS"' || die "the manual page says nothing of fpc"
say "plain fpc TESTMENU.PAS on the sample program"
inroot "$b" 'cd /root/work && cp /usr/share/doc/quorvane/examples/TESTMENU.PAS . && fpc TESTMENU.PAS' \
  >"$log/fpc-package.txt" 2>&1 || die "fpc TESTMENU.PAS (see $log/fpc-package.txt)"
runmenu "$b" /root/work ./TESTMENU
say "the tool from the package designs and saves"
startpane "$b" /root/work "rm -f TESTMENU.PAS && quorvane"
designandsave 60
inroot "$b" 'cd /root/work && fpc TESTMENU.PAS' >>"$log/fpc-package.txt" 2>&1 || die "fpc on the saved program"
runmenu "$b" /root/work ./TESTMENU
say "a C program with pkg-config's flags"
inroot "$b" 'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq gcc libc6-dev pkg-config' >"$log/apt-c.txt" 2>&1 ||
  die "apt-get install gcc pkg-config"
cat >"$b/root/work/attr.c" <<'EOF'
#include <stdio.h>
#include <zokapi.h>
int main(void) { printf("%d\n", zok_attr(14, 1)); return 0; }
EOF
inroot "$b" 'cd /root/work && cc attr.c $(pkg-config --cflags --libs zok) -o attr && ./attr' >"$log/c.txt" 2>&1 ||
  die "the C program (see $log/c.txt)"
[[ "$(cat "$log/c.txt")" == 30 ]] || die "the C program printed $(cat "$log/c.txt")"
say "the README's remove line"
remove=$(grep -oE 'sudo apt-get (remove|purge) [a-z0-9 -]+' "$repo/README.md" | head -1 | sed 's/^sudo //; s/ *$//')
[[ -n "$remove" ]] || die "no remove line in the README"
inroot "$b" "DEBIAN_FRONTEND=noninteractive $remove -y" >"$log/remove.txt" 2>&1 || die "$remove (see $log/remove.txt)"
left=$(inroot "$b" "dpkg-query -W -f='\${Package} \${db:Status-Abbrev}\n' quorvane fp-units-zok libzok-dev libzok1 2>/dev/null | grep -v ' un' || true")
[[ -z "$left" ]] || die "after '$remove': $left"
[[ -z "$(inroot "$b" 'ls -d /usr/share/doc/quorvane /usr/share/doc/libzok1 /usr/include/zok 2>/dev/null')" ]] || die "files left after $remove"
say "all done: logs in $log"
