#!/usr/bin/env bash
# The built game in a Wayland compositor (weston, headless, with Qt's own title bar): it
# loads no graphics driver, restores a saved puzzle and draws it exactly, is never maximised
# by the title bar's maximise button (clicked once, then twice 300 ms apart, and under the
# platform's other name, wayland-egl), leaves a buffer integration chosen in its environment,
# keeps the fitted interior through a change of type, width and height, and saves on
# Esc. Keys and clicks go through the compositor from a seat that weston_input.so adds, as a
# keyboard's and a mouse's would.
#
#   wayland_window_test.sh <path to brenvik> <path to weston_input.so> <sprite strip>
set -euo pipefail

game=$(readlink -f "$1")
module=$2
sprites=$(readlink -f "$3")
skip() {
  echo "SKIP: $*" >&2
  exit 77
}
command -v weston >/dev/null 2>&1 || skip "weston is not installed (Debian package weston)"
command -v weston-screenshooter >/dev/null 2>&1 || skip "weston-screenshooter is not installed"
[ -f "$module" ] || skip "weston_input.so was not built (Debian package libweston-10-dev or weston-dev)"
module=$(readlink -f "$module")
for tool in convert compare mkfifo cmp; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done

# shellcheck source=tests/support/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

fail() {
  echo "FAIL: $*" >&2
  for log in game report weston; do
    if [ -s "$work/$log.log" ]; then
      sed "s/^/  $log: /" "$work/$log.log" >&2
    elif [ -s "$work/$log" ]; then
      sed "s/^/  $log: /" "$work/$log" >&2
    fi
  done
  exit 1
}

# A compositor of its own: private runtime folder, socket and input; no X display, and no
# desktop's name (the game treats GNOME's compositor apart).
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XDG_CURRENT_DESKTOP
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkfifo "$work/input"
export WESTON_INPUT_FIFO="$work/input" WESTON_INPUT_REPORT="$work/report"
# No animations: a window fading in would not show its true pixels.
printf '[shell]\nanimation=none\nclose-animation=none\nstartup-animation=none\nfocus-animation=none\n' \
  >"$work/weston.ini"
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
  --config="$work/weston.ini" --idle-time=0 --debug --socket=wayland-test --modules="$module" >"$work/weston.log" 2>&1 &
pids+=($!)
weston_ready() { [ -S "$XDG_RUNTIME_DIR/wayland-test" ] && grep -q 'test input: reading' "$work/weston.log"; }
wait_for 20 weston_ready || fail "weston did not start"
export WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland

send() { printf '%s\n' "$@" >"$work/input"; }
report() {
  rm -f "$work/report"
  send report
  wait_for 5 test -s "$work/report" || fail "weston_input.so wrote no report"
}
# window_field <name>: one field of the game's window from a fresh report of the compositor.
window_field() {
  report
  sed -n "s/^window .*\\b$1=\\([^ ]*\\).*title=Brenvik\$/\\1/p" "$work/report" | head -n 1
}
seen() { sed -n "s/^seen .*\\b$1=\\([0-9]*\\).*/\\1/p" "$work/report"; }
# Key codes of the Linux input layer.
KEY_ESC=1 KEY_W=17 KEY_T=20 KEY_H=35 KEY_LEFTALT=56 KEY_DOWN=108
tap() { send "key $1 down" "key $1 up"; }
alt_tap() { send "key $KEY_LEFTALT down" "key $1 down" "key $1 up" "key $KEY_LEFTALT up"; }
# pixels_differing <image> <image>: how many pixels differ, or what compare said instead.
# ImageMagick 6 prints the count alone, 7.1 the count and then the share in brackets ("0 (0)").
pixels_differing() {
  local said
  said=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  if [[ $said =~ ^([0-9.]+)( |$) ]]; then
    echo "${BASH_REMATCH[1]}"
  else
    echo "$said"
  fi
}
screenshot() {
  rm -rf "$work/shot" && mkdir "$work/shot"
  (cd "$work/shot" && weston-screenshooter) >/dev/null 2>&1 || fail "weston-screenshooter failed"
  mv "$work/shot"/*.png "$1"
}

# Type A, 8 wide: goal 10110010, lights 11001100, no switch set (as in the X11 test).
printf '1,1,1,8,4,2,0,0,0\r\n0816071200000144\r\n' >"$work/Brenvik.dat"
(cd "$work" && exec "$game") >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
window_shown() { [ -n "$(window_field width)" ]; }
shown_or_gone() { window_shown || ! kill -0 "$game_pid" 2>/dev/null; }
wait_for 20 shown_or_gone || fail "no window titled Brenvik appeared"
if ! window_shown; then
  grep -Eq 'Could not (find|load) the Qt platform plugin "wayland"' "$work/game.log" &&
    skip "Qt's Wayland platform is not installed (Debian package qt6-wayland)"
  fail "the game ended before its window appeared"
fi

# The game paints with the raster engine alone: no EGL driver, no GPU driver, no LLVM, also
# while Qt draws its own title bar (under the sanitizers Mesa's driver, unloaded at exit, would
# also leave a leak report that names no module). libEGL.so.1 itself is only the dispatcher
# that Qt's GUI library links, under X11 as well.
gpu_libraries=$(grep -oE '[^/ ]*(libEGL_|_dri\.|LLVM|libgbm|libdrm|Qt6OpenGL|EglClient)[^/ ]*$' \
  "/proc/$game_pid/maps" | sort -u | tr '\n' ' ' || true)
[ -z "$gpu_libraries" ] || fail "the game loaded graphics driver libraries: $gpu_libraries"

# Qt draws the title bar itself here (weston offers no server-side decorations): 3 pixels at
# the left, right and bottom, 30 at the top. The interior must be exactly the fitted one.
Left=3 Top=30
expect_interior() {
  local expected=$1 step=$2 size
  size_is() {
    size="$(($(window_field width) - 2 * Left))x$(($(window_field height) - Top - Left))"
    [ "$size" = "$expected" ]
  }
  wait_for 5 size_is || fail "interior after $step is $size, expected $expected"
}
expect_interior 359x249 "start-up"
[ "$(window_field maximized)" = 0 ] || fail "the window started maximised"

# The first board, cell for cell from the sprite strip: goal 10110010, lights 11001100,
# switches all off, starting 99 + 2 pixels into the interior.
expected_board() {
  local row cells=() value
  for row in 10110010 11001100 22222222; do
    local line=()
    for ((column = 0; column < 8; ++column)); do
      value=${row:column:1}
      line+=("(" "$sprites" -crop "32x32+$((32 * value))+0" +repage ")")
    done
    cells+=("(" "${line[@]}" +append ")")
  done
  convert "${cells[@]}" -append "$work/expected.png"
}
expected_board
x=$(window_field x) y=$(window_field y)
screenshot "$work/first.png"
convert "$work/first.png" -crop "256x96+$((x + Left + 101))+$((y + Top + 2))" +repage "$work/board.png"
differing=$(pixels_differing "$work/board.png" "$work/expected.png")
[ "$differing" = 0 ] || fail "the first board differs from the sprites in $differing pixels"

# The title bar's maximise button, laid out by Qt from the right: close, then maximise, 18
# pixels wide and 5 apart, 8 from the edge, in the middle of the bar. Qt draws it as
# "restore" exactly while the window is in the maximised state.
width=$(window_field width)
maximise_button() { echo "18x18+$(($1 + width - 8 - 18 - 5 - 18))+$(($2 + (Top - 18) / 2))"; }
convert "$work/first.png" -crop "$(maximise_button "$x" "$y")" +repage "$work/button_before.png"
click_maximise() {
  send "pointer Brenvik $((width - 8 - 18 - 5 - 9)) $((Top / 2))" "button down" "button up"
}
# The compositor grants the maximised state, and the game shows its window anew: its surface
# goes out of sight (destroyed, or unmapped and kept by Qt 6.11) and is shown again.
shown_anew_or_gone() {
  report
  { [ "$(seen gone)" -gt "$1" ] && window_shown; } || ! kill -0 "$game_pid" 2>/dev/null
}
click_and_wait() {
  local before
  report
  before=$(seen gone)
  click_maximise
  wait_for 5 shown_anew_or_gone "$before" || fail "the window was not shown anew after $1"
}
click_and_wait "a click on maximise"
# Away from the title bar again, so the pointer hides nothing of it. The game shows its window
# anew after the attempt, and the compositor may place it elsewhere.
send "pointer Brenvik 150 200"
expect_interior 359x249 "a click on maximise"
report
[ "$(seen maximized)" = 0 ] || fail "the compositor showed the window maximised"
[ "$(window_field maximized)" = 0 ] || fail "the window is maximised after a click on maximise"
# The button is drawn as it was before the click once the pointer's hover has left it; as
# "restore" it would stay so.
differing=
button_as_before() {
  report
  x=$(window_field x) y=$(window_field y)
  screenshot "$work/clicked.png"
  convert "$work/clicked.png" -crop "$(maximise_button "$x" "$y")" +repage "$work/button_after.png"
  differing=$(pixels_differing "$work/button_before.png" "$work/button_after.png")
  [ "$differing" = 0 ]
}
wait_for 5 button_as_before ||
  fail "the maximise button changed in $differing pixels: the window took the maximised state"

# Twice, 300 ms apart, as a player clicks again as soon as the window is back: the second
# maximise granted is turned back as the first was, or weston ends the game at its next frame.
click_and_wait "the first of two clicks on maximise"
sleep 0.3
click_and_wait "the second of two clicks on maximise, 300 ms after the first"
send "pointer Brenvik 150 200"
expect_interior 359x249 "two clicks on maximise 300 ms apart"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended after two clicks on maximise"
report
[ "$(seen maximized)" = 0 ] || fail "the compositor showed the window maximised after two clicks"
[ "$(window_field maximized)" = 0 ] || fail "the window is maximised after two clicks"

# Qt makes its window the active one only a round trip after the compositor gave it the
# keyboard, and keys that come before that are lost (an access key needs the active window):
# on a busy machine the game may not even have read the compositor's news when a shown-anew
# window is already on the screen. Qt draws its title bar's title and buttons dark once the
# keyboard has come, light grey without it, and has asked for the round trip before it draws
# them so: once a screenshot shows the close button dark, any key sent after it comes after
# the round trip.
darkest=
close_button_dark() {
  report
  x=$(window_field x) y=$(window_field y)
  screenshot "$work/title.png"
  darkest=$(convert "$work/title.png" -crop "18x18+$((x + width - 8 - 18))+$((y + (Top - 18) / 2))" \
    +repage -colorspace Gray -format '%[fx:int(255 * minima)]' info:)
  [ "$darkest" -lt 80 ]
}
wait_for 5 close_button_dark ||
  fail "the close button stayed light (darkest $darkest): the window never became active"

# Type, width and height through their access keys and the arrow key, each refitting the
# window while it is shown: type B 8 x 4, then 9 wide, then 5 high (board frame 2 pixels).
alt_tap $KEY_T
tap $KEY_DOWN
expect_interior 359x260 "type B"
alt_tap $KEY_W
tap $KEY_DOWN
expect_interior 391x260 "width 9"
alt_tap $KEY_H
tap $KEY_DOWN
expect_interior 391x324 "height 5"
report
if [ "$(seen maximized)" != 0 ] || [ "$(seen fullscreen)" != 0 ]; then
  fail "the compositor showed the window maximised or full-screen: $(cat "$work/report")"
fi

tap $KEY_ESC
exited() { ! kill -0 "$game_pid" 2>/dev/null; }
wait_for 20 exited || fail "the game did not exit after Esc"
status=0
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "the game exited with status $status after Esc"
# Type B, level 1, 5 rows of 9 by 5; the puzzle itself is new and random.
head -n 1 "$work/Brenvik.dat" | grep -q '^2,1,5,9,5,' ||
  fail "saved game after Esc: $(od -c "$work/Brenvik.dat" | head -n 3)"

# A buffer integration the player chose stays chosen: the game's own is not put in its place,
# and Qt before 6.8 loads the chosen EGL one (Qt 6.8 loads none for a window that paints with
# the raster engine, whatever is chosen).
(cd "$work" && QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=wayland-egl exec "$game") >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
wait_for 20 shown_or_gone || fail "no window titled Brenvik appeared with Qt's EGL integration"
window_shown || fail "the game ended before its window appeared with Qt's EGL integration"
maps=$(cat "/proc/$game_pid/maps")
! grep -q 'libbrenvik_shared_memory_buffers' <<<"$maps" ||
  fail "the game replaced the buffer integration chosen in its environment by its own"
qt_version=$(grep -o 'libQt6Core\.so\.6\.[0-9]*' <<<"$maps" | head -n 1 | sed 's/.*\.so\.6\.//')
[ -n "$qt_version" ] || fail "no Qt 6 core library in the game's memory map"
if [ "$qt_version" -lt 8 ] && ! grep -q 'libQt6WaylandEglClientHwIntegration' <<<"$maps"; then
  fail "the game did not load the buffer integration chosen in its environment"
fi
# Ended unsaved, as the next step is: Mesa is loaded here by the player's choice.
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null || true
wait_for 5 eval '! window_shown' || fail "the window stayed after the game was killed"

# Under Qt's other name for its Wayland platform the window is guarded as well. The player chose
# EGL there too; the game is ended by SIGKILL once the click is checked, since the leak report
# of Mesa's unloaded driver is not this step's matter (the first run checks the game's own
# exit under the sanitizers).
(cd "$work" && QT_QPA_PLATFORM=wayland-egl exec "$game") >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
wait_for 20 shown_or_gone || fail "no window titled Brenvik appeared under wayland-egl"
window_shown || fail "the game ended before its window appeared under wayland-egl"
width=$(window_field width)
click_and_wait "a click on maximise under wayland-egl"
send "pointer Brenvik 150 200"
expect_interior 391x324 "a click on maximise under wayland-egl"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended after a click on maximise under wayland-egl"
report
[ "$(seen maximized)" = 0 ] || fail "the compositor showed the window maximised under wayland-egl"
[ "$(window_field maximized)" = 0 ] || fail "the window is maximised under wayland-egl"
kill -KILL "$game_pid"

echo "PASS: drawn, never maximised, refitted and saved on Esc under weston, guarded under wayland-egl"
