// Playing from the keyboard: the cursor's moves and wraps, Space as a press, the mouse moving the
// cursor, shape changes keeping it on the board, and the keys that stay the window's; then what
// the cursor draws, and where.
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/board_text.h"
#include "window/board_view.h"
#include "window_test_support.h"

namespace brenvik::testing {
namespace {

using fixtures::RowText;
using fixtures::SetRow;

// The step keeps only the pointer to the combo's member and the index, and looks the combo up in
// the form it is run with. A case in the parameter table can therefore name a combo before any
// form exists.
Step Select(PartOf<QComboBox> combo, int index) {
  return [combo, index](Form1Parts& form) { Choose(form.*combo, index); };
}

// A held Space: the real press, then a repeat as the keyboard sends it (a release and a press,
// both marked as auto-repeated), then the release.
void HeldSpace(Form1Parts& form) {
  // QTest sends this press without the auto-repeat mark, so it is the one press of the hold that
  // may count.
  QTest::keyPress(form.Pict, Qt::Key_Space);
  // The release comes before the press, so a board that ignored the auto-repeat mark would see a
  // second full press. That press would clear the switch again and bring the count from 1 back to
  // 0, as the case with two Spaces shows.
  for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
    // The last argument sets the auto-repeat mark, the only thing that tells this event from a
    // real key stroke.
    QKeyEvent repeat(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    // sendEvent delivers at once and does not take ownership, so an event on the stack is enough.
    QApplication::sendEvent(form.Pict, &repeat);
  }
  QTest::keyRelease(form.Pict, Qt::Key_Space);
}

// One sequence of keys, clicks and choices on a cleared board, with the state it must leave
// behind. The expectations describe the end of the sequence only, not the states between its
// steps.
struct KeyCase {
  const char* Name;
  int TypeIndex;  // 0 for type A; the others start as 8 x 4 grids
  // Run in order on the same form, so each step starts from what the one before it left.
  std::vector<Step> Steps;
  // Column first, then row: {0, 3} is the first column of the fourth row. Click in the steps takes
  // them the other way round, and counts rows over the whole board: Click(2, 5) on an 8 x 4 grid
  // is the third light row and ends as {5, 2}.
  SwitchPosition Cursor;
  // Whether the cursor has been brought out by a key. This is apart from whether it is painted,
  // which also depends on the focus.
  bool Shown;
  // Rows of switches and lights from the top, left empty where a new puzzle was built.
  std::vector<const char*> Switches;
  // Only as many rows are compared as are listed, so an empty list checks nothing.
  std::vector<const char*> Lights;
  // A negative count skips the check. The cases that choose a new shape or level use -1.
  int PressCount;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in a failure, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const KeyCase& keys, std::ostream* out) {
  *out << keys.Name;
}

// The fixture is already a GoogleTest class, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class BoardKeys : public FormFixture, public ::testing::WithParamInterface<KeyCase> {};

// Brings the form to a known board with a hidden cursor at {0, 0}, runs the steps, then compares
// the cursor, the listed rows and the count. The start is checked with ASSERT because the expected
// positions are counted from it.
TEST_P(BoardKeys, KeysLeaveTheCursorSwitchesLightsAndCount) {
  const KeyCase& keys = GetParam();
  Form1Parts& form = StartShown();
  // The type is chosen before the board is cleared: choosing it can build a new puzzle, which
  // would overwrite a board cleared earlier.
  Choose(form.CmType, keys.TypeIndex);
  ClearBoard(form.State);
  // A goal no sequence reaches, so that no press ends in a verdict.
  SetRow(form.State.Goal, 0, "11111111");
  ASSERT_EQ(form.Window.focusWidget(), form.Pict);
  ASSERT_EQ(form.Pict->Cursor(), (SwitchPosition{0, 0}));
  ASSERT_FALSE(form.Pict->CursorShown());

  // For example Right, a click on column 4, Right, Right, Space: the click sets switch 4 and hides
  // the cursor there, the next Right only shows it, the last moves it to column 5, and Space sets
  // switch 5. Lights 3 to 5 flip, then 4 to 6, which leaves 00010010 and a count of 2.
  for (const Step& step : keys.Steps) {
    step(form);
  }

  const PuzzleState& state = form.State;
  EXPECT_EQ(form.Pict->Cursor(), keys.Cursor)
      << "cursor at column " << form.Pict->Cursor().Column << ", row " << form.Pict->Cursor().Row;
  EXPECT_EQ(form.Pict->CursorShown(), keys.Shown);
  // The expected list sets the number of rows, and the state's own width sets how much of each row
  // is read, so the strings must be as long as the board is wide.
  for (std::size_t row = 0; row < keys.Switches.size(); ++row) {
    EXPECT_EQ(RowText(state.Switches, static_cast<int>(row), state.BoardWidth), keys.Switches[row])
        << "switch row " << row;
  }
  for (std::size_t row = 0; row < keys.Lights.size(); ++row) {
    EXPECT_EQ(RowText(state.Lights, static_cast<int>(row), state.BoardWidth), keys.Lights[row])
        << "light row " << row;
  }
  if (keys.PressCount >= 0) {
    EXPECT_EQ(state.PressCount, keys.PressCount);
  }
  EXPECT_EQ(state.Celebration, CelebrationNone);
}

// Type A, 8 wide, every light off: switch c flips the lights c - 1, c and c + 1, wrapping. The
// grids are type B (a plus of five, wrapping), 8 x 4.
INSTANTIATE_TEST_SUITE_P(
    Sequences, BoardKeys,
    ::testing::Values(
        KeyCase{"nothing pressed: the cursor stands hidden on the top-left switch",
                0,
                {},
                {0, 0},
                false,
                {"00000000"},
                {"00000000"},
                0},
        KeyCase{"the first arrow only shows the cursor",
                0,
                {Right},
                {0, 0},
                true,
                {"00000000"},
                {"00000000"},
                0},
        KeyCase{"the first arrow of any direction only shows it", 1, {Up}, {0, 0}, true, {}, {}, 0},
        KeyCase{"then each arrow moves one switch",
                0,
                {Right, Right, Right},
                {2, 0},
                true,
                {"00000000"},
                {"00000000"},
                0},
        KeyCase{"Left wraps from the first column to the last",
                0,
                {Left, Left},
                {7, 0},
                true,
                {},
                {},
                0},
        KeyCase{"Right wraps from the last column to the first",
                0,
                {Left, Left, Right},
                {0, 0},
                true,
                {},
                {},
                0},
        KeyCase{"Up and Down keep the single row of type A",
                0,
                {Down, Down, Up, Up},
                {0, 0},
                true,
                {},
                {},
                0},
        KeyCase{"grid: Up wraps from the top row to the bottom",
                1,
                {Down, Up},
                {0, 3},
                true,
                {},
                {},
                0},
        KeyCase{"grid: Down wraps from the bottom row to the top",
                1,
                {Up, Up, Down},
                {0, 0},
                true,
                {},
                {},
                0},
        KeyCase{"grid: Left wraps across the 8 columns",
                1,
                {Down, Down, Left},
                {7, 1},
                true,
                {},
                {},
                0},
        KeyCase{"Space while hidden presses the switch and shows the cursor",
                0,
                {Space},
                {0, 0},
                true,
                {"10000000"},
                {"11000001"},
                1},
        KeyCase{"Space twice sets and clears",
                0,
                {Space, Space},
                {0, 0},
                true,
                {"00000000"},
                {"00000000"},
                0},
        KeyCase{"Space presses the switch under the cursor",
                0,
                {Right, Right, Right, Space},
                {2, 0},
                true,
                {"00100000"},
                {"01110000"},
                1},
        KeyCase{"a held Space presses once: its repeat changes nothing",
                0,
                {Right, Right, HeldSpace},
                {1, 0},
                true,
                {"01000000"},
                {"11100000"},
                1},
        KeyCase{"grid: Space presses the switch of the cursor's row",
                1,
                {Down, Down, Right, Space},
                {1, 1},
                true,
                {"00000000", "01000000", "00000000", "00000000"},
                {"01000000", "11100000", "01000000", "00000000"},
                1},
        KeyCase{"a mouse press moves the cursor there, hidden",
                0,
                {Click(2, 4)},
                {4, 0},
                false,
                {"00001000"},
                {"00011100"},
                1},
        KeyCase{"a press on a light moves it to the light's switch",
                1,
                {Click(2, 5)},
                {5, 2},
                false,
                {"00000000", "00000000", "00000100", "00000000"},
                {},
                1},
        KeyCase{"keys go on from where the mouse pressed",
                0,
                {Right, Click(0, 4), Right, Right, Space},
                {5, 0},
                true,
                {"00001100"},
                {"00010010"},
                2},
        KeyCase{"Space after a mouse press presses the same switch again",
                0,
                {Click(1, 6), Space},
                {6, 0},
                true,
                {"00000000"},
                {"00000000"},
                0},
        KeyCase{"a narrower board brings the column inside",
                0,
                {Left, Left, Select(&Form1Parts::CmWidth, 0)},
                {3, 0},
                true,
                {},
                {},
                -1},
        KeyCase{"a lower board brings the row inside",
                3,
                {Select(&Form1Parts::CmHeight, 6), Up, Up, Select(&Form1Parts::CmHeight, 1)},
                {0, 4},
                true,
                {},
                {},
                -1},
        KeyCase{"type A brings the row back to 0",
                1,
                {Right, Left, Up, Select(&Form1Parts::CmType, 0)},
                {7, 0},
                true,
                {},
                {},
                -1},
        KeyCase{"a new puzzle of the same shape leaves the cursor",
                1,
                {Up, Up, Right, Select(&Form1Parts::CmLevel, 3)},
                {1, 3},
                true,
                {},
                {},
                -1},
        KeyCase{"keys that are not the board's change nothing",
                0,
                {Key(Qt::Key_A), Key(Qt::Key_Home), Key(Qt::Key_Delete),
                 Key(Qt::Key_Right, Qt::ShiftModifier), Key(Qt::Key_Space, Qt::ControlModifier)},
                {0, 0},
                false,
                {"00000000"},
                {"00000000"},
                0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::to_string(info.index); });

TEST_F(FormFixture, SpaceDuringACelebrationBuildsTheNextPuzzleAsAPressDoes) {
  Form1Parts& form = StartShown();
  // Column 2 becomes the whole answer, so a single press there solves the puzzle.
  HideOneSwitch(form.State, 2);
  // The first Right only shows the cursor and the next two move it to column 2, where Space
  // presses the hidden switch.
  for (const Step& step : {Right, Right, Right, Space}) {
    step(form);
  }
  ASSERT_EQ(form.State.Celebration, CelebrationExact);
  ASSERT_TRUE(form.Timer1->isActive());

  // Taken after the puzzle is solved, so that a higher number later can only come from the key
  // that follows.
  const std::size_t drawsBefore = Draws();
  QTest::keyClick(form.Pict, Qt::Key_Space);
  EXPECT_EQ(form.State.Celebration, CelebrationNone);
  EXPECT_FALSE(form.Timer1->isActive());
  EXPECT_GT(Draws(), drawsBefore);
  // The Space is used up by building the puzzle: had it also pressed the switch under the cursor,
  // the count would be 1.
  EXPECT_EQ(form.State.PressCount, 0);
  EXPECT_EQ(form.LbCount->text().toStdString(), "Count:0/2");
  // The new puzzle has the same shape, so the cursor stays on column 2 where it solved the old
  // one.
  EXPECT_EQ(form.Pict->Cursor(), (SwitchPosition{2, 0}));
}

// Both keys are sent to the board while its cursor is out, the state in which it handles arrows
// and Space itself. Their effects show that the board let them through to the window.
TEST_F(FormFixture, EnterAndEscStayTheWindowsWithTheCursorShown) {
  Form1Parts& form = StartShown();
  for (const Step& step : {Right, Right}) {
    step(form);
  }
  ASSERT_TRUE(form.Pict->CursorShown());

  const std::size_t drawsBefore = Draws();
  QTest::keyClick(form.Pict, Qt::Key_Return);
  EXPECT_GT(Draws(), drawsBefore) << "Enter builds a new puzzle";
  // Two Rights left the cursor on column 1, the first having only shown it; the new puzzle must
  // change neither the place nor the focus.
  EXPECT_EQ(form.Pict->Cursor(), (SwitchPosition{1, 0}));
  EXPECT_TRUE(form.Pict->CursorShown());
  EXPECT_EQ(form.Window.focusWidget(), form.Pict);

  // Without this check a save file left from earlier would make the one expected after Esc prove
  // nothing.
  ASSERT_FALSE(SaveFileExists());
  QTest::keyClick(form.Pict, Qt::Key_Escape);
  EXPECT_FALSE(form.Window.isVisible());
  EXPECT_TRUE(SaveFileExists()) << "Esc closes and saves";
}

// What the cursor draws: the grab of the board against the board drawn by PaintBoard alone.
class CursorPaint : public FormFixture {
 protected:
  // Only the contents rectangle is taken, which leaves out the frame that PaintBoard does not
  // draw. The fixed format matters because images of different formats do not compare equal.
  static QImage Grab(const Form1Parts& form) {
    return form.Pict->grab(form.Pict->contentsRect())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  // The board without any cursor, at the grab's pixel ratio.
  static QImage BoardAlone(const Form1Parts& form, qreal ratio) {
    // The size is in device pixels: at ratio 2 a board 256 wide needs an image 512 wide.
    const QSize size = form.Pict->contentsRect().size() * ratio;
    // A new QImage starts with undefined pixels, so the comparisons rely on PaintBoard covering
    // the whole board.
    QImage image(size, QImage::Format_RGB32);
    // Set before the painter opens, so that PaintBoard can go on drawing in the widget's logical
    // units at either ratio.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    PaintBoard(painter, form.State, form.Img);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
  }

  // Device pixels where two images differ, as a bounding rectangle.
  static QRect Differing(const QImage& a, const QImage& b) {
    // Starts as a null rectangle, and uniting with a null rectangle gives the other one. Equal
    // images therefore return a null rectangle.
    QRect box;
    // The size of the first image bounds the loops, so the second must be at least as large.
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        if (a.pixel(x, y) != b.pixel(x, y)) {
          // Differences at (32, 160) and (63, 191) alone already give a box of 32 x 32: the result
          // tells how far the differences reach, not that each pixel inside differs.
          box |= QRect(x, y, 1, 1);
        }
      }
    }
    return box;
  }
};

TEST_F(CursorPaint, MouseOnlyBoardIsDrawnExactlyAsWithoutACursor) {
  Form1Parts& form = StartShown();
  const qreal ratio = form.Pict->devicePixelRatioF();
  EXPECT_EQ(Grab(form), BoardAlone(form, ratio)) << "at start-up";
  // The press changes the state too, but BoardAlone draws from that same changed state, so only a
  // cursor could make the images differ.
  Click(2, 3)(form);
  EXPECT_EQ(Grab(form), BoardAlone(form, ratio)) << "after a mouse press";
  Space(form);
  // Shows that the comparison can see a cursor at all; without it the equalities around it might
  // hold for a cursor that is never painted.
  ASSERT_NE(Grab(form), BoardAlone(form, ratio)) << "Space shows the cursor";
  Click(0, 5)(form);
  EXPECT_EQ(Grab(form), BoardAlone(form, ratio)) << "a mouse press hides it again";
}

// Also run on a screen of device pixel ratio 2 (see CMakeLists.txt), where the outline must
// cover whole device pixels in exact colours, as at ratio 1.
TEST_F(CursorPaint, OutlineCoversOnlyTheCursorsSwitchCellAndIsSharp) {
  Form1Parts& form = StartShown();
  Choose(form.CmType, 1);  // 8 x 4 grid: switches below the lights
  const qreal ratio = form.Pict->devicePixelRatioF();
  // The expected outline is worked out in whole device pixels, which the test vouches for at these
  // two ratios only.
  ASSERT_TRUE(ratio == 1.0 || ratio == 2.0);
  const int side = static_cast<int>(CellSize * ratio);
  // Down shows the cursor at {0, 0}, Right moves it to column 1 and the second Down to row 1.
  for (const Step& step : {Down, Right, Down}) {
    step(form);
  }
  ASSERT_EQ(form.Pict->Cursor(), (SwitchPosition{1, 1}));

  const QImage grab = Grab(form);
  const QImage alone = BoardAlone(form, ratio);
  // With cells of 32 pixels the corner is at x 32 and y 160, five rows down.
  const QRect cell(1 * side, (4 + 1) * side, side, side);  // switch row 1, below 4 light rows
  // An equal bounding box means the outline reaches all four edges of the cell and nothing outside
  // it changed.
  EXPECT_EQ(Differing(grab, alone), cell) << "only the cursor's cell differs";

  // Ring by ring from the cell's edge: the colour, the dark line, then the sprite untouched.
  const QRgb colour = 0xff000000 | CursorRgb;
  const int ring = static_cast<int>(CursorRing * ratio);
  const int inner = static_cast<int>(CursorInner * ratio);
  // Walks inwards from the middle of each side. Half the cell is enough, as the opposite side is
  // walked at the same time.
  for (int depth = 0; depth < side / 2; ++depth) {
    const QRgb expected = depth < ring ? colour
                          : depth < ring + inner
                              ? qRgb(0, 0, 0)
                              : alone.pixel(cell.left() + depth, cell.top() + side / 2);
    const QRgb left = grab.pixel(cell.left() + depth, cell.top() + side / 2);
    const QRgb top = grab.pixel(cell.left() + side / 2, cell.top() + depth);
    // QRect's right() is the last column inside the rectangle, 63 for a cell from 32 that is 32
    // wide, so depth 0 is the cell's outermost pixel here too.
    const QRgb right = grab.pixel(cell.right() - depth, cell.top() + side / 2);
    const QRgb bottom = grab.pixel(cell.left() + side / 2, cell.bottom() - depth);
    EXPECT_EQ(left, expected) << "left, " << depth << " device pixels in";
    // Beyond the outline the expected pixel is taken from the line walked from the left, so it
    // says nothing about the other three sides.
    if (depth < ring + inner) {
      EXPECT_EQ(top, expected) << "top, " << depth << " device pixels in";
      EXPECT_EQ(right, expected) << "right, " << depth << " device pixels in";
      EXPECT_EQ(bottom, expected) << "bottom, " << depth << " device pixels in";
    }
  }
  // Shrinks the cell by the outline's full thickness on each side, leaving just the part where the
  // sprite must be untouched.
  const QRect inside = cell.adjusted(ring + inner, ring + inner, -ring - inner, -ring - inner);
  EXPECT_EQ(grab.copy(inside), alone.copy(inside)) << "the sprite shows inside the outline";
}

TEST_F(CursorPaint, FocusElsewhereHidesTheCursorAndItComesBack) {
  Form1Parts& form = StartShown();
  const qreal ratio = form.Pict->devicePixelRatioF();
  Right(form);
  ASSERT_NE(Grab(form), BoardAlone(form, ratio));

  // Moving the focus takes away only the painting. The cursor comes back below with no further
  // key, so its shown state must outlast the loss of focus.
  form.CmType->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(form.Pict->CursorDrawn());
  EXPECT_EQ(Grab(form), BoardAlone(form, ratio)) << "tabbed away";
  form.Pict->setFocus(Qt::BacktabFocusReason);
  EXPECT_TRUE(form.Pict->CursorDrawn());
  EXPECT_NE(Grab(form), BoardAlone(form, ratio)) << "tabbed back";
}

// The paint requests themselves: a cursor move asks for its two cells and nothing else.
class PaintRegions : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // One pass of the event loop may deliver several paint events, so their regions are united.
      Painted += static_cast<QPaintEvent*>(event)->region();
    }
    // Returning false passes the event on, and the board still paints itself.
    return false;
  }
  // In the widget's coordinates, frame included. The test empties it before each new move.
  QRegion Painted;
};

TEST_F(CursorPaint, CursorMoveRepaintsTheTwoCellsOnly) {
  Form1Parts& form = StartShown();
  // The paints left over from showing the window are worked off before the filter goes in, or they
  // would count as the cursor's.
  QApplication::processEvents();
  PaintRegions regions;
  form.Pict->installEventFilter(&regions);
  // Cells start inside the frame while paint regions count from the widget's corner, so each
  // expected cell is shifted by this much.
  const QPoint origin = form.Pict->contentsRect().topLeft();
  const auto cellAt = [&origin](int column, int row) {
    return QRect(origin + QPoint(column * CellSize, row * CellSize), QSize(CellSize, CellSize));
  };

  // The first arrow does not move the cursor, so only its own cell needs painting. Row 2 is the
  // switch row of the single-row layout, below goal and lights.
  Right(form);
  QApplication::processEvents();
  EXPECT_EQ(regions.Painted, QRegion(cellAt(0, 2))) << "shown where it stands";

  regions.Painted = {};
  Right(form);
  QApplication::processEvents();
  EXPECT_EQ(regions.Painted, QRegion(cellAt(0, 2)) + QRegion(cellAt(1, 2)));

  regions.Painted = {};
  // Both moves come before the events are processed, so their requests are collected: column 1 to
  // 0, then 0 to 7. That makes three cells, with columns 2 to 6 left alone.
  Left(form);
  Left(form);
  QApplication::processEvents();
  EXPECT_EQ(regions.Painted, QRegion(cellAt(1, 2)) + QRegion(cellAt(0, 2)) + cellAt(7, 2))
      << "wrapping repaints the far cell, not the row";
}

}  // namespace
}  // namespace brenvik::testing
