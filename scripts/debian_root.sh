#!/usr/bin/env bash
# Runs ./test.sh as a new user of Debian 12, 13 or 14 would: on a fresh clone of this checkout's
# HEAD, inside a fresh minimal root of that release made here with debootstrap, from the Debian
# archive that this machine's apt uses. The root's /proc, /sys and /dev are mounted for the run
# only, and the root goes again afterwards, also when a step fails.
#
#   scripts/debian_root.sh bookworm|trixie|forky [archive]
#
# bookworm is Debian 12, trixie Debian 13, forky Debian 14 (testing). The archive is the first Debian source of
# packages in /etc/apt/sources.list.d/*.sources or /etc/apt/sources.list that is not the
# security archive, unless given.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
usage() {
  echo "usage: scripts/debian_root.sh bookworm|trixie|forky [archive]" >&2
  exit 2
}
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  usage
fi
release=$1
case $release in
  bookworm) name="Debian 12" ;;
  trixie) name="Debian 13" ;;
  forky) name="Debian 14" ;;
  *) usage ;;
esac

# The archive of the apt sources' first stanza (deb822) or line of binary packages whose suite
# is a release's own or its updates, not its security updates.
archive_from_apt_sources() {
  local sources=() lists=() file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && sources+=("$file")
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && lists+=("$file")
  done
  {
    if [ ${#sources[@]} -gt 0 ]; then
      awk 'BEGIN { RS = ""; FS = "\n" }
        {
          types = ""; uris = ""; suites = ""; enabled = "yes"
          for (i = 1; i <= NF; i++) {
            if ($i ~ /^#/) continue
            field = tolower($i); sub(/:.*/, "", field)
            value = $i; sub(/^[^:]*:[ \t]*/, "", value)
            if (field == "types") types = value
            else if (field == "uris") uris = value
            else if (field == "suites") suites = value
            else if (field == "enabled") enabled = tolower(value)
          }
          if (enabled == "no" || (" " types " ") !~ / deb /) next
          if (suites ~ /-security/ || suites ~ /\/updates/) next
          split(uris, uri, /[ \t]+/)
          if (uri[1] ~ /^(https?|ftp|file):\/\//) print uri[1]
        }' "${sources[@]}"
    fi
    if [ ${#lists[@]} -gt 0 ]; then
      awk '$1 == "deb" {
          i = 2
          if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ }
          if ($(i + 1) ~ /-security/ || $(i + 1) ~ /\/updates/) next
          if ($i ~ /^(https?|ftp|file):\/\//) print $i
        }' "${lists[@]}"
    fi
  } | head -n 1
}

archive=${2:-$(archive_from_apt_sources)}
if [ -z "$archive" ]; then
  echo "debian_root: no Debian archive in this machine's apt sources; name one after the release" >&2
  exit 1
fi

# shellcheck source=scripts/setup.sh
source "$root/scripts/setup.sh"
install_missing debootstrap git

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi

# Under /var/tmp, not /tmp: the root holds two builds and the installed packages (some 4 GB),
# and /tmp may be a small memory file system. A folder of this run's own holds it and the
# debootstrap log, so that nobody else can put anything where they go.
work=$(mktemp -d "/var/tmp/brenvik-$release.XXXXXX")
target=$work/root
mkdir "$target"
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
    echo "debian_root: $target still has mounts inside; left in place" >&2
  else
    "${sudo[@]}" rm -rf --one-file-system "$work"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A debootstrap older than the release knows it as what testing and unstable are made from.
script=()
if [ ! -e "/usr/share/debootstrap/scripts/$release" ]; then
  script=(/usr/share/debootstrap/scripts/sid)
fi
echo "== $name root in $target"
"${sudo[@]}" debootstrap --variant=minbase "$release" "$target" "$archive" "${script[@]}" \
  >"$work/debootstrap.log" 2>&1 || {
  tail -n 20 "$work/debootstrap.log" >&2
  exit 1
}
if [ "$release" = forky ]; then
  # Testing's Release file is valid for a week only and the archive may not have renewed it by
  # this machine's date (a mirror's snapshot, a clock ahead): apt inside this root, and only
  # here, takes it past its Valid-Until date. A stable release's root keeps the check.
  echo 'Acquire::Check-Valid-Until "false";' |
    "${sudo[@]}" tee "$target/etc/apt/apt.conf.d/99brenvik-testing" >/dev/null
fi
"${sudo[@]}" cp /etc/resolv.conf "$target/etc/resolv.conf"
mount_in proc -t proc proc
mount_in sys -t sysfs sysfs
# A /dev of the root's own, so that removing the root can never reach the host's devices.
mount_in dev -t tmpfs -o mode=0755,nosuid tmpfs
for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
  IFS=: read -r node_name major minor <<<"$node"
  "${sudo[@]}" mknod -m 0666 "$target/dev/$node_name" c "$major" "$minor"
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

echo "== ./test.sh on $name"
"${sudo[@]}" chroot "$target" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /src/brenvik && ./test.sh'
