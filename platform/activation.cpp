// Activation with a launch token: Wayland's through the toolkit, X11's with the launch's time.
#include "platform/activation.h"

#include <QDialog>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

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
  xcb_flush(connection);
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

}  // namespace brenvik
