// Where the windows open: the game centred on its screen, frame included, and the help beside
// it, wherever the program places windows.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace brenvik {

// Centres the top level window on its screen's work area now, by its interior, and keeps it
// centred in its frame as it is shown (a window taller or wider than the work area keeps its
// title bar and its left edge on it): at the first show where the window manager tells its frame in
// advance, else once more as soon as it has been framed. Only positions change, never sizes.
// Nothing where the window system places windows itself.
void CentreOnScreen(QWidget& window);

// A window beside another, in frame rectangles.
struct BesidePlace {
  // Where the window's frame goes.
  QRect Window;
  // How far the other window moves across (negative: to the left) to leave the window its room.
  int AnchorShift = 0;
};

// Places a window of the preferred size beside anchor, gap pixels apart, within room (the
// screen's work area): on the side with more room, its top level with the anchor's, narrowed
// down to minimumWidth where that side is short of room, and, only where even that is too wide,
// with the anchor moved across as far as it takes and the other side allows. On a screen too
// small for both side by side the window still stays within room.
BesidePlace PlaceBeside(const QRect& anchor, const QSize& preferred, int minimumWidth,
                        const QRect& room, int gap);

// Keeps window, a top level window of its own, beside anchor where the program places windows:
// placed by PlaceBeside as it is shown (the anchor moved too where it must), and placed again
// whenever the anchor, moved or grown, comes to overlap it; then the anchor stays where it is.
// Nothing where the window system places windows itself.
void KeepBeside(QWidget& window, QWidget& anchor, int minimumWidth);

}  // namespace brenvik
