#!/usr/bin/env bash
# The built game in a real X window under a window manager: it appears centred in its frame and
# never moves after that, restores a saved puzzle, is solved with two clicks on the board,
# closed with Esc and must have saved exactly the solved game; started again it must have the
# fitted size and save the same game when the window manager closes it; and once more it is
# solved from the keyboard alone.
#
#   real_window_test.sh <path to brenvik>
set -euo pipefail

game=$(readlink -f "$1")
# shellcheck source=tests/support/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
require_tools Xvfb openbox xdotool xwininfo xprop wmctrl xev cmp import md5sum

start_xvfb || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export QT_QPA_PLATFORM=xcb

start_window_manager || fail "openbox did not start managing windows: $(cat "$work/openbox.log")"

# wait_for_clean_exit <what ended it>: the game must end, with status 0.
wait_for_clean_exit() {
  wait_for_exit "$1"
  [ "$status" -eq 0 ] || fail "the game exited with status $status after $1"
}

interior_size() {
  xwininfo -id "$window" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }'
}

# frame_places <xev log>: where the window manager put the game window's frame, from the root's
# events that xev logged: "mapped X Y W H" where it was first shown, then "moved X Y W H" for
# every later change of its position or size until it was taken off the screen.
frame_places() {
  awk -v client="$(printf '0x%x' "$window")" 'BEGIN { RS = "" }
    { gsub(/\n/, " ") }
    function place() {
      match($0, /\(-?[0-9]+,-?[0-9]+\), width [0-9]+, height [0-9]+/)
      numbers = substr($0, RSTART, RLENGTH)
      gsub(/[^-0-9]+/, " ", numbers)
      split(numbers, f, " ")
      return f[1] " " f[2] " " f[3] " " f[4]
    }
    /^ReparentNotify/ && index($0, "window " client ",") {
      match($0, /parent 0x[0-9a-f]+/)
      frame = substr($0, RSTART + 7, RLENGTH - 7)
    }
    frame == "" || !index($0, "window " frame ",") { next }
    /^ConfigureNotify/ { now = place(); if (mapped && now != last) print "moved", now; last = now }
    /^MapNotify/ { mapped = 1; print "mapped", last }
    /^UnmapNotify/ { exit }' "$1"
}

# Type A, 8 wide: goal 10110010, hidden switches in columns 2 and 5, none set yet, so the
# lights start as 11001100 (each switch flips its column and both neighbours).
printf '1,1,1,8,4,2,0,0,0\r\n0816071200000144\r\n' >"$work/Brenvik.dat"
# Solved with exactly the hidden switches: lights back at the goal, two switches set,
# verdict 3, and CmLevel, hidden in type A, still at its first item.
printf '1,1,1,8,4,2,2,3,0\r\n0712071201440144\r\n' >"$work/expected.dat"

# The frame is watched from before the start: it must appear centred on the 1024 x 768 screen
# and never move afterwards.
xev -root -event substructure >"$work/xev.log" 2>&1 &
pids+=($!)
sleep 0.2
start_game "$work"
size=$(interior_size)
[ "$size" = "359x249" ] || fail "restored window's interior is $size, expected 359x249"
press_switches 2 5
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key Escape
wait_for_clean_exit "Esc"
cmp "$work/Brenvik.dat" "$work/expected.dat" ||
  fail "saved game after solving: $(od -c "$work/Brenvik.dat")"
places=$(frame_places "$work/xev.log")
read -r shown x y w h <<<"$places"
if ! { [ "$shown" = mapped ] && [ $((2 * x + w - 1024)) -ge -2 ] &&
  [ $((2 * x + w - 1024)) -le 2 ] && [ $((2 * y + h - 768)) -ge -2 ] &&
  [ $((2 * y + h - 768)) -le 2 ]; }; then
  fail "the frame did not appear centred: $places"
fi
[ "$(wc -l <<<"$places")" -eq 1 ] || fail "the frame moved after it appeared: $places"

# Again, from the solved game: same fitted size; closed by the window manager, it saves the
# same game once more (the celebration's frame is not part of the file).
start_game "$work"
size=$(interior_size)
[ "$size" = "359x249" ] || fail "restarted window's interior is $size, expected 359x249"
wmctrl -i -c "$window"
wait_for_clean_exit "the window manager's close"
cmp "$work/Brenvik.dat" "$work/expected.dat" ||
  fail "saved game after the second run: $(od -c "$work/Brenvik.dat")"

# Once more from the unsolved puzzle, from the keyboard alone: the first arrow shows the cursor
# on the top-left switch, two more bring it to column 2, Space sets that switch, three more
# arrows and Space set column 5; Esc closes and saves the same solved game.
printf '1,1,1,8,4,2,0,0,0\r\n0816071200000144\r\n' >"$work/Brenvik.dat"
start_game "$work"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --delay 50 Right Right Right space Right Right Right space
xdotool key Escape
wait_for_clean_exit "Esc after the keyboard solve"
cmp "$work/Brenvik.dat" "$work/expected.dat" ||
  fail "saved game after solving from the keyboard: $(od -c "$work/Brenvik.dat")"

echo "PASS: solved in a real window, saved on Esc and on the window manager's close"
