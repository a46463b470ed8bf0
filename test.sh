#!/usr/bin/env bash
# Builds and runs every test, headless: a plain build, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer that also runs the save file fuzzer.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/setup.sh
source "$root/scripts/setup.sh"
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

# No display is needed: the window tests draw offscreen, the real-window test brings its own X.
unset DISPLAY WAYLAND_DISPLAY

echo "== plain build"
cmake -S "$root" -B "$root/build/plain" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/plain" -j "$(build_jobs)"
ctest --test-dir "$root/build/plain" -j "$(build_jobs)" --output-on-failure

echo "== sanitizer build"
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug \
  -DBRENVIK_SANITIZE=ON -DBRENVIK_FUZZ=ON -DBRENVIK_BENCH=OFF >/dev/null
cmake --build "$root/build/sanitize" -j "$(build_jobs)"
ctest --test-dir "$root/build/sanitize" -j "$(build_jobs)" --output-on-failure
