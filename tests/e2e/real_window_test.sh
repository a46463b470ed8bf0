#!/usr/bin/env bash
# The built game in a real X window under a window manager: it restores a saved puzzle, is
# solved with two clicks on the board, closed with Esc and must have saved exactly the solved
# game; started again it must have the fitted size and save the same game when the window
# manager closes it.
#
#   real_window_test.sh <path to brenvik>
set -euo pipefail

game=$(readlink -f "$1")
# shellcheck source=tests/support/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
require_tools Xvfb openbox xdotool xwininfo xprop wmctrl cmp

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

# Type A, 8 wide: goal 10110010, hidden switches in columns 2 and 5, none set yet, so the
# lights start as 11001100 (each switch flips its column and both neighbours).
printf '1,1,1,8,4,2,0,0,0\r\n0816071200000144\r\n' >"$work/Brenvik.dat"
# Solved with exactly the hidden switches: lights back at the goal, two switches set,
# verdict 3, and CmLevel, hidden in type A, still at its first item.
printf '1,1,1,8,4,2,2,3,0\r\n0712071201440144\r\n' >"$work/expected.dat"

start_game "$work"
size=$(interior_size)
[ "$size" = "356x249" ] || fail "restored window's interior is $size, expected 356x249"
press_switches 2 5
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key Escape
wait_for_clean_exit "Esc"
cmp "$work/Brenvik.dat" "$work/expected.dat" ||
  fail "saved game after solving: $(od -c "$work/Brenvik.dat")"

# Again, from the solved game: same fitted size; closed by the window manager, it saves the
# same game once more (the celebration's frame is not part of the file).
start_game "$work"
size=$(interior_size)
[ "$size" = "356x249" ] || fail "restarted window's interior is $size, expected 356x249"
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
