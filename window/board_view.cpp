// Drawing the board and hit-testing presses on it.
#include "window/board_view.h"

#include "window/art_files.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <utility>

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
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  // Mouse positions count from the outer corner, the board from the inside of the frame.
  emit MouseDown(event->position() - contentsRect().topLeft());
}

}  // namespace brenvik
