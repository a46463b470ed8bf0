// What the window system leaves to the program: where the window goes, and its states.
#pragma once

class QWidget;

namespace brenvik {

// True where the window system places windows itself and ignores the program's moves, as a
// Wayland compositor does; the window then neither centres itself nor waits for its frame to
// centre by.
bool WindowSystemPlacesWindows();

// A state that arrives this soon after the window is shown was not asked for by anyone: it is
// the compositor's own rule (a kiosk compositor shows every window full screen) and it stays;
// showing the window anew would only bring it back, again and again.
constexpr int ImposedStateWithinMs = 500;

// Keeps a fixed-size window out of the maximised and full-screen states, which it cannot fill:
// a change into either, asked by a title bar the window system or the toolkit draws, is turned
// back at once, and the window is shown anew. Minimising is left alone. Takes effect from the
// window's first show.
void KeepWindowNormal(QWidget& window);

}  // namespace brenvik
