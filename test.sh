#!/usr/bin/env bash
# Builds and runs every test, headless: the sources' formatting and the shell scripts first, then
# a plain build, then one with AddressSanitizer and UndefinedBehaviorSanitizer that also runs the
# save file fuzzer. The tests bring their own fonts, language, home and sessions (see
# tests/support/environment.cmake.in); here they also get a temporary folder of their own, which
# must be empty again at the end, as the machine's must be as it was.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/setup.sh
source "$root/scripts/setup.sh"

# leftovers <folder> [depth]: prints what is in folder (down to depth levels), but for the two
# folders of the X servers' and the session managers' sockets, which only count when something
# is left in them.
leftovers() {
  local depth=${2:-1000}
  find "$1" -mindepth 1 -maxdepth "$depth" \( -path "$1/.X11-unix" -o -path "$1/.ICE-unix" \) \
    -prune -o -print
  find "$1/.X11-unix" "$1/.ICE-unix" -mindepth 1 -maxdepth 1 -print 2>/dev/null || true
}

# Whether a mount namespace of its own can show the tests a /tmp of their own: as root, where
# the system lets a process have one, and for a checkout that is not itself below /tmp.
# shellcheck disable=SC2016 # the inner shell expands it
private_tmp_possible() {
  case $root/ in /tmp/*) return 1 ;; esac
  [ "$(id -u)" -eq 0 ] && command -v unshare >/dev/null 2>&1 &&
    unshare --mount -- sh -c 'mount --bind "$1" /tmp' sh "$1" >/dev/null 2>&1
}

if [ "${1:-}" != --inside ]; then
  install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
  # The desktop suite runs where its desktops are the ones it starts headless; elsewhere it is
  # not registered, and configuring the build says why.
  case $(debian_release) in
    bookworm | trixie)
      install_missing "${DESKTOP_PACKAGES[@]}" "${GNOME_DESKTOP_PACKAGES[@]}" "${KDE_DESKTOP_PACKAGES[@]}"
      ;;
  esac
  # Open to every user, as /tmp is: some tests work there as another user.
  scratch=$(mktemp -d)
  chmod 1777 "$scratch"
  trap 'rm -rf "$scratch"' EXIT
  mkdir -m 1777 "$scratch/.X11-unix" "$scratch/.ICE-unix"
  status=0
  if private_tmp_possible "$scratch"; then
    echo "== the tests' /tmp: a folder of their own, in a mount namespace"
    # The tests' /tmp is the scratch folder, so whatever a program leaves there, whether it
    # follows TMPDIR or writes to /tmp by name, is seen below, and the machine's /tmp is left
    # as it was; a socket named in /tmp is still found by the program that looks for it there.
    # shellcheck disable=SC2016 # the inner shell expands it
    unshare --mount -- bash -c 'mount --bind "$1" /tmp && shift && exec "$@"' bash "$scratch" \
      env TMPDIR=/tmp bash "$0" --inside || status=$?
  else
    # Without one, the tests' TMPDIR is the scratch folder, and the machine's /tmp is compared
    # before and after for what a program wrote to /tmp by name. Only what the running user
    # owns can be the tests': another user's programs go on writing there meanwhile.
    echo "== the tests' TMPDIR: a folder of their own; /tmp compared before and after"
    mine() { leftovers /tmp 1 | while IFS= read -r path; do [ -O "$path" ] && echo "$path"; done | LC_ALL=C sort; }
    before=$(mine)
    TMPDIR=$scratch bash "$0" --inside || status=$?
    added=$(comm -13 <(echo "$before") <(mine))
    if [ -n "$added" ]; then
      echo "test.sh: the tests, or another program of yours meanwhile, left in /tmp:" >&2
      echo "$added" >&2
      status=1
    fi
  fi
  left=$(leftovers "$scratch")
  if [ -n "$left" ]; then
    echo "test.sh: the tests left in their temporary folder $scratch:" >&2
    echo "$left" >&2
    status=1
  fi
  exit "$status"
fi

# The sources: every C++ file as .clang-format has it, and every shell script without a
# finding of shellcheck.
sources() {
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" ls-files -- "$@"
  else
    local pattern
    for pattern in "$@"; do
      (cd "$root" && find . \( -path './build*' -o -path ./.git \) -prune -o -type f \
        -name "$pattern" -print) |
        sed 's|^\./||'
    done
  fi
}
# The sources read the same to the clang-format of Debian 12, 13 and 14 (14, 19 and 21): where
# they differ (the space in "struct stat info {};", in a pointer to member's declarator, a
# lambda as the last argument), the code is written the one way that all of them keep. A shell
# script is one named *.sh or starting with a shell's #! line.
echo "== formatting and shell scripts"
mapfile -t cpp_files < <(sources '*.cpp' '*.h' '*.c')
(cd "$root" && clang-format --dry-run --Werror "${cpp_files[@]}")
shell_files=()
while IFS= read -r file; do
  if [[ $file == *.sh ]] || head -n 1 "$root/$file" | grep -qE '^#!(/usr)?/bin/(env )?(ba)?sh'; then
    shell_files+=("$file")
  fi
done < <(sources '*')
(cd "$root" && shellcheck -x "${shell_files[@]}")

# run_tests <build folder>: every test of the build; a test that skips (a tool or a library
# missing) fails the run too, since on Debian 12 and 13 every one of them can run.
run_tests() {
  local log
  log=$(mktemp)
  local status=0
  ctest --test-dir "$1" -j "$(build_jobs)" --output-on-failure | tee "$log" || status=$?
  if grep -q '^The following tests did not run:' "$log"; then
    echo "test.sh: tests were skipped in $1:" >&2
    sed -n '/^The following tests did not run:/,/^$/p' "$log" >&2
    status=1
  fi
  rm -f "$log"
  return "$status"
}

echo "== plain build"
cmake -S "$root" -B "$root/build/plain" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/plain" -j "$(build_jobs)"
run_tests "$root/build/plain"

echo "== sanitizer build"
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug \
  -DBRENVIK_SANITIZE=ON -DBRENVIK_FUZZ=ON -DBRENVIK_BENCH=OFF >/dev/null
cmake --build "$root/build/sanitize" -j "$(build_jobs)"
run_tests "$root/build/sanitize"
