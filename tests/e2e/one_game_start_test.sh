#!/usr/bin/env bash
# One game per save, with the built game on Qt's offscreen platform: what a second start says
# with and without a launch token; a game that is ending is waited for and replaced, never
# "brought forward"; a stopped game does not hang a dozen starts; an old save is moved only by
# the start that holds the lock, and a move that fails ends that start with status 1; the
# refusal of a data folder others may write in suggests a command that works for any bytes.
# As root, another user (nobody) also tries what a second account of the machine could: lock
# the save's folder, and make the game's fallback runtime folder first.
#
#   one_game_start_test.sh <path to brenvik>
set -euo pipefail

game=$(readlink -f "$1")
work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill -CONT "$pid" 2>/dev/null || true
    kill -KILL "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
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

# Nothing of the caller's desktop reaches the game.
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE XDG_DATA_HOME TMPDIR \
  XDG_ACTIVATION_TOKEN DESKTOP_STARTUP_ID
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 HOME=$work/home
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
as_root=false
[ "$(id -u)" -eq 0 ] && as_root=true
as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }

printf '1,1,1,8,4,2,0,0,0\r\n0816071200000144\r\n' >"$work/start.dat"
fresh_folder() {
  rm -rf "${work:?}/$1"
  mkdir "$work/$1"
  cp "$work/start.dat" "$work/$1/Brenvik.dat"
}

# The socket the game listens on, once it does.
game_socket() { find "$XDG_RUNTIME_DIR/brenvik" -name '*.socket' 2>/dev/null | head -n 1; }
listening() { [ -n "$(game_socket)" ]; }
# The game has its signal handlers, so that SIGTERM closes it as the player would. Only once
# the process is the game: the shell it is started from catches SIGTERM too until its exec.
catches_term() {
  local caught
  [ "$(readlink "/proc/$game_pid/exe" 2>/dev/null)" = "$game" ] || return 1
  caught=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$game_pid/status" 2>/dev/null) || return 1
  [ -n "$caught" ] && (((16#$caught >> 14) & 1))
}
# start_game <folder> [arguments]: the game in the background, once it listens and its signal
# handlers are set; sets game_pid. The game runs in a session of its own, as the tests stop it:
# a stopped process in the test's process group, which nothing outside the session holds, gets
# SIGHUP and SIGCONT from the kernel whenever another process of the group exits (the rule for
# a stopped job in an orphaned process group), and the game rightly ends on that hang-up.
start_game() {
  local folder=$1
  shift
  (cd "$folder" && exec setsid "$game" "$@") >"$work/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  wait_for 20 listening || fail "the game did not start: $(cat "$work/game.log")"
  wait_for 20 catches_term || fail "the game never took SIGTERM over"
}
# end_game: SIGTERM, and the game's status in status.
end_game() {
  kill -TERM "$game_pid"
  status=0
  wait "$game_pid" || status=$?
}
# later_start <folder> [arguments]: a start that must end by itself; sets later_status, and its
# lines are in later.log.
later_start() {
  local folder=$1
  shift
  later_status=0
  (cd "$folder" && exec timeout 30 "$game" "$@") >"$work/later.log" 2>&1 || later_status=$?
}

echo "== a second start, with and without a launch token"
fresh_folder run
start_game "$work/run"
later_start "$work/run"
[ "$later_status" -eq 0 ] || fail "without a token: status $later_status: $(cat "$work/later.log")"
if ! grep -q 'asked to bring its window forward' "$work/later.log" ||
  ! grep -q 'may only mark the window' "$work/later.log"; then
  fail "without a token it said: $(cat "$work/later.log")"
fi
for token in XDG_ACTIVATION_TOKEN=launcher-token DESKTOP_STARTUP_ID=launch-1_TIME4242; do
  later_status=0
  (cd "$work/run" && exec env "$token" timeout 30 "$game") >"$work/later.log" 2>&1 ||
    later_status=$?
  [ "$later_status" -eq 0 ] || fail "with $token: status $later_status"
  if ! grep -q 'asked to bring its window forward' "$work/later.log" ||
    grep -q 'may only mark' "$work/later.log"; then
    fail "with $token it said: $(cat "$work/later.log")"
  fi
done
cmp -s "$work/run/Brenvik.dat" "$work/start.dat" || fail "a second start touched the save"
end_game
[ "$status" -eq 0 ] || fail "the game after second starts: status $status"
[ -z "$(ls -A "$XDG_RUNTIME_DIR/brenvik")" ] || fail "the game left $(ls -A "$XDG_RUNTIME_DIR/brenvik")"

echo "== a start while the game is ending becomes the game"
# The game is stopped, told to end, and let go on only once the later start's connection waits
# in its backlog: the signal and the request then reach it together.
fresh_folder run
start_game "$work/run"
first=$game_pid
socket=$(game_socket)
kill -STOP "$first"
kill -TERM "$first"
(cd "$work/run" && exec "$game") >"$work/later.log" 2>&1 &
later=$!
pids+=("$later")
waiting() { [ "$(grep -c " $socket\$" /proc/net/unix)" -ge 2 ]; }
wait_for 20 waiting || fail "the later start never reached the ending game"
kill -CONT "$first"
status=0
wait "$first" || status=$?
[ "$status" -eq 0 ] || fail "the ending game: status $status"
game_pid=$later
wait_for 20 listening || fail "the later start did not become the game: $(cat "$work/later.log")"
kill -0 "$later" 2>/dev/null || fail "the later start ended: $(cat "$work/later.log")"
! grep -q 'already running' "$work/later.log" || fail "an ending game was brought forward"
later_start "$work/run"
[ "$later_status" -eq 0 ] || fail "the start after it: status $later_status"
end_game
[ "$status" -eq 0 ] || fail "the game that took over: status $status"
cmp -s "$work/run/Brenvik.dat" "$work/start.dat" || fail "the game that took over lost the save"

echo "== a dozen starts against a stopped game"
fresh_folder run
start_game "$work/run"
kill -STOP "$game_pid"
starts=()
for n in 1 2 3 4 5 6 7 8 9 10 11 12; do
  (cd "$work/run" && exec "$game") >"$work/stopped-$n.log" 2>&1 &
  starts+=($!)
  pids+=($!)
done
all_said() {
  local n
  for n in 1 2 3 4 5 6 7 8 9 10 11 12; do
    grep -q 'does not answer' "$work/stopped-$n.log" || return 1
  done
}
# Each says so after its wait of 4 s, then shows its dialog, which nobody answers here.
wait_for 30 all_said || fail "a start against a stopped game hung"
for pid in "${starts[@]}"; do
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
done
kill -CONT "$game_pid"
end_game
[ "$status" -eq 0 ] || fail "the stopped game, let go on: status $status"

echo "== the old save moves only with the lock"
data=$work/data
mkdir -p "$work/cwd"
rm -f "$HOME/Brenvik.dat"
XDG_DATA_HOME=$data start_game "$work/cwd" --data-dir
cp "$work/start.dat" "$HOME/Brenvik.dat"
XDG_DATA_HOME=$data later_start "$work/cwd" --data-dir
[ "$later_status" -eq 0 ] || fail "a second start from the menu: status $later_status"
cmp -s "$HOME/Brenvik.dat" "$work/start.dat" || fail "a second start moved the old save"
end_game
[ "$status" -eq 0 ] || fail "the game from the menu: status $status"

echo "== a move that fails ends the start"
# The home folder the old save is in cannot be written, so the save cannot leave it. As root,
# the player is another user, whom permissions bind.
player() { "$@"; }
mover=$work/mover
mkdir -m 755 "$mover"
mkdir -m 700 "$mover/home" "$mover/data" "$mover/runtime" "$mover/cwd"
cp "$work/start.dat" "$mover/home/Brenvik.dat"
if $as_root; then
  chown -R nobody:nogroup "$mover"
  player() { as_nobody "$@"; }
fi
chmod 555 "$mover/home"
status=0
(cd "$mover/cwd" && HOME=$mover/home XDG_DATA_HOME=$mover/data XDG_RUNTIME_DIR=$mover/runtime \
  player timeout 30 "$game" --data-dir) >"$work/mover.log" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "a failed move: status $status: $(cat "$work/mover.log")"
grep -q 'cannot move the saved game' "$work/mover.log" || fail "it said: $(cat "$work/mover.log")"
cmp -s "$mover/home/Brenvik.dat" "$work/start.dat" || fail "the old save was lost"
[ ! -e "$mover/data/brenvik/Brenvik.dat" ] || fail "a save was left in the data folder"
chmod 755 "$mover/home"

echo "== the refusal's command works for any bytes"
odd=$work/$'odd \xff name\'s'
mkdir -p "$odd/brenvik"
chmod 777 "$odd/brenvik"
XDG_DATA_HOME=$odd later_start "$work/cwd" --data-dir
[ "$later_status" -eq 1 ] || fail "a folder others may write in: status $later_status"
# Bytes, not the locale's characters: 0xff is no UTF-8.
command=$(LC_ALL=C sed -n 's/.*(\(chmod go-w .*\) makes it yours alone).*/\1/p' "$work/later.log")
[ -n "$command" ] || fail "no command in: $(cat "$work/later.log")"
sh -c "$command" || fail "the suggested command failed: $command"
[ "$(stat -c %a "$odd/brenvik")" = 755 ] || fail "the command did not reach the folder: $command"

if $as_root; then
  echo "== another user's lock on the save's folder stops nothing"
  fresh_folder run
  # One process that holds the lock on its own descriptor, so that ending it lets go.
  # shellcheck disable=SC2016 # the inner shell expands $1
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    bash -c 'exec 9<"$1" && flock 9 && exec sleep 600' locker "$work/run" &
  holder=$!
  pids+=("$holder")
  held() { ! flock -n "$work/run" true; }
  wait_for 20 held || fail "the other user could not lock the folder"
  start_game "$work/run"
  later_start "$work/run"
  [ "$later_status" -eq 0 ] || fail "with another user's lock: status $later_status"
  end_game
  [ "$status" -eq 0 ] || fail "with another user's lock, the game: status $status"
  kill "$holder"

  echo "== another user made the fallback runtime folder first"
  fresh_folder run
  rm -f "$work/run/Brenvik.dat"
  mkdir -m 1777 "$work/tmp"
  as_nobody mkdir -m 755 "$work/tmp/brenvik-$(id -u)"
  (cd "$work/run" && exec env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$game") \
    >"$work/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  wait_for 20 catches_term || fail "the unguarded game did not start: $(cat "$work/game.log")"
  grep -q 'cannot tell whether another one runs' "$work/game.log" ||
    fail "the game did not say it runs unguarded: $(cat "$work/game.log")"
  grep -q "belongs to another user (user $(id -u nobody))" "$work/game.log" ||
    fail "it did not say whose: $(cat "$work/game.log")"
  end_game
  [ "$status" -eq 0 ] || fail "the unguarded game: status $status"
  [ -s "$work/run/Brenvik.dat" ] || fail "the unguarded game did not save"
fi

echo "PASS: one game per save from the start: tokens, an ending game, a stopped one, the old save"
