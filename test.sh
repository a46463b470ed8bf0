#!/usr/bin/env bash
# Builds and runs every test, headless: a plain build, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer that also runs the save file fuzzer.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/setup.sh
source "$root/scripts/setup.sh"
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# The desktop suite runs where its desktops are the ones it starts headless; elsewhere it is not
# registered, and configuring the build says why.
if [ "$(debian_release)" = bookworm ]; then
  install_missing "${DESKTOP_PACKAGES[@]}"
fi

# No display is needed: the window tests draw offscreen, the real-window test brings its own X.
unset DISPLAY WAYLAND_DISPLAY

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
