#!/usr/bin/env bash
# Runs ./test.sh as a new user of Debian 13 would: on a fresh clone of this checkout's HEAD,
# inside a fresh minimal Debian 13 root made here with debootstrap from Debian's archive. The
# root's /proc, /sys and /dev are mounted for the run only, and the root goes again afterwards,
# also when a step fails.
#
#   scripts/debian13.sh [archive]     (default: http://deb.debian.org/debian)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
archive=${1:-http://deb.debian.org/debian}
# shellcheck source=scripts/setup.sh
source "$root/scripts/setup.sh"
install_missing debootstrap git

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi

# Under /var/tmp, not /tmp: the root holds two builds and the installed packages (some 4 GB),
# and /tmp may be a small memory file system.
target=$(mktemp -d /var/tmp/brenvik-debian13.XXXXXX)
# The root's own top folder: apt's unprivileged downloader must reach its lists.
chmod 0755 "$target"
mounted=()
mount_in() {
  local point=$target/$1
  shift
  "${sudo[@]}" mkdir -p "$point"
  "${sudo[@]}" mount "$@" "$point"
  mounted+=("$point")
}
cleanup() {
  local status=$? i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    "${sudo[@]}" umount "${mounted[i]}" 2>/dev/null || "${sudo[@]}" umount -l "${mounted[i]}" || true
  done
  # Nothing of the host may be mounted inside when the root is removed.
  if findmnt -rn -o TARGET | grep -q "^$target"; then
    echo "debian13: $target still has mounts inside; left in place" >&2
  else
    "${sudo[@]}" rm -rf --one-file-system "$target"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

echo "== Debian 13 root in $target"
"${sudo[@]}" debootstrap --variant=minbase trixie "$target" "$archive" >"$target.log" 2>&1 || {
  tail -n 20 "$target.log" >&2
  exit 1
}
rm -f "$target.log"
"${sudo[@]}" cp /etc/resolv.conf "$target/etc/resolv.conf"
mount_in proc -t proc proc
mount_in sys -t sysfs sysfs
# A /dev of the root's own, so that removing the root can never reach the host's devices.
mount_in dev -t tmpfs -o mode=0755,nosuid tmpfs
for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
  IFS=: read -r name major minor <<<"$node"
  "${sudo[@]}" mknod -m 0666 "$target/dev/$name" c "$major" "$minor"
done
"${sudo[@]}" ln -s /proc/self/fd "$target/dev/fd"
for stream in stdin:0 stdout:1 stderr:2; do
  "${sudo[@]}" ln -s "/proc/self/fd/${stream#*:}" "$target/dev/${stream%:*}"
done
mount_in dev/pts -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts
"${sudo[@]}" ln -s pts/ptmx "$target/dev/ptmx"
mount_in dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs

echo "== fresh clone of $(git -C "$root" rev-parse --short HEAD)"
"${sudo[@]}" git -c safe.directory="$root" clone -q --no-hardlinks "$root" "$target/src/brenvik"

echo "== ./test.sh on Debian 13"
"${sudo[@]}" chroot "$target" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /src/brenvik && ./test.sh'
