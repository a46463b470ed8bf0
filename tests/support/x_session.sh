# shellcheck shell=bash disable=SC2034
# Sourced by the tests that need a real X display: a scratch folder, background processes
# stopped on exit, polling with a timeout, an Xvfb and a window manager of their own, and the
# game started, clicked and waited for.

work=$(mktemp -d)
# The game keeps its one-game lock and socket in the session's runtime folder: one of the
# test's own, never the machine's or a folder in /tmp.
export XDG_RUNTIME_DIR="$work/xdg-runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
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

# require_tools <tool...>: skips the whole test (ctest's code 77) when one is not installed.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed" >&2
      exit 77
    fi
  done
}

# fail <message>: ends the test, showing what the game printed.
fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/game.log" ]; then
    sed 's/^/  game: /' "$work/game.log" >&2
  fi
  exit 1
}

# start_game <folder> [prefix...]: the game at $game, started in folder (where it finds and
# saves Brenvik.dat), with an optional command before it such as nohup. Returns once its window
# shows and the window manager has framed it, so that clicks and keys land where they should;
# sets game_pid and window.
game_pid=
window=
start_game() {
  local folder=$1
  shift
  # A background job of a script starts with SIGINT and SIGQUIT ignored (bash 5.3 sets that
  # up for a subshell too), and the game rightly keeps a signal ignored that it was started
  # with: it starts with both at their defaults here, as from a terminal.
  # shellcheck disable=SC2154 # game is the sourcing test's own
  (cd "$folder" && exec env --default-signal=INT,QUIT "$@" "$game") >"$work/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  wait_for_game_window "no window named Brenvik appeared"
}

# wait_for_game_window <failure>: waits for a game window shown and framed, and sets window.
wait_for_game_window() {
  find_window() {
    window=$(xdotool search --onlyvisible --name '^Brenvik$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
  }
  wait_for 20 find_window || fail "$1"
  framed() { xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
  wait_for 20 framed || fail "the window manager never framed the window"
}

# wait_for_exit <what ended it>: waits for the game to end and sets status to its status.
status=
wait_for_exit() {
  exited() { ! kill -0 "$game_pid" 2>/dev/null; }
  wait_for 20 exited || fail "the game did not exit after $1"
  status=0
  wait "$game_pid" || status=$?
}

# press_switches <column...>: clicks switches of a type A board. The board starts 96 pixels
# from the window's left edge inside a 2 pixel frame; its cells are 32 pixels square: goal
# row, lights row, switch row.
# Each press is waited for until the game has drawn the switch's new state, so that whatever
# the test does next (a signal, a key) comes after the press, as a player's would.
press_switches() {
  local column left top before
  for column in "$@"; do
    left=$((96 + 2 + 32 * column))
    top=$((2 + 64))
    before=$(switch_pixels "$left" "$top")
    xdotool mousemove --window "$window" $((left + 16)) $((top + 16)) click 1
    switch_drawn() { [ "$(switch_pixels "$left" "$top")" != "$before" ]; }
    wait_for 10 switch_drawn || fail "the switch in column $column was not drawn anew after a click"
  done
}

# switch_pixels <left> <top>: a digest of the 32 x 32 cell there in the game's window.
switch_pixels() {
  import -window "$window" -crop "32x32+$1+$2" +repage rgb:- 2>/dev/null | md5sum
}
