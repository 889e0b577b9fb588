#!/usr/bin/env bash
# Fresh Debian minbase chroots for trying the checkout and the packages as a
# new user would (scripts/fresh-debian.sh, .ci/run). Run as root.
#
#   debian-chroot.sh make ROOT SUITE   debootstrap SUITE (trixie, bookworm) into ROOT, which must not
#                                      exist, and mount what a build and tmux need
#   debian-chroot.sh run ROOT CMD...   CMD in ROOT's bash, in a login-like environment
#   debian-chroot.sh umount ROOT       unmount everything under ROOT (it stays for a look)
#   debian-chroot.sh remove ROOT       unmount everything under ROOT, then delete it
#
# Nothing of the host is bound into a chroot: /dev is a tmpfs of its own with
# the few device nodes a build needs, the ptys a devpts instance of its own,
# /proc a fresh proc. A removal unmounts everything under the root first and
# refuses to delete while any mount is left under it (an rm through a bound
# /dev would delete the host's device nodes), and never leaves the root's
# file system.
set -euo pipefail
mirror=${QUORVANE_MIRROR:-http://deb.debian.org/debian}

die() { echo "debian-chroot: $*" >&2; exit 1; }
[[ $(id -u) -eq 0 ]] || die "run as root (debootstrap, chroot, mount)"

# The mount points at or under a root, deepest first (from the kernel's own
# table, so a mount made by anyone is seen).
mountsunder() {
  local root=$1
  awk -v r="$root" '{ t = $5; gsub(/\\040/, " ", t); if (t == r || index(t, r "/") == 1) print t }' \
    /proc/self/mountinfo | awk '{ print length($0) "\t" $0 }' | sort -rn | cut -f2-
}

mountall() {
  local root=$1
  mount -t proc proc "$root/proc"
  mount -t tmpfs -o mode=0755,nosuid,size=16m chrootdev "$root/dev"
  # The nodes of a minimal /dev: what a build, a test run and tmux open.
  local node
  for node in "null 1 3" "zero 1 5" "full 1 7" "random 1 8" "urandom 1 9" "tty 5 0"; do
    set -- $node
    mknod -m 0666 "$root/dev/$1" c "$2" "$3"
  done
  mkdir -p "$root/dev/pts" "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$root/dev/pts"
  ln -s pts/ptmx "$root/dev/ptmx"
  mount -t tmpfs -o mode=1777,nosuid,nodev chrootshm "$root/dev/shm"
  ln -s /proc/self/fd "$root/dev/fd"
  ln -s /proc/self/fd/0 "$root/dev/stdin"
  ln -s /proc/self/fd/1 "$root/dev/stdout"
  ln -s /proc/self/fd/2 "$root/dev/stderr"
}

unmountall() {
  local root=$1 m
  while IFS= read -r m; do
    [[ -n "$m" ]] || continue
    umount "$m" 2>/dev/null || umount -l "$m" || true
  done < <(mountsunder "$root")
}

case "${1:-}" in
  make)
    root=${2:?ROOT} suite=${3:?SUITE}
    [[ -e "$root" ]] && die "$root exists: remove it first (debian-chroot.sh remove $root)"
    command -v debootstrap >/dev/null || die "debootstrap is not installed (apt-get install debootstrap)"
    mkdir -p "$(dirname "$root")"
    root=$(cd "$(dirname "$root")" && pwd)/$(basename "$root")
    debootstrap --variant=minbase "$suite" "$root" "$mirror" || die "debootstrap $suite $root"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # The root's own /dev as debootstrap left it is hidden under the tmpfs.
    mountall "$root"
    ;;
  run)
    root=$(cd "${2:?ROOT}" && pwd -P); shift 2
    [[ -n "$(mountsunder "$root")" ]] || mountall "$root"
    exec chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-xterm-256color}" \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin ${CI:+CI=$CI} /bin/bash -c "$*"
    ;;
  umount)
    root=${2:?ROOT}
    [[ -d "$root" ]] || exit 0
    root=$(cd "$root" && pwd -P)
    unmountall "$root"
    [[ -z "$(mountsunder "$root")" ]] || die "still mounted under $root: $(mountsunder "$root" | tr '\n' ' ')"
    ;;
  remove)
    root=${2:?ROOT}
    [[ -d "$root" ]] || exit 0
    root=$(cd "$root" && pwd -P)
    [[ "$root" != / ]] || die "will not remove /"
    unmountall "$root"
    left=$(mountsunder "$root")
    [[ -z "$left" ]] || die "still mounted under $root, not removing anything:
$left"
    rm -rf --one-file-system "$root"
    ;;
  *)
    die "usage: debian-chroot.sh make ROOT SUITE | run ROOT CMD... | umount ROOT | remove ROOT"
    ;;
esac
