#!/usr/bin/env bash
# scripts/debian-chroot.sh removes a root only once nothing is mounted under
# it: mounts nested under the root are unmounted first, so what was bound
# there (here a stand-in for the host's /dev) keeps its files; and when a
# mount cannot be unmounted it refuses, deletes nothing and says which.
# Needs root (mount); skipped otherwise. Usage: chroottest.sh <script>
set -euo pipefail
script=$1
[[ $(id -u) -eq 0 ]] || { echo "chroottest: not root, skipped"; exit 77; }
work=$(mktemp -d /tmp/quorvane-chroottest-XXXXXX)
cleanup() {
  local m
  for m in $(awk -v w="$work" 'index($5, w) == 1 {print $5}' /proc/self/mountinfo | sort -r); do umount -l "$m" || true; done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
fail() { echo "chroottest: $*" >&2; exit 1; }
host=$work/host root=$work/root
mountroot() {
  mkdir -p "$host" "$root/dev" "$root/proc" "$root/home"
  echo node >"$host/null"
  mount --bind "$host" "$root/dev" || { echo "chroottest: mount not allowed here, skipped"; exit 77; }
  mount -t tmpfs inner "$root/proc"
  mkdir -p "$root/proc/deep" && mount -t tmpfs deeper "$root/proc/deep"
  echo mine >"$root/home/file"
}

# A mount that will not go: umount that does nothing, first on the path.
mountroot
mkdir -p "$work/bin" && printf '#!/bin/sh\nexit 1\n' >"$work/bin/umount" && chmod +x "$work/bin/umount"
if out=$(PATH=$work/bin:$PATH "$script" remove "$root" 2>&1); then fail "removed with mounts left: $out"; fi
grep -qF "$root/dev" <<<"$out" || fail "the refusal names no mount: $out"
[[ -f "$root/home/file" && -f "$host/null" ]] || fail "deleted something while mounts were left"
for m in "$root/proc/deep" "$root/proc" "$root/dev"; do umount "$m"; done

# Mounts that go: all unmounted, then the root deleted, the bound folder intact.
mountroot
"$script" remove "$root" || fail "remove failed"
[[ ! -e "$root" ]] || fail "$root is still there"
[[ "$(cat "$host/null")" == node ]] || fail "the bound folder lost its files"
[[ -z "$(awk -v r="$root" 'index($5, r) == 1' /proc/self/mountinfo)" ]] || fail "mounts left under $root"
echo "chroottest: unmounted before removing, refused while a mount was left"
