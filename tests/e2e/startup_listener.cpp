// Prints the startup notification messages sent to the X display's root window, one a line, as
// a desktop reads them ("remove: ID=..."): first "listening", once every later message will be
// heard. Runs until killed.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

}  // namespace

int main() {
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection) != 0) {
    std::fputs("startup_listener: cannot open the display\n", stderr);
    return 1;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber && screens.rem > 1; ++i) {
    xcb_screen_next(&screens);
  }
  const xcb_window_t root = screens.data->root;
  const xcb_atom_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
  const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
  // The messages go to the root window for whoever listens to its property changes.
  const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  if (xcb_generic_error_t* error = xcb_request_check(
          connection,
          xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
    std::fprintf(stderr, "startup_listener: cannot listen on the root window (%d)\n",
                 error->error_code);
    std::free(error);
    return 1;
  }
  std::puts("listening");
  std::fflush(stdout);
  // A message comes in pieces of 20 bytes, each naming the sender's window, up to its NUL.
  std::map<xcb_window_t, std::string> pending;
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
    if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->format == 8 &&
        (message->type == begin || message->type == more)) {
      std::string& text = pending[message->window];
      if (message->type == begin) {
        text.clear();
      }
      const auto* bytes = reinterpret_cast<const char*>(message->data.data8);
      const std::size_t length = strnlen(bytes, 20);
      text.append(bytes, length);
      if (length < 20) {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
        pending.erase(message->window);
      }
    }
    std::free(event);
  }
  xcb_disconnect(connection);
  return 0;
}
