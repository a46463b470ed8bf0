/* Presses keys in KWin through its fake-input protocol, which KWin serves only to a program whose
 * desktop file asks for it: each line of standard input is an evdev key code, pressed and
 * released. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input* input;

static void Global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
  (void)data;
  /* Keys came with version 4. */
  if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4) {
    input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
  }
}

static void GlobalRemove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static const struct wl_registry_listener Listener = {Global, GlobalRemove};

int main(void) {
  struct wl_display* display = wl_display_connect(NULL);
  if (display == NULL) {
    fprintf(stderr, "kde_keys: no Wayland display\n");
    return 1;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &Listener, NULL);
  wl_display_roundtrip(display);
  if (input == NULL) {
    fprintf(stderr, "kde_keys: the compositor offers no fake input\n");
    return 1;
  }
  org_kde_kwin_fake_input_authenticate(input, "brenvik desktop suite", "pressing the game's keys");
  wl_display_roundtrip(display);
  char line[64];
  while (fgets(line, sizeof line, stdin) != NULL) {
    const unsigned long code = strtoul(line, NULL, 10);
    org_kde_kwin_fake_input_keyboard_key(input, (uint32_t)code, WL_KEYBOARD_KEY_STATE_PRESSED);
    wl_display_roundtrip(display);
    usleep(20000);
    org_kde_kwin_fake_input_keyboard_key(input, (uint32_t)code, WL_KEYBOARD_KEY_STATE_RELEASED);
    wl_display_roundtrip(display);
  }
  wl_display_disconnect(display);
  return 0;
}
