#!/usr/bin/env bash
# Runs a test binary where Qt's accessibility bridge is on, as it is for a screen reader: an X
# display of its own (Xvfb), a private D-Bus session with the accessibility bus in it, and
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON, so that QAccessible::isActive() becomes true without a
# reader running. Offscreen Qt has no bridge, and with none active Qt hands no accessibility
# event to anyone.
#
#   with_screen_reader.sh <test binary> [arguments...]
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
  for tool in Xvfb dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed" >&2
      exit 77
    fi
  done
  exec dbus-run-session -- bash "$0" --inside "$@"
fi
shift

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# wait_for <seconds> <command...>: runs the command every 50 ms until it succeeds.
wait_for() {
  local tries=$(($1 * 20))
  shift
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.05
  done
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$work/display" \
  2>"$work/xvfb.log" &
pids+=($!)
if ! wait_for 20 test -s "$work/display"; then
  echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
  exit 1
fi
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

# Qt looks for the accessibility bus when it starts and does not start it itself. With the
# settings in memory, no desktop's settings decide whether it is on.
GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher >"$work/launcher.log" 2>&1 &
pids+=($!)
bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
if ! wait_for 20 bus_up; then
  echo "FAIL: the accessibility bus did not start: $(cat "$work/launcher.log")" >&2
  exit 1
fi

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
