# shellcheck shell=bash disable=SC2034
# Sourced by run.sh and test.sh: installs the Debian packages that are missing, quietly when
# everything is already there.

# Each entry is a package, or alternatives "a|b" of which the first that this release of Debian
# has is installed (Debian 12 and 13 name some packages differently); an entry is satisfied when
# any of its alternatives is installed.

# Building the game and its tests; the X11 connection's headers let the window learn its frame
# before it is mapped, Qt's Wayland client library takes the game's own buffer integration, and
# Qt's translation tools (lupdate, lrelease and their CMake commands) compile the translations
# into the game. clang's sanitizer and fuzzer runtime comes with the release's own clang.
BUILD_PACKAGES=(cmake make g++ clang libclang-rt-dev libgtest-dev libgmock-dev
  libbenchmark-dev qt6-base-dev libqt6widgets6 libqt6waylandclient6 pkg-config libxcb1-dev
  fontconfig fonts-dejavu-core qt6-l10n-tools qt6-tools-dev)
# Running the real-window tests (with a small session manager built on libSM, and under weston
# with an input plugin built on libweston: weston 10's headers on Debian 12, weston 14's and 16's,
# which come with the compositor's own, on 13 and 14), looking at the game as a screen reader does, and
# checking the installable package; the locales' sources, to check the save file under
# other languages, and the C library's own translations, for its reasons in the game's lines;
# LLVM's symbolizer, which gives the sanitizers' reports the function names that their
# suppressions match; the faces of the desktops' fonts that the window is tested with, and
# qt6ct, through which CI also runs the tests as on a desktop that chose its font; the checks
# of the sources' formatting and of the shell scripts.
TEST_PACKAGES=(xvfb xauth openbox xdotool wmctrl x11-utils imagemagick pkg-config libsm-dev
  dbus-daemon dbus-bin at-spi2-core python3 python3-dbus
  desktop-file-utils appstream dpkg-dev file lintian
  weston qt6-wayland 'libweston-10-dev|weston-dev' locales libc-l10n llvm
  fonts-noto-core fonts-cantarell qt6ct clang-format shellcheck)

# The desktop suite (tests/desktop), which starts GNOME Shell 43 and KWin 5.27 headless on Debian
# 12 and GNOME Shell 48 and KWin 6.3 on Debian 13: what both desktops need, Xwayland, the
# settings portal, the system Python's GObject, image and array modules that take the
# screenshots and read them, and GTK 3 for the launcher window that asks the desktop for launch
# tokens; GNOME's compositor and shell with the portal's GNOME and GTK parts as the desktop
# installs them; KDE's compositor with the portal's KDE part, KDE's colour schemes and the tool
# that applies one, Breeze's frame, and the fake-input protocol for KWin 5's keys (KWin 6's come
# through Xvfb and xdotool, which the tests install).
DESKTOP_PACKAGES=(xwayland dbus-bin dbus-x11 xdg-desktop-portal python3-gi gir1.2-gtk-3.0
  python3-pil python3-numpy x11-utils fonts-dejavu-core)
GNOME_DESKTOP_PACKAGES=(mutter gnome-shell gsettings-desktop-schemas libglib2.0-bin
  xdg-desktop-portal-gnome xdg-desktop-portal-gtk)
KDE_DESKTOP_PACKAGES=(kwin-wayland breeze plasma-workspace xdg-desktop-portal-kde
  plasma-wayland-protocols libwayland-dev)

# The Debian release's code name ("bookworm" for 12).
debian_release() {
  local VERSION_CODENAME=
  # shellcheck source=/dev/null
  [ -r /etc/os-release ] && . /etc/os-release
  echo "$VERSION_CODENAME"
}

installed() {
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]
}

# Whether the package lists know a package that could be installed.
available() {
  local policy
  policy=$(apt-cache policy "$1" 2>/dev/null) || return 1
  [[ "$policy" =~ Candidate:\ [^\(] ]]
}

install_missing() {
  local missing=() choices=()
  local entry package candidate
  for entry in "$@"; do
    IFS='|' read -r -a choices <<<"$entry"
    for package in "${choices[@]}"; do
      installed "$package" && continue 2
    done
    missing+=("$entry")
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
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 update -qq
  local chosen=()
  for entry in "${missing[@]}"; do
    IFS='|' read -r -a choices <<<"$entry"
    package=${choices[0]}
    for candidate in "${choices[@]}"; do
      if available "$candidate"; then
        package=$candidate
        break
      fi
    done
    chosen+=("$package")
  done
  echo "Installing: ${chosen[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends \
    "${chosen[@]}" >/dev/null
}

build_jobs() { nproc 2>/dev/null || echo 2; }
