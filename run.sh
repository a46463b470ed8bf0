#!/usr/bin/env bash
# Builds a release of the game and starts it. The saved game lands in the current directory.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/setup.sh
source "$root/scripts/setup.sh"
install_missing "${BUILD_PACKAGES[@]}"

cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBRENVIK_TESTS=OFF \
  -DBRENVIK_BENCH=OFF >/dev/null
cmake --build "$root/build/release" -j "$(build_jobs)" --target brenvik
exec "$root/build/release/app/brenvik"
