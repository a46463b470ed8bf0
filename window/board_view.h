// The board surface Pict: drawing the board cell by cell from the sprite strip, turning a
// press into the switch it lands on, and the keyboard cursor that plays the board from the keys.
#pragma once

#include <QFrame>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>

#include "engine/puzzle_state.h"

class QFocusEvent;
class QKeyEvent;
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

// The row of the board, counted from the top as drawn, that shows the switch of grid row row.
int SwitchRowShown(const PuzzleState& state, int row);

// The cursor's outline: a ring of this colour at the edge of the switch cell, with a dark ring
// inside it, so that it stands out on the grey, the red and the white of every sprite.
inline constexpr unsigned CursorRgb = 0x00d8ff;
inline constexpr int CursorRing = 2;   // board pixels of the coloured ring
inline constexpr int CursorInner = 1;  // board pixels of the dark ring inside it

// Draws the cursor's outline over the switch cell at column and board row shownRow; painter as
// for PaintBoard. Whole board pixels only, so it stays crisp at every device pixel ratio.
void PaintCursor(QPainter& painter, int column, int shownRow);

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

  // The keyboard cursor stands on a switch, starting at the top-left one, hidden. It is drawn
  // only while it is shown and the board has the focus.
  SwitchPosition Cursor() const { return cursor_; }
  bool CursorShown() const { return cursorShown_; }
  bool CursorDrawn() const;
  // Where a mouse press landed: the cursor goes there, hidden, so a mouse player never sees it
  // and the keys go on from where the mouse was.
  void PlaceCursorHidden(SwitchPosition position);
  // After a change of shape: column and row brought inside the board.
  void KeepCursorOnBoard();

 signals:
  // Any mouse button; position in pixels of the board, the frame left out.
  void MouseDown(QPointF position);
  // Space: the switch under the cursor is pressed, as a mouse press on it would.
  void CursorPress(SwitchPosition position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Pict_Paint();
  // The switch cell under the cursor, in the widget's coordinates.
  QRect CursorCell() const;
  void MoveCursor(int columns, int rows);
  // Repaints the cells the cursor covered and covers.
  void RepaintCursor(const QRect& before);

  const PuzzleState& state_;
  const SpriteStrip& img_;
  SwitchPosition cursor_;
  bool cursorShown_ = false;
};

}  // namespace brenvik
