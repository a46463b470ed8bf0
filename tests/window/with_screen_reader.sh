#!/usr/bin/env bash
# Runs a test binary where Qt's accessibility bridge is on, as it is for a screen reader: an X
# display of its own (Xvfb), a private D-Bus session that starts no services, with the
# accessibility bus in it, and QT_LINUX_ACCESSIBILITY_ALWAYS_ON, so that
# QAccessible::isActive() becomes true without a reader running. Offscreen Qt has no bridge, and with none active Qt hands no accessibility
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
  # A session bus that starts no services: the system's session configuration would start
  # the desktop's real portals where they are installed, and a real portal's settings must not
  # reach a test's window (nor its document portal's mount outlive the test).
  bus=$(mktemp -d)
  trap 'rm -rf "$bus"' EXIT
  cat >"$bus/session.conf" <<CONFIG
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONFIG
  status=0
  dbus-run-session --config-file="$bus/session.conf" -- bash "$0" --inside "$@" || status=$?
  exit "$status"
fi
shift

# shellcheck source=tests/support/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

if ! start_xvfb; then
  echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
  exit 1
fi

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
