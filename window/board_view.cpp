// Drawing the board, turning presses into switches, and the keyboard cursor.
#include "window/board_view.h"

#include <QColor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <utility>

#include "window/art_files.h"

namespace brenvik {

SpriteStrip::SpriteStrip(const QString& path, QString sharpPath)
    : pixmap_(QPixmap::fromImage(ReadArt(path))), sharpPath_(std::move(sharpPath)) {}

const QPixmap& SpriteStrip::Pixmap(qreal ratio) const {
  if (ratio <= 1.0) {
    return pixmap_;
  }
  if (!sharp_) {
    sharp_.emplace(QPixmap::fromImage(ReadArt(sharpPath_)));
  }
  return sharp_->isNull() ? pixmap_ : *sharp_;
}

void PaintBoard(QPainter& painter, const PuzzleState& state, const SpriteStrip& img) {
  CellCopier cells(painter, img.Pixmap(painter.device()->devicePixelRatioF()), CellSize);
  const bool celebrating = state.Celebration != CelebrationNone;
  for (int shown = 0; shown < RowsShown(state); ++shown) {
    const ShownRow row = RowShown(state, shown);
    // The light show, while it runs, is drawn over its rows.
    const Grid& grid = row.LightShow && celebrating ? state.AnimGrid : GridOf(state, row.Kind);
    const GridRow& values = grid[row.GridRow];
    const int first = row.Kind == RowKind::Switches ? SpriteSwitchOff : SpriteLightOff;
    for (int column = 0; column < state.BoardWidth; ++column) {
      cells.Copy(column, shown, first + values[column]);
    }
  }
}

void PaintCursor(QPainter& painter, int column, int shownRow) {
  const QRect cell(column * CellSize, shownRow * CellSize, CellSize, CellSize);
  const auto ring = [&painter](const QRect& outer, int width, const QColor& colour) {
    painter.fillRect(outer.left(), outer.top(), outer.width(), width, colour);
    painter.fillRect(outer.left(), outer.bottom() - width + 1, outer.width(), width, colour);
    painter.fillRect(outer.left(), outer.top() + width, width, outer.height() - 2 * width, colour);
    painter.fillRect(outer.right() - width + 1, outer.top() + width, width,
                     outer.height() - 2 * width, colour);
  };
  ring(cell, CursorRing, QColor::fromRgb(CursorRgb));
  ring(cell.adjusted(CursorRing, CursorRing, -CursorRing, -CursorRing), CursorInner, Qt::black);
}

BoardView::BoardView(std::shared_ptr<const PuzzleState> state,
                     std::shared_ptr<const SpriteStrip> img, QWidget* parent)
    : QFrame(parent), state_(std::move(state)), img_(std::move(img)) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setFocusPolicy(Qt::StrongFocus);
  // The frame and the cells cover every pixel, so nothing is cleared under them first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::Redraw() {
  // A new shape may have left the cursor beyond the board's last column or row.
  KeepCursorOnBoard();
  // A change of the game changes cells only; the frame stays as it was drawn.
  repaint(contentsRect());
  emit PictureChanged();
}

void BoardView::PressAt(QPointF position) {
  // The board view is as large as the board; should the toolkit grant more, a press beside
  // the cells does nothing, also during a celebration.
  const std::optional<SwitchPosition> cell = HitTest(*state_, position);
  if (cell) {
    PressSwitch(*cell);
  }
}

void BoardView::PressSwitch(SwitchPosition position) {
  PlaceCursorHidden(position);
  emit SwitchPressed(position);
}

bool BoardView::CursorDrawn() const {
  return cursorShown_ && hasFocus();
}

void BoardView::PlaceCursorHidden(SwitchPosition position) {
  const QRect before = CursorCell();
  const bool wasDrawn = CursorDrawn();
  cursor_ = position;
  cursorShown_ = false;
  if (wasDrawn) {
    RepaintCursor(before);
  }
  // Told before the press changes the switch: a reader may already have moved there on its own
  // when it saw the mouse button go down, and then hears the press only as the cell's new text,
  // which follows.
  emit CursorMoved();
}

void BoardView::KeepCursorOnBoard() {
  cursor_.Column = std::min<std::int16_t>(cursor_.Column, state_->BoardWidth - 1);
  cursor_.Row = std::min<std::int16_t>(cursor_.Row, state_->PlayRows - 1);
}

QRect BoardView::CursorCell() const {
  return {contentsRect().topLeft() +
              QPoint(cursor_.Column * CellSize, SwitchRowShown(*state_, cursor_.Row) * CellSize),
          QSize(CellSize, CellSize)};
}

void BoardView::RepaintCursor(const QRect& before) {
  repaint(QRegion(before) + QRegion(CursorCell()));
}

void BoardView::MoveCursor(int columns, int rows) {
  const QRect before = CursorCell();
  const PuzzleState& state = *state_;
  if (!cursorShown_) {
    // The first arrow only shows where the cursor stands.
    cursorShown_ = true;
  } else {
    // Wrapping as the switch patterns do: across the columns in play and the rows in play.
    cursor_.Column =
        static_cast<std::int16_t>((cursor_.Column + columns + state.BoardWidth) % state.BoardWidth);
    cursor_.Row = static_cast<std::int16_t>((cursor_.Row + rows + state.PlayRows) % state.PlayRows);
  }
  RepaintCursor(before);
  emit CursorMoved();
}

void BoardView::keyPressEvent(QKeyEvent* event) {
  // Keypad arrows count as arrows; with any other modifier the key is not the board's.
  if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QFrame::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
      MoveCursor(-1, 0);
      return;
    case Qt::Key_Right:
      MoveCursor(1, 0);
      return;
    case Qt::Key_Up:
      MoveCursor(0, -1);
      return;
    case Qt::Key_Down:
      MoveCursor(0, 1);
      return;
    case Qt::Key_Space:
      // A held key presses once, as a held mouse button does.
      if (!event->isAutoRepeat()) {
        if (!cursorShown_) {
          cursorShown_ = true;
          RepaintCursor(CursorCell());
        }
        emit SwitchPressed(cursor_);
      }
      return;
    default:
      // Enter and Esc go on to the window.
      QFrame::keyPressEvent(event);
      return;
  }
}

void BoardView::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  if (cursorShown_) {
    RepaintCursor(CursorCell());
  }
  emit FocusTaken();
}

void BoardView::focusOutEvent(QFocusEvent* event) {
  QFrame::focusOutEvent(event);
  if (cursorShown_) {
    RepaintCursor(CursorCell());
  }
}

void BoardView::paintEvent(QPaintEvent* event) {
  // The sunken frame costs more to draw than the 200 cells; draw it only when it was uncovered.
  if (!contentsRect().contains(event->rect())) {
    QFrame::paintEvent(event);
  }
  Pict_Paint();
}

void BoardView::Pict_Paint() {
  QPainter painter(this);
  const PuzzleState& state = *state_;
  const QRect interior = contentsRect();
  // The cells cover the interior that the window fitting gives the board; should the toolkit
  // grant more, the rest is cleared, since nothing is cleared under an opaque paint.
  if (interior.size() != QSize(state.BoardWidth * CellSize, RowsShown(state) * CellSize)) {
    painter.fillRect(interior, palette().window());
  }
  painter.translate(interior.topLeft());
  PaintBoard(painter, state, *img_);
  if (CursorDrawn()) {
    PaintCursor(painter, cursor_.Column, SwitchRowShown(state, cursor_.Row));
  }
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  // Mouse positions count from the outer corner, the board from the inside of the frame.
  PressAt(event->position() - contentsRect().topLeft());
}

}  // namespace brenvik
