#!/usr/bin/env bash
# Measures the game, the floor and the two peer games side by side on a private X server:
#   bench/measure/measure.sh [BUILD_DIR] [OUT_DIR] [ROUNDS] [-- extra measure.py options]
# BUILD_DIR holds a release build with the targets brenvik and brenvik_floor (default
# build-perf next to the sources); the figures land in OUT_DIR (default BUILD_DIR/measure).
# Installs what it needs from Debian's packages when missing: Xvfb, openbox, dbus-run-session,
# the two peer games, xdotool, and /usr/bin/python3 with python3-xlib for the window watcher.
# Before each start the watcher removes an AT_SPI_BUS property that an earlier GTK program left
# on the root window (it would switch the next Qt program's screen-reader bridge on); each
# record and summary.md say when it did.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=scripts/setup.sh
source "$root/scripts/setup.sh"
# shellcheck source=bench/measure/started.sh
source "$root/bench/measure/started.sh"
install_missing xvfb openbox dbus-daemon dbus-bin sgt-puzzles lightsoff xdotool python3 \
  python3-xlib
build=$(realpath "${1:-$root/build-perf}")
out=$(realpath -m "${2:-$build/measure}")
rounds=${3:-7}
shift $(($# < 3 ? $# : 3))
[ "${1:-}" = "--" ] && shift

for tool in Xvfb openbox dbus-run-session /usr/games/sgt-flip /usr/games/lightsoff; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
# Only ever clears a directory that an earlier measurement made.
if [ -e "$out" ] && [ ! -e "$out/machine.txt" ]; then
  echo "$out exists and holds no earlier measurement; not overwriting it" >&2
  exit 1
fi
rm -rf "$out"
mkdir -p "$out/home" "$out/runtime"
chmod 700 "$out/runtime"

display=$(free_x_display)

pids=()
cleanup() {
  stop_started "${pids[@]}"
}
trap cleanup EXIT

# One clean environment for every program: its own home, no Qt or GTK settings from outside.
env_for_all=(env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME="$out/home"
  XDG_RUNTIME_DIR="$out/runtime" LANG=C.UTF-8 DISPLAY=":$display" LIBGL_ALWAYS_SOFTWARE=1)

Xvfb ":$display" -screen 0 1920x1200x24 -noreset -nolisten tcp >"$out/xvfb.log" 2>&1 &
pids+=($!)
xvfb_pid=$!
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.05
done
"${env_for_all[@]}" openbox >"$out/openbox.log" 2>&1 &
pids+=($!)
sleep 1

{
  echo "date: $(date -u +%Y-%m-%dT%H:%M:%SZ)"
  echo "kernel: $(uname -r)"
  echo "nproc: $(nproc)"
  echo "cpu: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')"
  echo "qt: $(dpkg-query -W -f='${Version}' libqt6widgets6)"
  echo "sgt-puzzles: $(dpkg-query -W -f='${Version}' sgt-puzzles)"
  echo "lightsoff: $(dpkg-query -W -f='${Version}' lightsoff)"
  echo "xvfb: $(dpkg-query -W -f='${Version}' xvfb)"
  echo "openbox: $(dpkg-query -W -f='${Version}' openbox)"
  echo "brenvik: $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)"
  echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
} >"$out/machine.txt"
cat "$out/machine.txt"

"${env_for_all[@]}" XVFB_PID="$xvfb_pid" dbus-run-session -- /usr/bin/python3 \
  "$here/measure.py" --brenvik "$build/app/brenvik" --floor "$build/bench/floor/brenvik_floor" \
  --rounds "$rounds" --out "$out" "$@" 2>"$out/measure.log"
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)" | tee -a "$out/machine.txt"
