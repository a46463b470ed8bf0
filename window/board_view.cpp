// Drawing the board, hit-testing presses on it, and the keyboard cursor.
#include "window/board_view.h"

#include <QColor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <utility>

#include "window/accessibility/accessibility.h"
#include "window/art_files.h"

namespace brenvik {

double RoundHalfEven(double value) {
  const double down = std::floor(value);
  const double rest = value - down;
  if (rest < 0.5) {
    return down;
  }
  if (rest > 0.5) {
    return down + 1.0;
  }
  return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

int RowsShown(const PuzzleState& state) {
  return state.PlayRows == 1 ? 3 : 2 * state.BoardHeight;
}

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

QRectF SpriteStrip::Source(int index, qreal ratio) const {
  const qreal scale = Pixmap(ratio).devicePixelRatio();
  return {index * CellSize * scale, 0.0, CellSize * scale, CellSize * scale};
}

namespace {

// One paint draws from one strip; its four source rectangles are worked out once.
class CellCopier {
 public:
  CellCopier(QPainter& painter, const SpriteStrip& img)
      : painter_(painter), pixmap_(img.Pixmap(painter.device()->devicePixelRatioF())) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    for (int sprite = 0; sprite < 4; ++sprite) {
      sources_[sprite] = img.Source(sprite, ratio);
    }
  }

  void Copy(int column, int row, int sprite) {
    painter_.drawPixmap(QRectF(column * CellSize, row * CellSize, CellSize, CellSize), pixmap_,
                        sources_[sprite]);
  }

 private:
  QPainter& painter_;
  const QPixmap& pixmap_;
  QRectF sources_[4];
};

}  // namespace

void PaintBoard(QPainter& painter, const PuzzleState& state, const SpriteStrip& img) {
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  CellCopier cells(painter, img);
  const bool celebrating = state.Celebration != CelebrationNone;
  if (state.PlayRows == 1) {
    for (int column = 0; column < state.BoardWidth; ++column) {
      const Grid& top = celebrating ? state.AnimGrid : state.Goal;
      cells.Copy(column, 0, SpriteLightOff + top[0][column]);
      cells.Copy(column, 1, SpriteLightOff + state.Lights[0][column]);
      cells.Copy(column, 2, SpriteSwitchOff + state.Switches[0][column]);
    }
    return;
  }
  const Grid& lights = celebrating ? state.AnimGrid : state.Lights;
  for (int row = 0; row < state.BoardHeight; ++row) {
    for (int column = 0; column < state.BoardWidth; ++column) {
      cells.Copy(column, row, SpriteLightOff + lights[row][column]);
      cells.Copy(column, state.BoardHeight + row, SpriteSwitchOff + state.Switches[row][column]);
    }
  }
}

std::optional<SwitchPosition> HitTest(const PuzzleState& state, QPointF position) {
  const double x = RoundHalfEven(position.x());
  const double y = RoundHalfEven(position.y());
  // Division truncates towards zero, so a press just left of or above the cells would land on
  // column or row 0: everything outside the board is turned away first.
  if (x < 0.0 || y < 0.0 || x >= state.BoardWidth * CellSize || y >= RowsShown(state) * CellSize) {
    return std::nullopt;
  }
  const auto column = static_cast<std::int16_t>(static_cast<int>(x) / CellSize);
  const int row = static_cast<int>(y) / CellSize;
  if (state.PlayRows == 1) {
    return SwitchPosition{column, 0};
  }
  return SwitchPosition{column, static_cast<std::int16_t>(row % state.BoardHeight)};
}

int SwitchRowShown(const PuzzleState& state, int row) {
  return state.PlayRows == 1 ? 2 : state.BoardHeight + row;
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

BoardView::BoardView(const PuzzleState& state, const SpriteStrip& img, QWidget* parent)
    : QFrame(parent), state_(state), img_(img) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setFocusPolicy(Qt::StrongFocus);
  // The frame and the cells cover every pixel, so nothing is cleared under them first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::Redraw() {
  // A change of the game changes cells only; the frame stays as it was drawn.
  repaint(contentsRect());
}

void BoardView::PressCell(int row, int column) {
  emit MouseDown(QPointF(column * CellSize + CellSize / 2, row * CellSize + CellSize / 2));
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
  // The reader's focus goes to the pressed switch before the press changes it: a reader may
  // already have moved there on its own when it saw the mouse button go down, and then hears
  // the press only as the cell's new text, which follows.
  AnnounceBoardChanges(*this);
}

void BoardView::KeepCursorOnBoard() {
  cursor_.Column = std::min<std::int16_t>(cursor_.Column, state_.BoardWidth - 1);
  cursor_.Row = std::min<std::int16_t>(cursor_.Row, state_.PlayRows - 1);
}

QRect BoardView::CursorCell() const {
  return {contentsRect().topLeft() +
              QPoint(cursor_.Column * CellSize, SwitchRowShown(state_, cursor_.Row) * CellSize),
          QSize(CellSize, CellSize)};
}

void BoardView::RepaintCursor(const QRect& before) {
  repaint(QRegion(before) + QRegion(CursorCell()));
}

void BoardView::MoveCursor(int columns, int rows) {
  const QRect before = CursorCell();
  if (!cursorShown_) {
    // The first arrow only shows where the cursor stands.
    cursorShown_ = true;
  } else {
    // Wrapping as the switch patterns do: across the columns in play and the rows in play.
    cursor_.Column = static_cast<std::int16_t>((cursor_.Column + columns + state_.BoardWidth) %
                                               state_.BoardWidth);
    cursor_.Row =
        static_cast<std::int16_t>((cursor_.Row + rows + state_.PlayRows) % state_.PlayRows);
  }
  RepaintCursor(before);
  AnnounceBoardChanges(*this);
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
        emit CursorPress(cursor_);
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
  AnnounceBoardFocus(*this);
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
  const QRect interior = contentsRect();
  // The cells cover the interior that the window fitting gives the board; should the toolkit
  // grant more, the rest is cleared, since nothing is cleared under an opaque paint.
  if (interior.size() != QSize(state_.BoardWidth * CellSize, RowsShown(state_) * CellSize)) {
    painter.fillRect(interior, palette().window());
  }
  painter.translate(interior.topLeft());
  PaintBoard(painter, state_, img_);
  if (CursorDrawn()) {
    PaintCursor(painter, cursor_.Column, SwitchRowShown(state_, cursor_.Row));
  }
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  // Mouse positions count from the outer corner, the board from the inside of the frame.
  emit MouseDown(event->position() - contentsRect().topLeft());
}

}  // namespace brenvik
