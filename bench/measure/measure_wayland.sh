#!/usr/bin/env bash
# Measures the game and the floor side by side under weston's headless compositor:
#   bench/measure/measure_wayland.sh [BUILD_DIR] [OUT_DIR] [ROUNDS] [-- extra wayland.py options]
# BUILD_DIR holds a release build with the targets brenvik, brenvik_floor and weston_input (the
# Wayland test's seat module, built where libweston's headers are installed); the figures land
# in OUT_DIR (default BUILD_DIR/measure-wayland). Installs weston and Qt's Wayland platform
# from Debian's packages when missing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=scripts/setup.sh
source "$root/scripts/setup.sh"
# shellcheck source=bench/measure/started.sh
source "$root/bench/measure/started.sh"
install_missing weston qt6-wayland python3
build=$(realpath "${1:-$root/build-perf}")
out=$(realpath -m "${2:-$build/measure-wayland}")
rounds=${3:-7}
shift $(($# < 3 ? $# : 3))
[ "${1:-}" = "--" ] && shift
module=$build/tests/e2e/weston_input.so
[ -f "$module" ] || { echo "missing: $module (build the target weston_input)" >&2; exit 1; }
# Only ever clears a directory that an earlier measurement made.
if [ -e "$out" ] && [ ! -e "$out/machine.txt" ]; then
  echo "$out exists and holds no earlier measurement; not overwriting it" >&2
  exit 1
fi
rm -rf "$out"
mkdir -p "$out/home" "$out/runtime"
chmod 700 "$out/runtime"
mkfifo "$out/input"

pids=()
cleanup() {
  stop_started "${pids[@]}"
}
trap cleanup EXIT

# One clean environment for every program, as for the X11 measurement; no animations.
env_for_all=(env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME="$out/home"
  XDG_RUNTIME_DIR="$out/runtime" LANG=C.UTF-8)
printf '[shell]\nanimation=none\nclose-animation=none\nstartup-animation=none\nfocus-animation=none\n' \
  >"$out/weston.ini"
"${env_for_all[@]}" WESTON_INPUT_FIFO="$out/input" WESTON_INPUT_REPORT="$out/report" \
  weston --backend=headless-backend.so --use-pixman --width=1920 --height=1200 \
  --config="$out/weston.ini" --idle-time=0 --socket=wayland-measure --modules="$module" \
  >"$out/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  [ -S "$out/runtime/wayland-measure" ] && grep -q 'test input: reading' "$out/weston.log" && break
  sleep 0.05
done

{
  echo "date: $(date -u +%Y-%m-%dT%H:%M:%SZ)"
  echo "kernel: $(uname -r)"
  echo "nproc: $(nproc)"
  echo "cpu: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')"
  echo "qt: $(dpkg-query -W -f='${Version}' libqt6widgets6)"
  echo "qt6-wayland: $(dpkg-query -W -f='${Version}' qt6-wayland)"
  echo "weston: $(dpkg-query -W -f='${Version}' weston)"
  echo "brenvik: $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)"
  echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
} >"$out/machine.txt"
cat "$out/machine.txt"

"${env_for_all[@]}" WAYLAND_DISPLAY=wayland-measure /usr/bin/python3 "$here/wayland.py" \
  --brenvik "$build/app/brenvik" --floor "$build/bench/floor/brenvik_floor" \
  --fifo "$out/input" --report "$out/report" --rounds "$rounds" --out "$out" "$@" \
  2>"$out/measure.log"
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)" | tee -a "$out/machine.txt"
