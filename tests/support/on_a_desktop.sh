#!/usr/bin/env bash
# Runs a command as on the desktop of a user who chose a large font, a dark colour scheme and a
# language of their own, so that a test that leans on the machine or on whoever runs it fails:
# the machine's own fontconfig (with a desktop's fonts installed, "Sans Serif" is Noto Sans),
# a home whose KDE settings (kdeglobals) and qt6ct settings name Noto Sans 14 pt, the desktop
# named KDE's (kde) or Qt told to take qt6ct's platform theme (qt6ct), German as the language,
# a larger font resolution, a session bus of the system's kind and a display of the desktop's.
# The tests bring their own environment (tests/support/environment.cmake.in), so they must
# pass here as anywhere.
#
#   on_a_desktop.sh kde|qt6ct <command> [arguments...]
set -euo pipefail

desktop=${1:-}
case $desktop in kde | qt6ct) ;; *)
  echo "usage: $0 kde|qt6ct <command> [arguments...]" >&2
  exit 2
  ;;
esac
shift

if [ "${BRENVIK_ON_A_DESKTOP:-}" != "$desktop" ]; then
  # A session bus as a desktop session has one: the system's own session configuration.
  BRENVIK_ON_A_DESKTOP=$desktop exec dbus-run-session -- bash "$0" "$desktop" "$@"
fi

# shellcheck source=tests/support/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
start_xvfb || {
  echo "on_a_desktop.sh: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
  exit 1
}

home=$work/home
mkdir -p "$home/.config/qt6ct" "$home/.local/share" "$home/.cache"
mkdir -m 700 "$work/runtime"
cat >"$home/.config/kdeglobals" <<'SETTINGS'
[General]
font=Noto Sans,14,-1,5,50,0,0,0,0,0
fixed=Noto Sans Mono,14,-1,5,50,0,0,0,0,0
menuFont=Noto Sans,14,-1,5,50,0,0,0,0,0
smallestReadableFont=Noto Sans,12,-1,5,50,0,0,0,0,0
toolBarFont=Noto Sans,14,-1,5,50,0,0,0,0,0

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252

[Colors:View]
BackgroundNormal=27,30,32
ForegroundNormal=252,252,252

[Colors:Window]
BackgroundNormal=42,46,50
ForegroundNormal=252,252,252

[KDE]
AnimationDurationFactor=0
SETTINGS
cat >"$home/.config/qt6ct/qt6ct.conf" <<'SETTINGS'
[Appearance]
style=Windows

[Fonts]
fixed="Noto Sans Mono,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
general="Noto Sans,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
SETTINGS

unset FONTCONFIG_FILE FONTCONFIG_PATH LC_ALL
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
  XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$work/runtime XDG_SESSION_TYPE=x11 \
  LANG=de_DE.UTF-8 LANGUAGE=de QT_FONT_DPI=120
if [ "$desktop" = kde ]; then
  export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true \
    DESKTOP_SESSION=plasma
else
  export XDG_CURRENT_DESKTOP=GNOME DESKTOP_SESSION=gnome QT_QPA_PLATFORMTHEME=qt6ct
fi
"$@"
