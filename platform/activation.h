// Bringing the game's window forward for another start of it, with that start's launch token,
// where the desktop lets a program raise its own window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace brenvik {

// The launch's time that an X11 startup notification id carries ("..._TIME<n>"), which
// focus-stealing prevention compares with the user's last input.
std::optional<std::uint32_t> StartupIdTime(std::string_view startupId);

// Shows window (or the dialog of its that is open), takes it out of the minimised state,
// raises it and asks for the focus. Under Wayland the request carries the activation token
// (activationToken, else startupId, where GNOME puts its token): Qt sends the one it finds in
// XDG_ACTIVATION_TOKEN when the window asks to be activated. Under X11 the request carries the
// startup id's time, sent as the window's user time and with _NET_ACTIVE_WINDOW. Without
// either, the request goes as the toolkit sends it, and the desktop may only mark the window
// as wanting attention.
void BringWindowForward(QWidget& window, const std::string& activationToken,
                        const std::string& startupId);

// The startup notification message that ends the launch startupId: "remove: ID=...", the id
// quoted where it holds a blank, a quote or a backslash.
std::string StartupRemoveMessage(std::string_view startupId);

// Ends the desktop's launch feedback (its busy cursor, a launching entry) for a start that shows
// no window of its own and hands its startup id to the running game: under X11 the "remove"
// message on the root window, as Qt sends it when a program's first window shows. Under Wayland
// nothing: the token is used up by the activation it is handed to.
void CompleteStartup(const std::string& startupId);

}  // namespace brenvik
