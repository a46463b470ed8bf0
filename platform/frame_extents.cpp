// Asking the X11 window manager for a window's frame before the window is mapped.
#include "platform/frame_extents.h"

#include <QGuiApplication>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <thread>

#ifdef BRENVIK_HAS_XCB
#include <xcb/xcb.h>
#endif

namespace brenvik {

#ifdef BRENVIK_HAS_XCB

namespace {

// openbox answers within a millisecond or two; past this the window is mapped without it.
constexpr auto AnswerWait = std::chrono::milliseconds(100);
constexpr auto PollInterval = std::chrono::microseconds(250);

// Replies from xcb are allocated with malloc, so std::free has to release them rather than delete.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Own(Reply* reply) {
  return ReplyPtr<Reply>(reply, &std::free);
}

// Blocks until the server answers. A failed request yields XCB_ATOM_NONE, so callers test one
// value and never see a null reply.
xcb_atom_t Atom(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
  const auto reply = Own(xcb_intern_atom_reply(connection, cookie, nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Looks for the request in the list of atoms on the root window. The limit of 1024 counts 32-bit
// units, so up to 1024 atoms are read.
bool Offered(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t supported,
             xcb_atom_t request) {
  const auto reply = Own(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 1024),
      nullptr));
  // A property that is not set comes back as a valid reply with type none and format 0, so a
  // non-null reply alone does not permit the cast below.
  if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM) {
    return false;
  }
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes and an atom takes four: 40 bytes are 10 atoms.
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int i = 0; i < count; ++i) {
    if (atoms[i] == request) {
      return true;
    }
  }
  return false;
}

// The window's _NET_FRAME_EXTENTS (left, right, top, bottom), once the window manager has set it.
std::optional<QMargins> Extents(xcb_connection_t* connection, xcb_window_t window,
                                xcb_atom_t extents) {
  const auto reply = Own(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
      nullptr));
  // Exactly four 32-bit values, 16 bytes, or nothing: the indexing below relies on it.
  if (!reply || reply->format != 32 || reply->type != XCB_ATOM_CARDINAL ||
      xcb_get_property_value_length(reply.get()) != 16) {
    return std::nullopt;
  }
  const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // QMargins takes left, top, right, bottom, so the middle two values swap: 1, 1, 24, 4 becomes
  // QMargins(1, 24, 1, 4).
  return QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]),
                  static_cast<int>(value[1]), static_cast<int>(value[3]));
}

}  // namespace

std::optional<QMargins> FrameBeforeMapping(QWidget& window) {
  // The offscreen platform offers the same interface, without an X connection of its own.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || QGuiApplication::platformName() != QLatin1String("xcb") ||
      !window.isWindow()) {
    return std::nullopt;
  }
  xcb_connection_t* connection = x11->connection();
  if (connection == nullptr) {
    return std::nullopt;
  }
  // winId() creates the native window if there is none yet, which gives the requests below an id
  // to name before anything is mapped.
  const auto id = static_cast<xcb_window_t>(window.winId());

  // All four requests go out before the first reply is awaited, so they share one round trip
  // instead of taking four.
  const auto requestCookie = xcb_intern_atom(connection, 0, 26, "_NET_REQUEST_FRAME_EXTENTS");
  const auto extentsCookie = xcb_intern_atom(connection, 0, 18, "_NET_FRAME_EXTENTS");
  const auto supportedCookie = xcb_intern_atom(connection, 0, 14, "_NET_SUPPORTED");
  const auto treeCookie = xcb_query_tree(connection, id);
  const xcb_atom_t request = Atom(connection, requestCookie);
  const xcb_atom_t extents = Atom(connection, extentsCookie);
  const xcb_atom_t supported = Atom(connection, supportedCookie);
  const auto tree = Own(xcb_query_tree_reply(connection, treeCookie, nullptr));
  // Checking the offer first spares the full wait under a window manager that would never answer.
  if (!tree || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE ||
      !Offered(connection, tree->root, supported, request)) {
    return std::nullopt;
  }

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  // Xlib and xcb both send the 32-byte event as it lies in memory.
  xcb_send_event(connection, 0, tree->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);

  const auto deadline = std::chrono::steady_clock::now() + AnswerWait;
  while (true) {
    // The answer arrives as a property on the window, so it is polled here and no event is taken
    // from Qt's queue.
    if (const std::optional<QMargins> native = Extents(connection, id, extents)) {
      // The property counts native pixels, Qt's geometry device-independent ones: at a ratio of 2,
      // a 48 pixel title bar becomes 24.
      const qreal ratio = window.devicePixelRatioF();
      return QMargins(qRound(native->left() / ratio), qRound(native->top() / ratio),
                      qRound(native->right() / ratio), qRound(native->bottom() / ratio));
    }
    // Tested after the read, so the property is read at least once, and once more after the last
    // sleep.
    if (std::chrono::steady_clock::now() >= deadline) {
      return std::nullopt;
    }
    std::this_thread::sleep_for(PollInterval);
  }
}

#else

std::optional<QMargins> FrameBeforeMapping(QWidget&) {
  return std::nullopt;
}

#endif

}  // namespace brenvik
