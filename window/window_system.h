// What the window system leaves to the program: where the window goes, and its states.
#pragma once

class QWidget;

namespace brenvik {

// Under Wayland, keeps the GPU driver out of a program that paints with the raster engine
// alone: chooses the game's own client buffer integration (shared memory only) for Qt's
// Wayland platform, so that Qt draws its title bar without initialising EGL. Leaves an
// integration the user chose in the environment, and does nothing where the integration was
// not built or cannot be found, or Qt is not the version it was built against. Called before
// the QApplication exists, while no other thread reads the environment.
void PaintWithSharedMemoryOnly();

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
