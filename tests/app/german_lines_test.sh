#!/usr/bin/env bash
# Every line the game prints in the terminal, said in German: the refusals at the start (an
# unknown option, no display, a data folder that is not the player's alone or cannot be made), a
# save file kept aside, the second start with the same save, and a save that fails at the end. None of them may hold an English sentence; the
# system's reasons in them come in German too.
#
# Usage: german_lines_test.sh BRENVIK
set -uo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 BRENVIK" >&2
  exit 2
fi
brenvik=$1

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/cwd" "$work/home"
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM XDG_SESSION_TYPE XDG_DATA_HOME
# A German desktop's player: the German locale, which the test builds into a private folder
# since a machine may have generated none, and the C library's own German words for its reasons.
mkdir -p "$work/locales"
localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" >/dev/null 2>&1 ||
  [ -f "$work/locales/de_DE.UTF-8/LC_MESSAGES/SYS_LC_MESSAGES" ] || {
  echo "FAIL: localedef could not build de_DE.UTF-8 (Debian package: locales)"
  exit 1
}
unset LANGUAGE
export HOME=$work/home XDG_RUNTIME_DIR=$work LC_ALL=de_DE.UTF-8
export LOCPATH=$work/locales

# English words that a German line never holds.
english='\b(cannot|not|the|is|game|saved|file|folder|display|kept|restored|running|unknown|damaged|denied|permission|directory)\b'

# Checks the standard error of the last run: at least one line, none of it English.
check() {
  local what=$1 err=$2
  [ -s "$err" ] || fail "$what: nothing said"
  # Paths, file names and variable names stay as they are.
  if sed -E 's#[^ ]*[/.][^ ]*##g; s#\b[A-Z_]{3,}\b##g' "$err" | grep -qiE "$english"; then
    fail "$what: English in: $(cat "$err")"
  fi
  echo "-- $what: $(cat "$err")"
}

(cd "$work/cwd" && "$brenvik" --no-such-option 2>"$work/err" >/dev/null)
check "unknown option" "$work/err"

(cd "$work/cwd" && "$brenvik" 2>"$work/err" >/dev/null)
check "no display" "$work/err"

mkdir -p "$work/xdg/brenvik" && chmod 0777 "$work/xdg/brenvik"
(cd "$work/cwd" && XDG_DATA_HOME=$work/xdg QT_QPA_PLATFORM=offscreen "$brenvik" --data-dir \
  2>"$work/err" >/dev/null)
check "data folder writable by others" "$work/err"

touch "$work/xdg-file"
(cd "$work/cwd" && XDG_DATA_HOME=$work/xdg-file QT_QPA_PLATFORM=offscreen "$brenvik" --data-dir \
  2>"$work/err" >/dev/null)
check "data folder that cannot be made" "$work/err"

# A damaged save is kept aside at the start; then a folder takes the save's place and a signal
# ends the game, whose save fails.
printf 'damaged\r\n' >"$work/cwd/Brenvik.dat"
# Brought forward, the offscreen platform warns that it cannot raise a window: Qt's words for
# the test's platform, not the game's, and quiet under this rule.
(cd "$work/cwd" && exec env QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=default.warning=false \
  "$brenvik" 2>"$work/err" >/dev/null) &
game=$!
# The running game answers on its socket once its event loop runs: asked until it does (as a
# second start asks it, bringing it forward), so that the second start below finds it ready.
python3 - "$XDG_RUNTIME_DIR" <<'PY' || fail "the game never answered on its socket"
import glob, socket, sys, time
deadline = time.monotonic() + 60
while time.monotonic() < deadline:
    for path in glob.glob(sys.argv[1] + "/brenvik/*.socket"):
        try:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as peer:
                peer.settimeout(max(0.1, deadline - time.monotonic()))
                peer.connect(path)
                peer.sendall(b"forward\n\n")
                if peer.recv(16) == b"forward\n":
                    sys.exit(0)
        except OSError:
            pass
    time.sleep(0.05)
sys.exit(1)
PY
# A second start with the same save only brings the running game forward.
(cd "$work/cwd" && QT_QPA_PLATFORM=offscreen "$brenvik" 2>"$work/second" >/dev/null)
check "second start" "$work/second"
mkdir -p "$work/cwd/Brenvik.dat/in-the-way"
kill -TERM "$game"
wait "$game"
check "kept file and failed save" "$work/err"
[ "$(wc -l <"$work/err")" -eq 2 ] || fail "expected the kept file's line and the failed save's line"

[ "$failures" -eq 0 ] || exit 1
echo "every line is German"
