#!/usr/bin/env bash
# One game per save, in real windows under Xvfb and openbox: a second start with the same save
# brings the running game forward and ends with status 0 without touching the file, also when
# both start at once; a game that does not answer is said to be there in a dialog (status 1);
# a killed game leaves nothing that stops the next; games in two folders are independent. And a
# save that fails when a signal ends the game leaves status 1 and one line. A second start with a
# startup id ends its launch on the root window, which the listener hears.
#
#   one_game_test.sh <path to brenvik> [<path to startup_listener>]
set -euo pipefail

game=$(readlink -f "$1")
listener=${2:-}
# shellcheck source=tests/support/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
require_tools Xvfb openbox xdotool xprop xmessage cmp setsid
# A stopped game hears no signal: it is let go on before the cleanup ends it.
stopped=
trap '[ -z "$stopped" ] || kill -CONT "$stopped" 2>/dev/null || true; cleanup' EXIT

start_xvfb || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export QT_QPA_PLATFORM=xcb
start_window_manager || fail "openbox did not start managing windows: $(cat "$work/openbox.log")"

# Type A, 8 wide: goal 10110010, hidden switches in columns 2 and 5, none set yet; after a press
# on column 3 (which flips columns 2 to 4) the close saves this.
printf '1,1,1,8,4,2,0,0,0\r\n0816071200000144\r\n' >"$work/start.dat"
printf '1,1,1,8,4,2,1,0,0\r\n0976071200640144\r\n' >"$work/pressed.dat"

fresh_folder() {
  rm -rf "${work:?}/$1"
  mkdir "$work/$1"
  cp "$work/start.dat" "$work/$1/Brenvik.dat"
}
game_windows() { xdotool search --onlyvisible --name '^Brenvik$' 2>/dev/null | wc -l; }
active_window() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p'; }
# second_start <folder>: a start in folder that must end by itself; sets second_status.
second_status=
second_start() {
  second_status=0
  (cd "$work/$1" && exec timeout 30 "$game") >"$work/second.log" 2>&1 || second_status=$?
}
close_with_esc() {
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key Escape
  wait_for_exit "$1"
  [ "$status" -eq 0 ] || fail "$1: status $status"
}

# A second start with the game running: the running one comes forward over another window,
# the second ends with status 0 and touches nothing, and the first one's progress is saved.
fresh_folder run
start_game "$work/run"
press_switches 3
xmessage -name cover -title cover 'over the game' >/dev/null 2>&1 &
pids+=($!)
covered() { [ "$(active_window)" != "$(printf '0x%x' "$window")" ]; }
wait_for 20 covered || fail "the cover window never took the focus"
before=$(stat -c '%i %Y %s' "$work/run/Brenvik.dat")
second_start run
[ "$second_status" -eq 0 ] || fail "the second start: status $second_status: $(cat "$work/second.log")"
grep -q 'already running' "$work/second.log" || fail "the second start said: $(cat "$work/second.log")"
[ "$(stat -c '%i %Y %s' "$work/run/Brenvik.dat")" = "$before" ] || fail "the second start touched the save"
kill -0 "$game_pid" 2>/dev/null || fail "the first game ended"
[ "$(game_windows)" -eq 1 ] || fail "$(game_windows) game windows"
forward() { [ "$(active_window)" = "$(printf '0x%x' "$window")" ]; }
wait_for 20 forward || fail "the running game's window did not come forward"
# Qt's X11 platform takes DESKTOP_STARTUP_ID out of the environment as it connects: the second
# start must have read its launch token before that, and hand it on. It shows no window, where Qt
# would end the launch: it sends the launch's "remove" itself, delivered before it ends.
if [ -n "$listener" ]; then
  "$listener" >"$work/startup.log" 2>&1 &
  pids+=($!)
  listening() { grep -qx listening "$work/startup.log"; }
  wait_for 20 listening || fail "the startup listener: $(cat "$work/startup.log")"
fi
(cd "$work/run" && exec env DESKTOP_STARTUP_ID=launch-1_TIME4242 timeout 30 "$game") \
  >"$work/second.log" 2>&1 || fail "the second start with a startup id: $(cat "$work/second.log")"
if ! grep -q 'asked to bring its window forward' "$work/second.log" ||
  grep -q 'may only mark' "$work/second.log"; then
  fail "with a startup id under X11 the second start said: $(cat "$work/second.log")"
fi
if [ -n "$listener" ]; then
  removed() { grep -qx 'remove: ID=launch-1_TIME4242' "$work/startup.log"; }
  wait_for 10 removed || fail "the launch was not ended on the root window: $(cat "$work/startup.log")"
fi
close_with_esc "Esc after a second start"
cmp -s "$work/run/Brenvik.dat" "$work/pressed.dat" ||
  fail "the first game's progress was lost: $(od -c "$work/run/Brenvik.dat")"

# Both started at the same moment: one window, one start ends at once with status 0.
fresh_folder run
(cd "$work/run" && exec "$game") >"$work/a.log" 2>&1 &
a=$!
(cd "$work/run" && exec "$game") >"$work/b.log" 2>&1 &
b=$!
pids+=("$a" "$b")
one_ended() { ! kill -0 "$a" 2>/dev/null || ! kill -0 "$b" 2>/dev/null; }
wait_for 20 one_ended || fail "both games started at once kept running"
if kill -0 "$a" 2>/dev/null; then game_pid=$a ended=$b; else game_pid=$b ended=$a; fi
ended_status=0
wait "$ended" || ended_status=$?
[ "$ended_status" -eq 0 ] || fail "the start that gave way: status $ended_status"
wait_for_game_window "no game window after two starts at once"
[ "$(game_windows)" -eq 1 ] || fail "$(game_windows) game windows after two starts at once"
press_switches 3
close_with_esc "Esc after two starts at once"
cmp -s "$work/run/Brenvik.dat" "$work/pressed.dat" || fail "two starts at once lost the game"

# A game that does not answer (stopped): the second start says so in a dialog, and ends with
# status 1 once it is answered; the file is untouched. The stopped game runs in a session of its
# own: in the test's process group, which nothing outside the session holds, the kernel would
# send it SIGHUP and SIGCONT as soon as some other process of the group exits (the rule for a
# stopped job in an orphaned process group), and the game would rightly end on that hang-up,
# tell the second start it is ending, and leave the save to it.
fresh_folder run
start_game "$work/run" setsid
kill -STOP "$game_pid"
stopped=$game_pid
(cd "$work/run" && exec "$game") >"$work/second.log" 2>&1 &
second=$!
pids+=("$second")
dialog() { xdotool search --onlyvisible --pid "$second" 2>/dev/null | head -n 1 | grep -q .; }
wait_for 20 dialog || fail "no dialog from a start that could not reach the game"
xdotool windowactivate --sync "$(xdotool search --onlyvisible --pid "$second" | head -n 1)" \
  >/dev/null 2>&1 || true
xdotool key Return
gone() { ! kill -0 "$second" 2>/dev/null; }
wait_for 20 gone || fail "the dialog's answer did not end the second start"
second_status=0
wait "$second" || second_status=$?
[ "$second_status" -eq 1 ] || fail "a start that could not reach the game: status $second_status"
grep -q 'does not answer' "$work/second.log" || fail "it said: $(cat "$work/second.log")"
cmp -s "$work/run/Brenvik.dat" "$work/start.dat" || fail "the start that gave up touched the save"

# Killed, the game leaves nothing in the way: the next start plays.
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null || true
start_game "$work/run"
close_with_esc "Esc after a killed game"

# Two folders, two games at once, each saving its own.
fresh_folder one
fresh_folder two
start_game "$work/one"
first_pid=$game_pid first_window=$window
(cd "$work/two" && exec "$game") >"$work/two.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
two_windows() { [ "$(game_windows)" -eq 2 ]; }
wait_for 20 two_windows || fail "a game in another folder did not start: $(cat "$work/two.log")"
window=$(xdotool search --onlyvisible --name '^Brenvik$' | grep -vx "$first_window" | head -n 1)
wait_for 20 framed || fail "the window manager never framed the second folder's window"
press_switches 3
close_with_esc "Esc in the second folder"
game_pid=$first_pid window=$first_window
close_with_esc "Esc in the first folder"
cmp -s "$work/two/Brenvik.dat" "$work/pressed.dat" || fail "the second folder's game was lost"
cmp -s "$work/one/Brenvik.dat" "$work/start.dat" || fail "the first folder's game changed"

# A signal ends a game whose save fails (its folder is gone): one line, status 1.
fresh_folder run
start_game "$work/run"
rm -rf "$work/run"
kill -s TERM "$game_pid"
wait_for_exit "SIGTERM with the save's folder gone"
[ "$status" -eq 1 ] || fail "an unsaved ending by a signal: status $status, expected 1"
[ "$(grep -c 'game not saved' "$work/game.log")" -eq 1 ] || fail "the failed save was not said in one line"

echo "PASS: one game per save, brought forward; two folders apart; an unsaved ending is status 1"
