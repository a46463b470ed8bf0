# shellcheck shell=bash
# Sourced by the tests that need a real X display: a scratch folder, background processes
# stopped on exit, polling with a timeout, and an Xvfb of their own.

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

# A display of its own: Xvfb picks a free number and writes it once it accepts clients.
# -noreset keeps the server up when its last client leaves. Exports DISPLAY, or returns 1.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$work/display" \
    2>"$work/xvfb.log" &
  pids+=($!)
  wait_for 20 test -s "$work/display" || return 1
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
}

# start_window_manager: openbox on the display, returns once it manages windows, or 1.
# openbox announces itself (_NET_SUPPORTING_WM_CHECK) before it takes map requests, and a
# window mapped in that gap is never managed and never shows. So a probe window is mapped and
# must be framed (its WM_STATE set) within a second, or it is mapped again, as a fresh window.
start_window_manager() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wm_announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_for 20 wm_announced || return 1
  local attempt probe_pid framed=1
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    xmessage -name brenvik-probe -title "brenvik-probe-$attempt" probe >/dev/null 2>&1 &
    probe_pid=$!
    probe_framed() {
      local probe
      probe=$(xdotool search --name "^brenvik-probe-$attempt\$" 2>/dev/null | head -n 1)
      [ -n "$probe" ] && xprop -id "$probe" WM_STATE 2>/dev/null | grep -q 'window state'
    }
    if wait_for 1 probe_framed; then
      framed=0
    fi
    kill "$probe_pid" 2>/dev/null || true
    wait "$probe_pid" 2>/dev/null || true
    [ "$framed" -eq 0 ] && return 0
  done
  return 1
}
