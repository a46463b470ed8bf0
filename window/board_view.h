// The board surface Pict: drawing the board cell by cell from the sprite strip, and turning a
// press into the switch it lands on.
#pragma once

#include <QFrame>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>

#include "engine/puzzle_state.h"

class QMouseEvent;
class QPaintEvent;
class QPainter;

namespace brenvik {

inline constexpr int CellSize = 32;

// Sprite indexes in the strip: a light cell shows its value, a switch cell 2 plus its value.
inline constexpr int SpriteLightOff = 0;
inline constexpr int SpriteSwitchOff = 2;

// Halves go to the even neighbour (31.5 -> 32, 32.5 -> 32, 95.5 -> 96); std::lround would
// give 33 for 32.5. Worked out by hand so that no floating-point rounding mode can change it.
double RoundHalfEven(double value);

// Rows of cells on the board: the goal, lights and switches of type A, else a grid of lights
// above a grid of switches.
int RowsShown(const PuzzleState& state);

// Img, the sprite strip: four 32 x 32 cells side by side, never shown itself. It comes twice:
// as drawn for a screen of one device pixel per board pixel, and drawn at twice the size (its
// pixmap's device pixel ratio is 2) for denser screens, so that no cell is ever enlarged there.
// The plain one is read with the window; the sharp one at the first paint that needs it, so a
// screen of ratio 1 never pays for it. A paint only picks one.
class SpriteStrip {
 public:
  explicit SpriteStrip(const QString& path = QStringLiteral(":/sprites.bmp"),
                       QString sharpPath = QStringLiteral(":/sprites@2x.bmp"));

  // The strip to draw with on a device of this pixel ratio: the sharp one above 1, also at
  // ratios such as 1.5, where shrinking it loses less than enlarging the plain one.
  const QPixmap& Pixmap(qreal ratio = 1.0) const;
  // The cell of sprite index in that strip's own pixels.
  QRectF Source(int index, qreal ratio = 1.0) const;

 private:
  QPixmap pixmap_;
  QString sharpPath_;
  mutable std::optional<QPixmap> sharp_;
};

// Copies every cell of the board onto painter, whose origin is the board's top-left corner.
// A plain copy of each cell: nothing is blended and nothing is cleared first. The strip is the
// one for the pixel ratio of the painter's device.
void PaintBoard(QPainter& painter, const PuzzleState& state, const SpriteStrip& img);

struct SwitchPosition {
  std::int16_t Column = 0;
  std::int16_t Row = 0;

  friend bool operator==(const SwitchPosition&, const SwitchPosition&) = default;
};

// The switch under a position in board pixels, or nothing outside the cells. In the single-row
// layout all three rows of a column select its switch; in the grid layout the light of row r
// and the switch below it both select row r.
std::optional<SwitchPosition> HitTest(const PuzzleState& state, QPointF position);

class BoardView final : public QFrame {
  Q_OBJECT

 public:
  BoardView(const PuzzleState& state, const SpriteStrip& img, QWidget* parent);

  // Draws the board now, before the caller returns; a hidden window draws nothing and gets
  // its board from the paint request that comes when it is shown.
  void Redraw();

  // The puzzle the board shows; its accessible interface reads the cells from it.
  const PuzzleState& Puzzle() const { return state_; }
  // What a mouse press on the centre of this board cell does; row counts the rows shown, from
  // the top.
  void PressCell(int row, int column);

 signals:
  // Any mouse button; position in pixels of the board, the frame left out.
  void MouseDown(QPointF position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Pict_Paint();

  const PuzzleState& state_;
  const SpriteStrip& img_;
};

}  // namespace brenvik
