# shellcheck shell=bash disable=SC2034
# Sourced by run.sh and test.sh: installs the Debian packages that are missing, quietly when
# everything is already there.

# Building the game and its tests; the X11 connection's headers let the window learn its frame
# before it is mapped, Qt's Wayland client library takes the game's own buffer integration, and
# Qt's translation tools (lupdate, lrelease and their CMake commands) compile the translations
# into the game.
BUILD_PACKAGES=(cmake make g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev
  libbenchmark-dev qt6-base-dev libqt6widgets6 libqt6waylandclient6 pkg-config libxcb1-dev
  fontconfig fonts-dejavu-core qt6-l10n-tools qt6-tools-dev)
# Running the real-window tests (with a small session manager built on libSM, and under weston
# with an input plugin built on libweston), looking at the game as a screen reader does, and
# checking the installable package; the locales' sources, to check the save file under
# other languages.
TEST_PACKAGES=(xvfb xauth openbox xdotool wmctrl x11-utils imagemagick pkg-config libsm-dev
  dbus-daemon dbus-bin at-spi2-core python3 python3-dbus
  desktop-file-utils appstream dpkg-dev file lintian
  weston qt6-wayland libweston-10-dev locales)

install_missing() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Missing packages: ${missing[*]}; install them as root (sudo is not available)." >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}

build_jobs() { nproc 2>/dev/null || echo 2; }
