// The board view: where a press lands, and what a redraw copies onto the board.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "../support/board_text.h"
#include "window/board_view.h"
#include "window_test_support.h"

namespace brenvik::testing {
namespace {

using fixtures::RowText;
using fixtures::SetRow;

// The halves in the table are exact in binary, so they are true ties and not values slightly to
// one side.
struct RoundCase {
  double Value;
  double Expected;
};

// A failure then reads "31.5 to 32" instead of the bytes of two doubles.
void PrintTo(const RoundCase& row, std::ostream* out) {
  *out << row.Value << " to " << row.Expected;
}

// Rounding needs no window, so this suite does without the form fixture.
class RoundHalfEvenCases : public ::testing::TestWithParam<RoundCase> {};

// Halves go to the even neighbour whichever way that is; everything else to the nearest.
TEST_P(RoundHalfEvenCases, RoundsToTheNearestAndHalvesToEven) {
  // The comparison is exact, which suits whole results. A negative zero for -0.5 would pass as
  // well, since it equals 0.
  EXPECT_EQ(RoundHalfEven(GetParam().Value), GetParam().Expected) << GetParam().Value;
}

// 31.5 and 32.5 both give 32, which rounding halves up would not do, as it makes 33 of the second.
// The negative values rule out truncation: it would turn -1.5 into -1 and -0.6 into 0.
INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEvenCases,
                         ::testing::Values(RoundCase{31.5, 32}, RoundCase{32.5, 32},
                                           RoundCase{95.5, 96}, RoundCase{2.5, 2},
                                           RoundCase{3.5, 4}, RoundCase{0.5, 0}, RoundCase{-0.5, 0},
                                           RoundCase{-1.5, -2}, RoundCase{31.49, 31},
                                           RoundCase{31.51, 32}, RoundCase{96.0, 96},
                                           RoundCase{-0.6, -1}));

// One mouse press and the switch it must set.
struct HitCase {
  const char* Name;
  int TypeIndex;  // 0 for type A
  double X;       // in board pixels, inside the frame
  double Y;
  Qt::MouseButton Button;
  // Without a value the press must set no switch and leave the count at 0.
  std::optional<SwitchPosition> Expected;
};

void PrintTo(const HitCase& hit, std::ostream* out) {
  *out << hit.Name;
}

class HitTestThroughPresses : public FormFixture, public ::testing::WithParamInterface<HitCase> {};

// Hand-made events carry the fractional positions a real pointer never sends.
TEST_P(HitTestThroughPresses, PressSetsTheSwitchUnderThePointerOrNothing) {
  const HitCase& hit = GetParam();
  Form1Parts& form = Start();
  // The first type is already up when the form starts, so its combo is left alone.
  if (hit.TypeIndex != 0) {
    Choose(form.CmType, hit.TypeIndex);  // 8 x 4 grid
  }
  // Cleared after the type is chosen, so the press is the only thing that can have set a switch.
  ClearBoard(form.State);

  // The cases count from the board's first pixel but the event needs widget coordinates, so the
  // frame's offset is added. An x of -1 thus lands on the frame.
  const QPointF outer = QPointF(hit.X, hit.Y) + form.Pict->contentsRect().topLeft();
  QMouseEvent press(QEvent::MouseButtonPress, outer, form.Pict->mapToGlobal(outer), hit.Button,
                    hit.Button, Qt::NoModifier);
  // Delivered before the call returns, so the state can be read straight after it.
  QApplication::sendEvent(form.Pict, &press);

  // Copied from the form and then cleared, so that only the one expected switch has to be set. For
  // x 31.5 in the single row that is row 0, column 1.
  PuzzleState expected = form.State;
  ClearBoard(expected);
  if (hit.Expected) {
    expected.Switches[hit.Expected->Row][hit.Expected->Column] = 1;
  }
  // Comparing the whole grid also catches a switch set in the wrong place, not just the right one
  // missing.
  EXPECT_EQ(form.State.Switches, expected.Switches);
  EXPECT_EQ(form.State.PressCount, hit.Expected ? 1 : 0);
}

// Column first, as in SwitchPosition: At(7, 3) is the last switch of an 8 x 4 grid.
constexpr SwitchPosition At(std::int16_t column, std::int16_t row) {
  return {column, row};
}

// Positions are rounded first and then divided into cells of 32 pixels. In a grid, y 127.5 becomes
// 128, the first switch row and so row 0, while y 255 is 127 into the switches, row 3. Tests are
// named by index because GoogleTest allows only letters, digits and underscores in their names,
// and these descriptions have spaces.
INSTANTIATE_TEST_SUITE_P(
    Presses, HitTestThroughPresses,
    ::testing::Values(
        // Single-row layout, 8 columns: goal row, lights row, switch row.
        HitCase{"x 31 is still column 0", 0, 31, 40, Qt::LeftButton, At(0, 0)},
        HitCase{"x 32 starts column 1", 0, 32, 40, Qt::LeftButton, At(1, 0)},
        HitCase{"x 31.4 rounds down into column 0", 0, 31.4, 40, Qt::LeftButton, At(0, 0)},
        HitCase{"x 31.5 rounds to 32, column 1 (truncation gives 0)", 0, 31.5, 40, Qt::LeftButton,
                At(1, 0)},
        HitCase{"x 32.5 rounds to 32, column 1", 0, 32.5, 40, Qt::LeftButton, At(1, 0)},
        HitCase{"x 95.5 rounds to 96, column 3 (truncation gives 2)", 0, 95.5, 40, Qt::LeftButton,
                At(3, 0)},
        HitCase{"goal row selects the column's switch", 0, 40, 10, Qt::LeftButton, At(1, 0)},
        HitCase{"lights row selects the column's switch", 0, 40, 40, Qt::LeftButton, At(1, 0)},
        HitCase{"switch row selects the column's switch", 0, 40, 80, Qt::LeftButton, At(1, 0)},
        HitCase{"bottom right pixel is the last switch", 0, 255, 95, Qt::LeftButton, At(7, 0)},
        HitCase{"the right button presses too", 0, 100, 70, Qt::RightButton, At(3, 0)},
        HitCase{"the middle button presses too", 0, 100, 70, Qt::MiddleButton, At(3, 0)},
        HitCase{"255.5 rounds to 256, beyond the last column", 0, 255.5, 40, Qt::LeftButton,
                std::nullopt},
        HitCase{"below the switch row", 0, 40, 96, Qt::LeftButton, std::nullopt},
        HitCase{"on the frame left of the board (truncation would give column 0)", 0, -1, 40,
                Qt::LeftButton, std::nullopt},
        HitCase{"on the frame above the board", 0, 40, -2, Qt::LeftButton, std::nullopt},
        // Grid layout, 8 x 4: lights at y 0..127, switches at y 128..255.
        HitCase{"grid: top light is row 0", 1, 40, 0, Qt::LeftButton, At(1, 0)},
        HitCase{"grid: y 31 is still row 0", 1, 40, 31, Qt::LeftButton, At(1, 0)},
        HitCase{"grid: y 32 is row 1", 1, 40, 32, Qt::LeftButton, At(1, 1)},
        HitCase{"grid: last light row is row 3", 1, 40, 127, Qt::LeftButton, At(1, 3)},
        HitCase{"grid: first switch row is row 0 again", 1, 40, 128, Qt::LeftButton, At(1, 0)},
        HitCase{"grid: y 159 is the switch of row 0", 1, 40, 159, Qt::LeftButton, At(1, 0)},
        HitCase{"grid: last switch row is row 3", 1, 250, 255, Qt::LeftButton, At(7, 3)},
        HitCase{"grid: y 127.5 rounds to 128, the switch of row 0 (truncation gives row 3)", 1, 40,
                127.5, Qt::LeftButton, At(1, 0)},
        HitCase{"grid: below the switches", 1, 40, 256, Qt::LeftButton, std::nullopt}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::to_string(info.index); });

TEST_F(FormFixture, PressDuringACelebrationBuildsTheNextPuzzleAndKeepsTheOldSwitches) {
  Form1Parts& form = Start();
  HideOneSwitch(form.State, 2);
  // The handler is called directly with board pixels: 70 / 32 gives column 2, and y 70 is in the
  // switch row, which starts at 64.
  form.Pict_MouseDown(QPointF(70, 70));  // column 2: solved with the hidden switch
  ASSERT_EQ(form.State.Celebration, CelebrationExact);
  ASSERT_TRUE(form.Timer1->isActive());

  const std::size_t drawsBefore = Draws();
  // Copies and not references, because the next press replaces the grids in the state.
  const Grid solvedSwitches = form.State.Switches;
  const Grid solvedAnswer = form.State.Answer;
  form.Pict_MouseDown(QPointF(10, 70));  // column 0, but no switch is pressed now
  EXPECT_EQ(form.State.Celebration, CelebrationNone);
  EXPECT_FALSE(form.Timer1->isActive());
  EXPECT_GT(Draws(), drawsBefore);
  // A count of 0 shows that the press only started the new puzzle: a switch set at column 0 would
  // have made it 1.
  EXPECT_EQ(form.State.PressCount, 0);
  EXPECT_EQ(form.LbCount->text().toStdString(), "Count:0/2");
  EXPECT_NE(solvedSwitches, form.State.Switches);
  // The new answer is drawn at random, so it could repeat the old one under some seed; the message
  // is for that case.
  EXPECT_NE(solvedAnswer, form.State.Answer) << "the same hidden switches by chance: change seed";
}

// The board's cells, read back from a grab, against the strip's cells.
struct PaintCase {
  const char* Name;
  int TypeIndex;
  // Written straight into the state, so a celebration can be painted without solving a puzzle or
  // waiting for the timer.
  std::int16_t Celebration;
};

void PrintTo(const PaintCase& paint, std::ostream* out) {
  *out << paint.Name;
}

class BoardPaint : public FormFixture, public ::testing::WithParamInterface<PaintCase> {};

// Rows of a known board: every row mixes 0 and 1 differently, so a cell drawn from the wrong
// grid or with the wrong sprite shows.
void FillKnownBoard(PuzzleState& state, std::int16_t celebration) {
  const char* const lights[] = {"11001100", "10100101", "01110001", "00011110"};
  // In the grids the goal is not shown at all, and its all-ones rows would stand out if it were
  // painted there.
  const char* const goal[] = {"10110010", "11111111", "11111111", "11111111"};
  const char* const switches[] = {"00100100", "01000010", "00011000", "10000001"};
  const char* const frame[] = {"01000000", "01000000", "01000000", "01000000"};
  // Four rows are always filled, enough for the 8 x 4 grids; the single-row layout shows only the
  // first.
  for (int row = 0; row < 4; ++row) {
    SetRow(state.Lights, row, lights[row]);
    SetRow(state.Goal, row, goal[row]);
    SetRow(state.Switches, row, switches[row]);
    SetRow(state.AnimGrid, row, frame[row]);
  }
  state.Celebration = celebration;
}

TEST_P(BoardPaint, EveryCellIsItsSpriteCellPixelForPixel) {
  const PaintCase& paint = GetParam();
  Form1Parts& form = Start();
  if (paint.TypeIndex != 0) {
    Choose(form.CmType, paint.TypeIndex);
  }
  // Filled after the type is chosen, as a new puzzle would overwrite the known rows.
  FillKnownBoard(form.State, paint.Celebration);

  // Also run on a screen of device pixel ratio 2 (see CMakeLists.txt): there every board cell
  // is 64 x 64 device pixels and must come unscaled from the strip drawn at that size.
  const QPixmap grab = form.Pict->grab(form.Pict->contentsRect());
  const qreal ratio = grab.devicePixelRatio();
  ASSERT_TRUE(ratio == 1.0 || ratio == 2.0) << "no strip is drawn for ratio " << ratio;
  // The size of a cell in device pixels, which is also the size of a sprite in the strip for that
  // ratio.
  const int side = ratio == 2.0 ? 64 : 32;
  const QImage board = grab.toImage().convertToFormat(QImage::Format_RGB32);
  const QImage strip =
      QImage(ratio == 2.0 ? QStringLiteral(":/sprites@2x.bmp") : QStringLiteral(":/sprites.bmp"))
          .convertToFormat(QImage::Format_RGB32);
  // Four sprites side by side, so the last one the loop below can ask for, number 3, is still
  // inside the strip.
  ASSERT_EQ(strip.size(), QSize(4 * side, side));

  const PuzzleState& state = form.State;
  const bool celebrating = paint.Celebration != CelebrationNone;
  // What each board row shows, as the player sees it: light rows then switch rows.
  struct ShownRow {
    // Points into the form's state, which is not changed while the rows are in use.
    const Grid* Cells;
    int GridRow;
    // Sprites 0 and 1 are the two states of a light, goal or frame cell, 2 and 3 those of a
    // switch. The cell's value is added to this number.
    int FirstSprite;
  };
  std::vector<ShownRow> shown;
  // The single-row layout has three board rows of different grids, all taken from grid row 0.
  if (state.PlayRows == 1) {
    shown = {{celebrating ? &state.AnimGrid : &state.Goal, 0, 0},
             {&state.Lights, 0, 0},
             {&state.Switches, 0, 2}};
  } else {
    // All light rows come before all switch rows, so an 8 x 4 grid gives eight board rows, and
    // board row 5 is switch row 1.
    for (int row = 0; row < state.BoardHeight; ++row) {
      shown.push_back({celebrating ? &state.AnimGrid : &state.Lights, row, 0});
    }
    for (int row = 0; row < state.BoardHeight; ++row) {
      shown.push_back({&state.Switches, row, 2});
    }
  }
  // At ratio 1 this is 256 x 96 for the single row and 256 x 256 for an 8 x 4 grid. A wrong size
  // stops the test here, before cells are cut out past the edge.
  ASSERT_EQ(board.size(), QSize(state.BoardWidth * side, static_cast<int>(shown.size()) * side));

  for (std::size_t boardRow = 0; boardRow < shown.size(); ++boardRow) {
    const ShownRow& row = shown[boardRow];
    for (int column = 0; column < state.BoardWidth; ++column) {
      // In the switch row 00100100, column 2 holds 1, so the sprite is 2 + 1 = 3, which at ratio 1
      // starts at x 96 of the strip.
      const int sprite = row.FirstSprite + (*row.Cells)[row.GridRow][column];
      const QImage cell = board.copy(column * side, static_cast<int>(boardRow) * side, side, side);
      EXPECT_EQ(cell, strip.copy(sprite * side, 0, side, side))
          << "board row " << boardRow << ", column " << column << ": expected sprite " << sprite
          << " from " << RowText(*row.Cells, row.GridRow, state.BoardWidth);
    }
  }
}

// Each layout is painted both in play and celebrating, since that decides which grid fills the
// goal row or the light rows.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BoardPaint,
    ::testing::Values(
        PaintCase{"single row in play: goal, lights, switches", 0, CelebrationNone},
        PaintCase{"single row celebrating: the frame replaces the goal", 0, CelebrationExact},
        PaintCase{"grid in play: lights above switches, no goal", 1, CelebrationNone},
        PaintCase{"grid celebrating: the frame replaces the lights", 3, CelebrationOverTarget}),
    [](const ::testing::TestParamInfo<PaintCase>& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace brenvik::testing
