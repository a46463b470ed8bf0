// The frames of the three celebrations, tick by tick.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "engine/celebration.h"
#include "tests/support/board_text.h"

namespace brenvik {
namespace {

using fixtures::RowText;
using fixtures::SetRow;

// Steps a celebration one tick at a time and compares the board's AnimGrid and AnimPhase with
// frames written out as text. Each table holds the frames for one board width, and the
// parameterised test plays it three times, once per celebration, from a fresh state at phase 0.
// The tick counter only moves forward, so the frames of a table must stand in ascending tick
// order. Separate tests cover a state without a celebration, a celebration value outside 1 to 3,
// and the columns to the right of the board.
struct Frame {
  int tick;
  std::int16_t phase;
  std::array<std::string, 3> patterns;  // celebrations 1, 2 and 3
};

struct FrameTable {
  std::string name;
  std::int16_t width;
  std::vector<Frame> frames;
  friend void PrintTo(const FrameTable& t, std::ostream* os) { *os << t.name; }
};

class FrameTest : public ::testing::TestWithParam<FrameTable> {};

// Run on a type A board 4 rows high: every row up to BoardHeight gets the frame, though only
// row 0 is shown.
TEST_P(FrameTest, TicksAfterTheVerdictGiveTheTablesFrames) {
  const FrameTable& table = GetParam();
  for (std::int16_t celebration = 1; celebration <= 3; ++celebration) {
    SCOPED_TRACE(::testing::Message() << "celebration " << celebration);
    PuzzleState state;
    state.BoardWidth = table.width;
    state.BoardHeight = 4;
    state.Celebration = celebration;
    state.AnimPhase = 0;
    int tick = 0;
    for (const Frame& frame : table.frames) {
      // Ticks left out of the table are still played and their effects checked: the width 8 table
      // goes from tick 3 to tick 7, so this loop runs four times there.
      while (tick < frame.tick) {
        EXPECT_EQ(StepCelebration(state), (WindowEffects{TimerChange::Keep, false, true}));
        ++tick;
      }
      SCOPED_TRACE(::testing::Message() << "tick " << tick);
      EXPECT_EQ(state.AnimPhase, frame.phase);
      for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(RowText(state.AnimGrid, row, table.width), frame.patterns[celebration - 1])
            << "row " << row;
      }
      // Row 4 is the first row past a board 4 rows high, so a loop that ran one row too far would
      // show here.
      EXPECT_EQ(state.AnimGrid[4][0], 0) << "below BoardHeight";
    }
  }
}

// The phase is the tick modulo the width, so at width 5 tick 5 is phase 0 and tick 6 repeats tick
// 1. An odd width breaks the alternation: phases 4 and 0 are both even and give the same frame
// twice in celebrations 1 and 2. At width 8, phase 7 is followed by phase 0 and the alternation
// holds.
INSTANTIATE_TEST_SUITE_P(Widths, FrameTest,
                         ::testing::Values(FrameTable{"OddWidth5",
                                                      5,
                                                      {{1, 1, {"11111", "01010", "01000"}},
                                                       {2, 2, {"00000", "10101", "00100"}},
                                                       {3, 3, {"11111", "01010", "00010"}},
                                                       {4, 4, {"00000", "10101", "00001"}},
                                                       {5, 0, {"00000", "10101", "10000"}},
                                                       {6, 1, {"11111", "01010", "01000"}}}},
                                           FrameTable{
                                               "EvenWidth8",
                                               8,
                                               {{1, 1, {"11111111", "01010101", "01000000"}},
                                                {2, 2, {"00000000", "10101010", "00100000"}},
                                                {3, 3, {"11111111", "01010101", "00010000"}},
                                                {7, 7, {"11111111", "01010101", "00000001"}},
                                                {8, 0, {"00000000", "10101010", "10000000"}},
                                                {9, 1, {"11111111", "01010101", "01000000"}}}}),
                         [](const auto& info) { return info.param.name; });

TEST(StepCelebrationTest, WithoutACelebrationChangesNothingAndAsksForNothing) {
  PuzzleState state;
  // A phase and a lit cell that are not zero, so that a step or a cleared grid would be noticed.
  state.AnimPhase = 3;
  SetRow(state.AnimGrid, 0, "00010000");
  const PuzzleState before = state;
  EXPECT_EQ(StepCelebration(state), WindowEffects{});
  EXPECT_EQ(state.AnimPhase, 3);
  EXPECT_EQ(state.AnimGrid, before.AnimGrid);
}

TEST(StepCelebrationTest, AnUnknownVerdictShowsADarkFrameAndKeepsTicking) {
  PuzzleState state;
  state.Celebration = 9;
  SetRow(state.AnimGrid, 0, "11111111");
  EXPECT_TRUE(StepCelebration(state).Redraw);
  EXPECT_EQ(state.AnimPhase, 1);
  EXPECT_EQ(RowText(state.AnimGrid, 0, 8), "00000000");
}

TEST(StepCelebrationTest, LeavesColumnsBeyondTheBoardAlone) {
  PuzzleState state;
  state.BoardWidth = 4;
  state.Celebration = CelebrationOverTarget;
  // The first step lights columns 0 to 3, while the mixed pattern from column 4 on must come
  // through unchanged.
  SetRow(state.AnimGrid, 0, "0000101010");
  StepCelebration(state);
  EXPECT_EQ(RowText(state.AnimGrid, 0, 10), "1111101010");
}

}  // namespace
}  // namespace brenvik
