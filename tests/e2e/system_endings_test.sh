#!/usr/bin/env bash
# The built game in a real X window, ended by the system instead of the player: a signal
# (TERM, INT, HUP, also two in a row and during a celebration) or a session manager's logout
# must leave exactly the file that Esc leaves after the same presses, written once, with
# status 0; a hang-up under nohup leaves the game running; the session manager's request for
# the data saves the game right then; the X server lost under a running game, whether the game
# meets the end of the connection writing or reading, must leave the game as it stood.
#
#   system_endings_test.sh <path to brenvik> [<path to logout_session_manager>]
set -euo pipefail

game=$(readlink -f "$1")
manager=${2:+$(readlink -f "$2")}
# shellcheck source=tests/support/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
require_tools Xvfb openbox xdotool xprop cmp python3 import md5sum

start_xvfb || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
xvfb_pid=${pids[-1]}
export QT_QPA_PLATFORM=xcb
start_window_manager || fail "openbox did not start managing windows: $(cat "$work/openbox.log")"

# Type A, 8 wide: goal 10110010, hidden switches in columns 2 and 5, none set yet.
printf '1,1,1,8,4,2,0,0,0\r\n0816071200000144\r\n' >"$work/start.dat"

# run_game [prefix...]: the game in a fresh $work/run that holds start.dat as its save file.
run_game() {
  rm -rf "$work/run"
  mkdir "$work/run"
  cp "$work/start.dat" "$work/run/Brenvik.dat"
  start_game "$work/run" "$@"
}

# The file must be whole: the game's own bytes and no temporary file left beside it.
check_file() {
  local expected=$1 what=$2
  cmp -s "$work/run/Brenvik.dat" "$expected" ||
    fail "$what: saved $(od -c "$work/run/Brenvik.dat" 2>&1), expected $(od -c "$expected")"
  local leftovers
  leftovers=$(find "$work/run" -name 'Brenvik.dat.*' | head -n 3)
  [ -z "$leftovers" ] || fail "$what: a temporary file was left behind: $leftovers"
}

# The presses before each ending: one switch set and the puzzle still open, or both hidden
# switches set, which solves it and starts the celebration.
play() {
  case $1 in
    open) press_switches 3 ;;
    solved) press_switches 2 5 ;;
  esac
}

# What Esc saves after each of them.
for name in open solved; do
  run_game
  play "$name"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key Escape
  wait_for_exit "Esc"
  [ "$status" -eq 0 ] || fail "Esc after the presses ($name): status $status"
  cp "$work/run/Brenvik.dat" "$work/esc_$name.dat"
done
# The solved game keeps its verdict; the celebration's frame is not part of the file.
printf '1,1,1,8,4,2,2,3,0\r\n0712071201440144\r\n' | cmp -s - "$work/esc_solved.dat" ||
  fail "Esc after solving saved $(od -c "$work/esc_solved.dat")"

# name | presses | the signals, sent one right after the other
cases=(
  "SIGTERM|open|TERM"
  "SIGINT|open|INT"
  "SIGHUP|open|HUP"
  "SIGTERM during the celebration|solved|TERM"
  "SIGHUP during the celebration|solved|HUP"
  "two SIGTERMs in quick succession|open|TERM TERM"
  "SIGINT then SIGTERM in quick succession|solved|INT TERM"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name which signals <<<"$row"
  run_game
  play "$which"
  for signal in $signals; do
    kill -s "$signal" "$game_pid"
  done
  wait_for_exit "$name"
  [ "$status" -eq 0 ] || fail "$name: status $status, expected 0"
  check_file "$work/esc_$which.dat" "$name"
done

# Started with SIGHUP ignored, as nohup does: the hang-up leaves the game running, and the
# player's own Esc still saves the presses made after it. The game must not have taken the
# signal over at all, since a caught hang-up would close it a moment later.
# signal_in <signal> <SigIgn|SigCgt>: whether the game ignores or catches the signal.
signal_in() {
  local mask
  mask=$(sed -n "s/^$2:[[:space:]]*//p" "/proc/$game_pid/status")
  [ -n "$mask" ] && (((16#$mask >> ($(kill -l "$1") - 1)) & 1))
}
run_game nohup
signal_in HUP SigIgn || fail "under nohup: SIGHUP is not ignored"
! signal_in HUP SigCgt || fail "under nohup: the game took SIGHUP over"
kill -s HUP "$game_pid"
kill -0 "$game_pid" 2>/dev/null || fail "under nohup: the game ended on SIGHUP"
play open
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key Escape
wait_for_exit "Esc after an ignored SIGHUP"
[ "$status" -eq 0 ] || fail "an ignored SIGHUP: status $status, expected 0 after Esc"
check_file "$work/esc_open.dat" "Esc after an ignored SIGHUP"

# A session manager logs the session out: it asks for the data (SaveYourself for a shutdown),
# which must save the game right then and let the logout go on, and, told to, sends Die, whose
# close must not write again. Called off instead, play goes on and the close saves the new game.
manager_log=
start_manager() {
  rm -f "$work/manager.in"
  mkfifo "$work/manager.in"
  exec 7<>"$work/manager.in"
  manager_log="$work/manager.log"
  # The manager's own allocations at exit are no concern of these tests.
  ASAN_OPTIONS=detect_leaks=0 "$manager" <&7 >"$manager_log" 2>&1 &
  pids+=($!)
  has_address() { grep -q '^address ' "$manager_log"; }
  wait_for 20 has_address || fail "the session manager did not start: $(cat "$manager_log")"
  SESSION_MANAGER=$(sed -n 's/^address //p' "$manager_log")
  export SESSION_MANAGER
}
manager_said() { grep -qx "$1" "$manager_log"; }
inode() { stat -c %i "$work/run/Brenvik.dat"; }

if [ -n "$manager" ]; then
  start_manager
  run_game
  wait_for 20 manager_said registered || fail "the game never registered with the session manager"
  play open
  echo save >&7
  wait_for 20 manager_said "saved 1" || fail "logout: the game did not save for it, or cancelled it"
  # Nothing but the request has reached the game yet: the file must be its own doing.
  check_file "$work/esc_open.dat" "logout, once the session manager had the data"
  saved_inode=$(inode)
  echo die >&7
  wait_for_exit "the session manager's Die"
  [ "$status" -eq 0 ] || fail "logout: status $status, expected 0"
  check_file "$work/esc_open.dat" "logout, after Die"
  [ "$(inode)" = "$saved_inode" ] || fail "logout: the game was written a second time"

  run_game
  wait_for 20 manager_said registered || fail "the game never registered with the session manager"
  : >"$manager_log"
  play open
  echo save >&7
  wait_for 20 manager_said "saved 1" || fail "called-off logout: the game did not save for it"
  check_file "$work/esc_open.dat" "called-off logout, once the session manager had the data"
  # Play goes on while the logout waits, and then it is called off: switch 3 cleared, the two
  # hidden ones set.
  press_switches 3 2 5
  echo cancel >&7
  wait_for 20 manager_said cancel || fail "the session manager did not call the logout off"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key Escape
  wait_for_exit "Esc after a called-off logout"
  [ "$status" -eq 0 ] || fail "Esc after a called-off logout: status $status"
  check_file "$work/esc_solved.dat" "Esc after a called-off logout"
  exec 7>&-
  unset SESSION_MANAGER
fi

# The X server goes away just as the game writes to it, so that the write, not a read, is the
# first to meet the closed connection (the game held at libxcb's writev while the server
# stopped was killed by SIGPIPE, unsaved). A proxy stands for the server: it stops taking the
# game's bytes, the game's next write fails, and once the proxy closes the connection the game
# must end through the broken connection and save, as when a read finds the server gone.
rm -f "$work/proxy.in"
mkfifo "$work/proxy.in"
exec 8<>"$work/proxy.in"
python3 "$(dirname "${BASH_SOURCE[0]}")/display_proxy.py" "/tmp/.X11-unix/X${DISPLAY#:}" \
  <&8 >"$work/proxy.log" 2>&1 &
pids+=($!)
proxy_ready() { grep -q '^display ' "$work/proxy.log"; }
wait_for 20 proxy_ready || fail "the display proxy did not start: $(cat "$work/proxy.log")"
real_display=$DISPLAY
DISPLAY=$(sed -n 's/^display //p' "$work/proxy.log")
run_game
# The celebration repaints every 50 ms, so writes keep coming.
play solved
echo "cut $game_pid" >&8
proxy_cut() { grep -q '^cut [0-9]' "$work/proxy.log"; }
wait_for 20 proxy_cut || fail "the display proxy did not cut the connection: $(cat "$work/proxy.log")"
writes_at_cut=$(sed -n 's/^cut //p' "$work/proxy.log")
# Only the first write after the cut is made: it breaks the connection for libxcb, which writes
# nothing more. Until then the proxy must not close, or the game would find the end reading.
wrote_since_cut() {
  local now
  now=$(sed -n 's/^syscw: //p' "/proc/$game_pid/io" 2>/dev/null)
  [ -z "$now" ] || [ "$now" -gt "$writes_at_cut" ]
}
wait_for 20 wrote_since_cut || fail "the game never wrote into the cut connection"
echo close >&8
wait_for_exit "a write into the lost X connection"
DISPLAY=$real_display
exec 8>&-
[ "$status" -ne 0 ] || fail "the game reported success though its display went away"
grep -q 'The X11 connection broke' "$work/game.log" ||
  fail "a write into the lost X connection ended the game (status $status; 141 is SIGPIPE)"
check_file "$work/esc_solved.dat" "a write into the lost X connection"

# Last, as it takes the display with it: the X server stops under a running game.
run_game
play solved
kill -s TERM "$xvfb_pid"
wait_for_exit "the X server stopped"
[ "$status" -ne 0 ] || fail "the game reported success though its display went away"
grep -q 'The X11 connection broke' "$work/game.log" ||
  fail "the game did not end through the broken X connection"
check_file "$work/esc_solved.dat" "the X server stopped"

echo "PASS: signals, a signal twice, a celebration, a logout and a display lost writing or reading all saved the game once"
