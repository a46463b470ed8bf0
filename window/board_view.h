// The board surface Pict: drawing the board cell by cell from the sprite strip, turning a
// press, a key or a screen reader's action into the switch it presses, and the keyboard cursor
// that plays the board from the keys.
#pragma once

#include <QFrame>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

#include "engine/puzzle_state.h"
#include "window/board_geometry.h"
#include "window/sprites.h"

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QPainter;

namespace brenvik {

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

 private:
  QPixmap pixmap_;
  QString sharpPath_;
  mutable std::optional<QPixmap> sharp_;
};

// Copies every cell of the board onto painter, whose origin is the board's top-left corner.
// A plain copy of each cell: nothing is blended and nothing is cleared first. The strip is the
// one for the pixel ratio of the painter's device.
void PaintBoard(QPainter& painter, const PuzzleState& state, const SpriteStrip& img);

// The cursor's outline: a ring of this colour at the edge of the switch cell, with a dark ring
// inside it, so that it stands out on the grey, the red and the white of every sprite.
inline constexpr unsigned CursorRgb = 0x00d8ff;
inline constexpr int CursorRing = 2;   // board pixels of the coloured ring
inline constexpr int CursorInner = 1;  // board pixels of the dark ring inside it

// Draws the cursor's outline over the switch cell at column and board row shownRow; painter as
// for PaintBoard. Whole board pixels only, so it stays crisp at every device pixel ratio.
void PaintCursor(QPainter& painter, int column, int shownRow);

// Shows the record it shares with the window (which changes it) and keeps the keyboard cursor.
// It tells what happens through its signals and calls out to nobody: a press of any kind comes
// out as SwitchPressed with the switch, and PictureChanged and CursorMoved say what a listener
// such as a screen reader must catch up with. Sharing the record and the strip, it can still
// draw and read them while its window takes it down.
class BoardView final : public QFrame {
  Q_OBJECT

 public:
  BoardView(std::shared_ptr<const PuzzleState> state, std::shared_ptr<const SpriteStrip> img,
            QWidget* parent);

  // Draws the board now, before the caller returns, and then says PictureChanged; a hidden
  // window draws nothing and gets its board from the paint request that comes when it is shown.
  // Called after every change of the record, so it is also where the view learns that the
  // board changed its shape and brings its cursor back onto it.
  void Redraw();

  // The puzzle the board shows; its accessible interface reads the cells from it.
  const PuzzleState& Puzzle() const { return *state_; }
  // The sprites it draws the board with.
  const SpriteStrip& Img() const { return *img_; }
  // A press at position in board pixels, the frame left out, as a mouse press on the board
  // makes it; beside the cells it does nothing.
  void PressAt(QPointF position);
  // What a press on that switch does, as a screen reader's action asks: the cursor goes there
  // hidden, then the switch is pressed.
  void PressSwitch(SwitchPosition position);

  // The keyboard cursor stands on a switch, starting at the top-left one, hidden. It is drawn
  // only while it is shown and the board has the focus.
  SwitchPosition Cursor() const { return cursor_; }
  bool CursorShown() const { return cursorShown_; }
  bool CursorDrawn() const;

 signals:
  // A switch was pressed: any mouse button on its cell or its lights, Space on the cursor, or a
  // screen reader's action on its cell.
  void SwitchPressed(SwitchPosition position);
  // The picture was drawn anew after a change of the record.
  void PictureChanged();
  // The cursor moved, was shown or went to a pressed switch.
  void CursorMoved();
  // The board has just taken the focus.
  void FocusTaken();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Pict_Paint();
  // Where a press landed: the cursor goes there, hidden, so a mouse player never sees it and
  // the keys go on from where the mouse was.
  void PlaceCursorHidden(SwitchPosition position);
  // After a change of shape: column and row brought inside the board.
  void KeepCursorOnBoard();
  // The switch cell under the cursor, in the widget's coordinates.
  QRect CursorCell() const;
  void MoveCursor(int columns, int rows);
  // Repaints the cells the cursor covered and covers.
  void RepaintCursor(const QRect& before);

  std::shared_ptr<const PuzzleState> state_;
  std::shared_ptr<const SpriteStrip> img_;
  SwitchPosition cursor_;
  bool cursorShown_ = false;
};

}  // namespace brenvik
