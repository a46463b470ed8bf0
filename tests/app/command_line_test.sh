#!/usr/bin/env bash
# The built game's command line from the outside, with no display: --help and --version answer
# on standard output with status 0, an unknown option is refused with one line and status 2,
# and without a display, with one that does not open, or with a platform Qt cannot start, the
# game ends with one line and status 1, writes no save and leaves no core. A data folder in the
# way ends it the same way.
#
# Usage: command_line_test.sh BRENVIK VERSION
set -uo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BRENVIK VERSION" >&2
  exit 2
fi
brenvik=$1
version=$2

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/cwd" "$work/home"
# Nothing of the caller's desktop reaches the game; each case adds what it needs.
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM XDG_SESSION_TYPE XDG_DATA_HOME
export HOME=$work/home XDG_RUNTIME_DIR=$work LANG=C.UTF-8 LC_ALL=C.UTF-8
ulimit -c unlimited 2>/dev/null || true

# Runs the game in the scratch working directory with extra environment "$@" before the
# arguments (env syntax); sets status, out and err.
run() {
  (cd "$work/cwd" && env "$@" >"$work/out" 2>"$work/err")
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

# Checks that the last run wrote no save and left no core file.
check_nothing_written() {
  [ ! -e "$work/cwd/Brenvik.dat" ] || fail "$1 wrote a save"
  [ -z "$(find "$work/cwd" -name 'core*' -print -quit)" ] || fail "$1 left a core file"
  [ "$status" -lt 128 ] || fail "$1 was killed by signal $((status - 128))"
}

echo "== --help"
for option in --help -h; do
  run "$brenvik" "$option"
  [ "$status" -eq 0 ] || fail "$option: status $status"
  [ -z "$err" ] || fail "$option wrote to standard error: $err"
  for part in "Usage: brenvik" --help --version --data-dir "Left, Right, Up, Down" Space Esc Alt+S \
    Brenvik.dat "$HOME/.local/share/brenvik"; do
    grep -qF -- "$part" <<<"$out" || fail "$option: the usage does not mention '$part'"
  done
  check_nothing_written "$option"
done

echo "== --version"
run "$brenvik" --version
[ "$status" -eq 0 ] || fail "--version: status $status"
[ "$out" = "brenvik $version" ] || fail "--version printed '$out', expected 'brenvik $version'"
[ -z "$err" ] || fail "--version wrote to standard error: $err"

echo "== unknown option"
for option in --bogus -q; do
  run "$brenvik" "$option"
  [ "$status" -eq 2 ] || fail "$option: status $status, expected 2"
  [ -z "$out" ] || fail "$option wrote to standard output: $out"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$option: not one line on standard error: $err"
  grep -qF -- "'$option'" <<<"$err" || fail "$option: the line does not name it: $err"
  grep -qF -- "--help" <<<"$err" || fail "$option: the line gives no hint of --help: $err"
  check_nothing_written "$option"
done

# Runs a case of the form "SETTINGS|ARGUMENTS" (environment assignments, then the game's
# arguments, each a blank-separated list) with --data-dir, then checks that it ended with status
# 1 and one line on standard error that starts with $2, and wrote nothing.
check_one_line_ending() {
  local settings=${1%%|*} arguments=${1#*|}
  # shellcheck disable=SC2086 # both are lists
  run $settings "$brenvik" $arguments --data-dir
  [ "$status" -eq 1 ] || fail "$1: status $status, expected 1"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$1: not one line on standard error: $err"
  [[ "$err" == "$2"* ]] || fail "$1: the line is '$err', expected '$2...'"
  check_nothing_written "$1"
}

echo "== no display"
for case in "DISPLAY=|" "DISPLAY=:59999|" "XDG_SESSION_TYPE=wayland|" \
  "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-87|" "QT_QPA_PLATFORM=xcb DISPLAY=:59999|" \
  "WAYLAND_DISPLAY=wayland-87|"; do
  check_one_line_ending "$case" "brenvik: cannot open the display"
  [ ! -e "$HOME/.local" ] || fail "$case: the data folder was made without a display"
done
# Qt's -display takes its value along, and the line says which server did not answer.
check_one_line_ending "|-display :59999" "brenvik: cannot open the display (X11: -display :59999)"

echo "== a platform Qt cannot start"
# No display check can know these; Qt's own fatal message would abort the game with a core.
for case in "QT_QPA_PLATFORM=bogus|" "|-platform bogus" "QT_QPA_PLATFORM=offscreen|-platform bogus"; do
  check_one_line_ending "$case" "brenvik: cannot open the display (platform bogus)"
done

echo "== the player's languages"
# The first language of the player's list that the game ships speaks, whatever the locale's
# own name: Japanese first, then German, is German. The Japanese locale is the test's own,
# built into a private folder, since a machine may have generated none: without it the C
# library falls back to the plain C locale, about which Qt 6.8 warns on standard error.
mkdir -p "$work/locales"
localedef -i ja_JP -f UTF-8 "$work/locales/ja_JP.UTF-8" >/dev/null 2>&1 ||
  [ -f "$work/locales/ja_JP.UTF-8/LC_CTYPE" ] || fail "localedef could not build ja_JP.UTF-8"
export LOCPATH=$work/locales
run -u LC_ALL LANG=ja_JP.UTF-8 LANGUAGE=ja:de "$brenvik" --help
[ "$status" -eq 0 ] || fail "LANGUAGE=ja:de --help: status $status"
grep -qF "Aufruf: brenvik" <<<"$out" || fail "LANGUAGE=ja:de: the usage is not German: $out"
run -u LC_ALL LANG=ja_JP.UTF-8 LANGUAGE=ja:de DISPLAY= "$brenvik"
[ "$err" = "brenvik: die Anzeige lässt sich nicht öffnen (X11: DISPLAY ist nicht gesetzt)" ] ||
  fail "LANGUAGE=ja:de without a display: the line is '$err'"
# A language the game does not ship stays English.
run -u LC_ALL LANG=ja_JP.UTF-8 LANGUAGE=ja "$brenvik" --help
grep -qF "Usage: brenvik" <<<"$out" || fail "LANGUAGE=ja: the usage is not English: $out"
unset LOCPATH

echo "== a data folder that cannot be made"
printf 'in the way\n' >"$work/data"
run QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$work/data" "$brenvik" --data-dir
[ "$status" -eq 1 ] || fail "data folder in the way: status $status, expected 1"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "data folder in the way: not one line: $err"
grep -qF "$work/data/brenvik" <<<"$err" || fail "data folder in the way: the line is '$err'"
check_nothing_written "data folder in the way"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all command line checks passed"
