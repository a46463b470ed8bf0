// Activation with a launch token: Wayland's through the toolkit, X11's with the launch's time.
#include "platform/activation.h"

#include <QDialog>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#ifdef BRENVIK_HAS_XCB
#include <xcb/xcb.h>
#endif

namespace brenvik {

namespace {

#ifdef BRENVIK_HAS_XCB

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Own(Reply* reply) {
  return ReplyPtr<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const auto reply = Own(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The user time and an activation request stamped with the launch's time, on Qt's own
// connection so that they come after everything the toolkit sent for the window. The time goes
// where the window manager reads it: the window Qt names in _NET_WM_USER_TIME_WINDOW, if any.
bool ActivateWithTime(QWidget& target, std::uint32_t time) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) {
    return false;
  }
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(target.winId());
  const xcb_atom_t userTime = Atom(connection, "_NET_WM_USER_TIME");
  const xcb_atom_t userTimeWindow = Atom(connection, "_NET_WM_USER_TIME_WINDOW");
  const xcb_atom_t activeWindow = Atom(connection, "_NET_ACTIVE_WINDOW");
  const auto tree = Own(xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
  if (!tree || userTime == XCB_ATOM_NONE || activeWindow == XCB_ATOM_NONE) {
    return false;
  }
  xcb_window_t timeWindow = id;
  if (userTimeWindow != XCB_ATOM_NONE) {
    const auto reply = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, userTimeWindow, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (reply && xcb_get_property_value_length(reply.get()) == 4) {
      timeWindow = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    }
  }
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, timeWindow, userTime, XCB_ATOM_CARDINAL,
                      32, 1, &time);
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = activeWindow;
  // Source 1: a program's own request, stamped with the launch's time.
  message.data.data32[0] = 1;
  message.data.data32[1] = time;
  message.data.data32[2] = XCB_WINDOW_NONE;
  xcb_send_event(connection, 0, tree->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  // A round trip: the request has reached the server, and the window manager, before the game
  // answers the start that asked, which then ends its launch.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  return true;
}

// The root window of the screen DISPLAY names (":0.1" is screen 1), where the desktop listens
// for startup notification.
xcb_window_t DefaultRoot(xcb_connection_t* connection) {
  int screen = 0;
  if (const char* display = std::getenv("DISPLAY")) {
    const std::string_view name(display);
    const std::size_t colon = name.rfind(':');
    const std::size_t dot = name.find('.', colon == std::string_view::npos ? 0 : colon);
    if (dot != std::string_view::npos) {
      screen = std::atoi(display + dot + 1);
    }
  }
  xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screen && roots.rem > 1; ++i) {
    xcb_screen_next(&roots);
  }
  return roots.data != nullptr ? roots.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A message of the startup notification protocol: 20 bytes a client message to the root window,
// the first typed _NET_STARTUP_INFO_BEGIN, the rest _NET_STARTUP_INFO, up to and with its NUL.
// Each carries a window of the sender's own, by which the desktop keeps one sender's pieces
// apart from another's.
bool SendStartupMessage(xcb_connection_t* connection, const std::string& text) {
  const xcb_atom_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
  const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
  const xcb_window_t root = DefaultRoot(connection);
  if (begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE || root == XCB_WINDOW_NONE) {
    return false;
  }
  const xcb_window_t sender = xcb_generate_id(connection);
  const std::uint32_t overrideRedirect = 1;
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, sender, root, -100, -100, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT,
                    &overrideRedirect);
  const std::size_t length = text.size() + 1;
  for (std::size_t sent = 0; sent < length; sent += 20) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 8;
    message.window = sender;
    message.type = sent == 0 ? begin : more;
    std::memcpy(message.data.data8, text.c_str() + sent, std::min<std::size_t>(20, length - sent));
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                   reinterpret_cast<const char*>(&message));
  }
  xcb_destroy_window(connection, sender);
  // Delivered before this start ends and its connection goes.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  return true;
}

#else

bool ActivateWithTime(QWidget&, std::uint32_t) {
  return false;
}

#endif

}  // namespace

std::optional<std::uint32_t> StartupIdTime(std::string_view startupId) {
  const std::size_t at = startupId.rfind("_TIME");
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view digits = startupId.substr(at + 5);
  if (digits.empty() || digits.size() > 10) {
    return std::nullopt;
  }
  std::uint64_t time = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    time = time * 10 + static_cast<std::uint64_t>(c - '0');
  }
  // X11 times are 32 bits; 0 means "now" (CurrentTime), which proves nothing.
  if (time == 0 || time > 0xffffffffu) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(time);
}

void BringWindowForward(QWidget& window, const std::string& activationToken,
                        const std::string& startupId) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  QWidget* target = &window;
  for (QDialog* dialog : window.findChildren<QDialog*>()) {
    if (dialog->isVisible()) {
      dialog->raise();
      target = dialog;
    }
  }
  const QString platform = QGuiApplication::platformName();
  if (platform.startsWith(QLatin1String("wayland"))) {
    const std::string& token = activationToken.empty() ? startupId : activationToken;
    if (!token.empty()) {
      // Qt's Wayland client takes the token from here as the window asks to be activated, and
      // removes it; it is removed here too, where a version of Qt would leave it.
      qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
    }
    target->activateWindow();
    qunsetenv("XDG_ACTIVATION_TOKEN");
    return;
  }
  if (platform == QLatin1String("xcb")) {
    if (const std::optional<std::uint32_t> time = StartupIdTime(startupId);
        time && ActivateWithTime(*target, *time)) {
      // Qt's own request would carry the time of the game's last event, older than the
      // launch, and could undo it.
      return;
    }
  }
  target->activateWindow();
}

std::string StartupRemoveMessage(std::string_view startupId) {
  const bool quoted = startupId.find_first_of(" \"\\") != std::string_view::npos;
  std::string message = "remove: ID=";
  if (quoted) {
    message += '"';
  }
  for (const char c : startupId) {
    if (quoted && (c == '"' || c == '\\')) {
      message += '\\';
    }
    message += c;
  }
  if (quoted) {
    message += '"';
  }
  return message;
}

void CompleteStartup(const std::string& startupId) {
  if (startupId.empty() || QGuiApplication::platformName() != QLatin1String("xcb")) {
    return;
  }
#ifdef BRENVIK_HAS_XCB
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 != nullptr && x11->connection() != nullptr) {
    SendStartupMessage(x11->connection(), StartupRemoveMessage(startupId));
  }
#endif
}

}  // namespace brenvik
