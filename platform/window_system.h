// What the window system leaves to the program: where the window goes, and its states.
#pragma once

class QWidget;

namespace brenvik {

// True where the window system places windows itself and ignores the program's moves, as a
// Wayland compositor does; the window then neither centres itself nor waits for its frame to
// centre by.
bool WindowSystemPlacesWindows();

// Keeps a fixed-size window out of the maximised and full-screen states, which it cannot fill:
// a change into either that the window system grants after the window has appeared is turned
// back at once (asked to end, and where the compositor needs it the window is shown anew; see
// window_system.cpp). A request the window system does not grant changes nothing, and a state
// it imposes as the window appears (a kiosk shell's full screen) stays. Minimising is left
// alone. Takes effect from the window's first show.
void KeepWindowNormal(QWidget& window);

// Has the title bar that Qt draws itself under Wayland, where the compositor draws none, take
// the application's palette as it is now: Qt 6.4 reads the palette once, when it makes the title
// bar. Nothing elsewhere, and nothing before the window has been shown.
void RepaintOwnTitleBar(QWidget& window);

}  // namespace brenvik
