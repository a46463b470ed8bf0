/* Preloaded into gnome-shell: its Xwayland takes the display number in SHIM_XWAYLAND_DISPLAY
 * (and the next one for its private display) instead of counting up from :0, through the
 * override mutter exports for its own tests. */
#include <stdlib.h>

void meta_xwayland_override_display_number(int number);

__attribute__((constructor)) static void OverrideDisplay(void) {
  const char* number = getenv("SHIM_XWAYLAND_DISPLAY");
  if (number != NULL && *number != '\0') {
    meta_xwayland_override_display_number(atoi(number));
  }
}
