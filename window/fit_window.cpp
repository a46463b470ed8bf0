// Fitting the board to the puzzle and the window to the board and the panel.
#include <QFrame>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <algorithm>

#include "window/board_view.h"
#include "window/form1.h"

namespace brenvik {

// Sizes are worked in layout units, except the board's interior, which is in pixels. Frames are
// measured, not assumed: whatever the board's frame and the window's border add stays added.
void Form1::FitWindow() {
  const int rows = RowsShown(State);

  const QRect interior = Pict->contentsRect();
  const int pictFrameX = Pict->width() * TwipsX - interior.width() * TwipsX;
  const int pictFrameY = Pict->height() * TwipsY - interior.height() * TwipsY;
  const int pictWidth = State.BoardWidth * CellSize * TwipsX + pictFrameX;
  const int pictHeight = rows * CellSize * TwipsY + pictFrameY;
  Pict->resize(PixelsX(pictWidth), PixelsY(pictHeight));

  // The board stands at the top, so its outer height is also where it ends; the panel sets
  // the height whenever it is the taller of the two.
  int height = Pict->height() * TwipsY;
  const int panelHeight = FrMain->height() * TwipsY;
  if (height < panelHeight) {
    height = panelHeight;
  }

  // The help, while it is open inside the window, stands right of the board, as high as the
  // window and at least as high as it asks.
  const bool helpBeside = helpBeside_ != nullptr && helpBeside_->isVisible();
  int helpWidth = 0;
  if (helpBeside) {
    helpWidth = helpBeside_->minimumWidth() * TwipsX;
    height = std::max(height, helpBeside_->minimumHeight() * TwipsY);
  }

  const QSize border = frameGeometry().size() - size();
  const int windowWidth =
      Pict->x() * TwipsX + Pict->width() * TwipsX + helpWidth + border.width() * TwipsX;
  const int windowHeight = height + border.height() * TwipsY;
  // Qt sets a window's interior, so the border measured above comes off again.
  setFixedSize(PixelsX(windowWidth) - border.width(), PixelsY(windowHeight) - border.height());
  if (helpBeside) {
    helpBeside_->setGeometry(Pict->geometry().right() + 1, 0, PixelsX(helpWidth), this->height());
  }
}

}  // namespace brenvik
