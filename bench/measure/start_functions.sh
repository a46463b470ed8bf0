#!/usr/bin/env bash
# Adds to app/start_functions.txt the game's functions that its starts run, which its link puts
# together (app/CMakeLists.txt):
#   bench/measure/start_functions.sh [BUILD_DIR]
# BUILD_DIR holds a release build with the target brenvik (default build-perf next to the
# sources). The game runs under callgrind on a private X server with openbox and a session bus,
# in the measurement's clean environment (measure.sh), three times: a fresh start, the 10 x 10
# start and the 10 x 10 celebration that measure.py starts from; each profile is taken 2 s after
# its window is shown.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=scripts/setup.sh
source "$root/scripts/setup.sh"
# shellcheck source=bench/measure/started.sh
source "$root/bench/measure/started.sh"
install_missing xvfb openbox dbus-daemon dbus-bin xdotool valgrind python3 python3-xlib
build=$(realpath "${1:-$root/build-perf}")
program=$build/app/brenvik
work=$(mktemp -d "$build/start-functions.XXXXXX")
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

display=$(free_x_display)
pids=()
cleanup() {
  stop_started "${pids[@]}"
  rm -rf "$work"
}
trap cleanup EXIT

env_for_all=(env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME="$work/home"
  XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 DISPLAY=":$display" LIBGL_ALWAYS_SOFTWARE=1)
Xvfb ":$display" -screen 0 1920x1200x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.05
done
"${env_for_all[@]}" openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# One start under callgrind in its own folder: the profile dumped 2 s after the window is shown,
# then the game closed as the measurement closes it.
profile() {
  local name=$1 save=$2
  mkdir -p "$work/$name"
  [ -z "$save" ] || /usr/bin/python3 -c "import sys; sys.path.insert(0, '$here')
from measure import board_save
open('$work/$name/Brenvik.dat', 'wb').write(board_save(celebrating=$save))"
  # shellcheck disable=SC2016 # expanded by the inner shell, from its arguments
  (cd "$work/$name" && "${env_for_all[@]}" dbus-run-session -- bash -c '
    valgrind --tool=callgrind --demangle=no --callgrind-out-file="$1/callgrind.out" "$2" \
      2>"$1/valgrind.log" &
    game=$!
    xdotool search --sync --onlyvisible --pid "$game" >/dev/null
    sleep 2
    callgrind_control --dump "$game" >/dev/null
    kill -TERM "$game"
    wait "$game" || true' profile "$work/$name" "$program")
}
profile fresh ""
profile board False
profile celebration True

# The names already listed stay: another compiler inlines, clones and names some functions
# otherwise, and a name the build does not have matches nothing. Remove the file first for this
# build's names alone.
list=$root/app/start_functions.txt
{
  echo "# The game's functions that its starts run, written by bench/measure/start_functions.sh;"
  echo "# the last from a build of $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown) with $(c++ --version | head -n 1)."
  {
    python3 "$here/start_functions.py" "$program" "$work"/*/callgrind.out.1
    [ ! -f "$list" ] || grep -v '^#' "$list"
  } | LC_ALL=C sort -u
} >"$work/list"
mv "$work/list" "$list"
wc -l "$root/app/start_functions.txt"
