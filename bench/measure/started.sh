# shellcheck shell=bash
# What the measurement scripts share: a free X display, and the end of what they started.

# The first X display number from 90 on that nothing holds: no lock, no socket file, and nobody
# listening on its abstract socket, where X clients look first (a server started in another
# root has no files in this /tmp and is reached all the same).
free_x_display() {
  local n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] ||
    grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix; do
    n=$((n + 1))
  done
  echo "$n"
}

# Ends the processes given, the last started first, and waits for each.
stop_started() {
  local pid
  while [ $# -gt 0 ]; do
    pid=${!#}
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    set -- "${@:1:$#-1}"
  done
}
