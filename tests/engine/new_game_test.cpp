// Target counts, the order of random draws, and what a new puzzle leaves alone.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/new_game.h"
#include "tests/support/board_text.h"

namespace brenvik {
namespace {

using fixtures::RowText;
using fixtures::ScriptedRandom;
using fixtures::SetRow;

// Pins down how a puzzle is dealt: the target count from type, size and level, the random draws
// NewGame consumes, and the state it resets or keeps. Tables of cases check TargetCountFor on its
// own; the NewGame tests then prepare a PuzzleState, run it and read the grids back as text rows
// or as sums of their 0/1 cells. ScriptedRandom gives exact control over each draw, so order and
// retries can be checked, while SeededRandom serves where only totals or untouched cells matter. A
// script has to be pushed in full before NewGame runs, in the order the draws are taken.
int CountOnes(const Grid& grid, int rows, int width) {
  int count = 0;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < width; ++column) {
      count += grid[row][column];
    }
  }
  return count;
}

// GoogleTest finds the friend PrintTo by argument-dependent lookup, so a failing case is reported
// by width and level instead of as raw bytes.
struct TypeACountCase {
  std::int16_t width, level, target;
  friend void PrintTo(const TypeACountCase& c, std::ostream* os) {
    *os << "width " << c.width << " level " << c.level;
  }
};

class TypeATargetTest : public ::testing::TestWithParam<TypeACountCase> {};

// The width adds nothing up to 6 and one from 7 on: width 6 at level 3 stays 3 (6 / 7 is 0), width
// 10 at level 3 gives 4.
TEST_P(TypeATargetTest, LevelPlusWidthOverSevenTruncated) {
  const auto& c = GetParam();
  EXPECT_EQ(TargetCountFor(TypeA, c.width, 1, c.level), c.target);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWidthAndLevel, TypeATargetTest,
    ::testing::Values(TypeACountCase{4, 1, 1}, TypeACountCase{4, 2, 2}, TypeACountCase{4, 3, 3},
                      TypeACountCase{5, 1, 1}, TypeACountCase{5, 2, 2}, TypeACountCase{5, 3, 3},
                      TypeACountCase{6, 1, 1}, TypeACountCase{6, 2, 2}, TypeACountCase{6, 3, 3},
                      TypeACountCase{7, 1, 2}, TypeACountCase{7, 2, 3}, TypeACountCase{7, 3, 4},
                      TypeACountCase{8, 1, 2}, TypeACountCase{8, 2, 3}, TypeACountCase{8, 3, 4},
                      TypeACountCase{9, 1, 2}, TypeACountCase{9, 2, 3}, TypeACountCase{9, 3, 4},
                      TypeACountCase{10, 1, 2}, TypeACountCase{10, 2, 3},
                      TypeACountCase{10, 3, 4}));

struct GridCountCase {
  std::string name;
  std::int16_t width, height, level, target;
  friend void PrintTo(const GridCountCase& c, std::ostream* os) { *os << c.name; }
};

class GridTargetTest : public ::testing::TestWithParam<GridCountCase> {};

// Rows named after the quotient; the halves catch rounding away from zero.
TEST_P(GridTargetTest, ProductOverSixteenRoundedHalfToEven) {
  const auto& c = GetParam();
  // The three grid types share one formula, so each row of the table runs for all of them; the
  // message tells which type failed.
  for (std::int16_t type : {TypeB, TypeC, TypeD}) {
    EXPECT_EQ(TargetCountFor(type, c.width, c.height, c.level), c.target) << "type " << type;
  }
}

// The quotient is width * height * level / 16. 4 x 6 at level 1 is 24 / 16 = 1.5 and goes up to
// the even 2, while 4 x 10 is 2.5 and goes down to 2. The names become test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    TheTable, GridTargetTest,
    ::testing::Values(
        GridCountCase{"Exactly1", 4, 4, 1, 1}, GridCountCase{"Q1_25", 4, 5, 1, 1},
        GridCountCase{"HalfUpTo2", 4, 6, 1, 2}, GridCountCase{"Q1_875", 6, 5, 1, 2},
        GridCountCase{"Exactly2", 8, 4, 1, 2}, GridCountCase{"HalfDownTo2", 4, 10, 1, 2},
        GridCountCase{"HalfDownTo2Again", 5, 8, 1, 2}, GridCountCase{"HalfUpTo4", 7, 8, 1, 4},
        GridCountCase{"HalfDownTo4", 6, 4, 3, 4}, GridCountCase{"Q6_25", 10, 10, 1, 6},
        GridCountCase{"HalfDownTo12", 10, 10, 2, 12}, GridCountCase{"HalfUpTo14", 9, 8, 3, 14},
        GridCountCase{"HalfUpTo18", 7, 5, 8, 18}, GridCountCase{"Largest50", 10, 10, 8, 50}),
    [](const auto& info) { return info.param.name; });

TEST(TargetCountTest, NeverReachesTheCellsInPlayForAnySetting) {
  for (std::int16_t type = TypeA; type <= TypeD; ++type) {
    const std::int16_t maxLevel = type == TypeA ? 3 : 8;
    for (std::int16_t width = 4; width <= 10; ++width) {
      for (std::int16_t height = 4; height <= 10; ++height) {
        // Type A plays on a single row, so its cells in play are just the width, whatever the
        // height loop says.
        const std::int16_t rows = type == TypeA ? 1 : height;
        for (std::int16_t level = 1; level <= maxLevel; ++level) {
          const std::int16_t target = TargetCountFor(type, width, rows, level);
          EXPECT_GE(target, 1);
          // Picks must be different switches, so a target above the cell count could never be
          // filled. The tightest case is type A, width 4, level 3: 3 of 4 cells.
          EXPECT_LT(target, width * rows);
        }
      }
    }
  }
}

// The goal row of the worked example, then picks of columns 2, 2 again (a retry) and 5.
TEST(NewGameTest, TypeADrawsGoalCellsThenColumnAndRowPerAttemptRetriesIncluded) {
  PuzzleState state;
  ScriptedRandom random;
  for (char cell : std::string("10110010")) {
    random.PushInteger(cell - '0', 2);
  }
  // The repeated 2 still uses up both its column and its row draw, which makes 8 goal draws plus 3
  // attempts of 2, or 14 in all.
  for (int column : {2, 2, 5}) {
    random.PushInteger(column, 8);
    random.PushDraw(0.999);  // the row, below 1: always 0
  }

  const WindowEffects effects = NewGame(state, random);

  EXPECT_EQ(random.Remaining(), 0u);
  EXPECT_EQ(random.Used(), 8u + 3u * 2u);
  EXPECT_EQ(RowText(state.Goal, 0, 8), "10110010");
  // The goal with both answers pressed: switch 2 flips columns 1 to 3 (10110010 to 11000010), then
  // switch 5 flips columns 4 to 6 (11001100).
  EXPECT_EQ(RowText(state.Lights, 0, 8), "11001100");
  EXPECT_EQ(RowText(state.Answer, 0, 8), "00100100");
  EXPECT_EQ(RowText(state.Switches, 0, 8), "00000000");
  EXPECT_EQ(state.TargetCount, 2);
  EXPECT_EQ(state.PressCount, 0);
  EXPECT_EQ(effects, (WindowEffects{TimerChange::Stop, true, true}));
}

TEST(NewGameTest, GridTypesLightTheWholeGoalWithoutDrawingForIt) {
  PuzzleState state;
  state.GameType = TypeB;
  state.BoardWidth = 4;
  state.BoardHeight = 10;
  state.PlayRows = 10;
  ScriptedRandom random;
  // Target 2 (40 / 16 = 2.5): switch (row 2, column 1), then a retry on it, then (row 7, column 3).
  for (auto [column, row] : {std::pair{1, 2}, std::pair{1, 2}, std::pair{3, 7}}) {
    // Column comes before row, each with its own range; the pairs are in that order too.
    random.PushInteger(column, 4);
    random.PushInteger(row, 10);
  }

  NewGame(state, random);

  // Six draws, two per attempt, are the whole script; a goal drawn cell by cell would need more.
  EXPECT_EQ(random.Remaining(), 0u);
  EXPECT_EQ(state.TargetCount, 2);
  EXPECT_EQ(CountOnes(state.Goal, 10, 4), 40);
  EXPECT_EQ(state.Answer[2][1], 1);
  EXPECT_EQ(state.Answer[7][3], 1);
  EXPECT_EQ(CountOnes(state.Answer, 10, 4), 2);
  // From a fully lit board, switch (row 2, column 1) darkens columns 0 to 2 of its row and column
  // 1 of the rows next to it.
  EXPECT_EQ(RowText(state.Lights, 2, 4), "0001");
  EXPECT_EQ(RowText(state.Lights, 1, 4), "1011");
  // Column 3 is the right edge, so the flip wraps round to column 0 and leaves only column 1 lit.
  EXPECT_EQ(RowText(state.Lights, 7, 4), "0100");
}

TEST(NewGameTest, LargestBoardPicksFiftyDifferentSwitches) {
  PuzzleState state;
  state.GameType = TypeD;
  state.BoardWidth = 10;
  state.BoardHeight = 10;
  state.PlayRows = 10;
  state.Level = 8;
  SeededRandom random(7);
  NewGame(state, random);
  // 10 * 10 * 8 / 16 = 50, half the board, so repeated picks are likely; 50 ones in Answer show
  // that none was counted twice.
  EXPECT_EQ(state.TargetCount, 50);
  EXPECT_EQ(CountOnes(state.Answer, 10, 10), 50);
}

TEST(NewGameTest, EndsACelebrationButKeepsItsLastFrame) {
  PuzzleState state;
  state.Celebration = CelebrationExact;
  state.AnimPhase = 5;
  SetRow(state.AnimGrid, 0, "00000100");
  state.Switches[0][3] = 1;
  state.PressCount = 1;
  SeededRandom random(1);

  EXPECT_EQ(NewGame(state, random), (WindowEffects{TimerChange::Stop, true, true}));
  EXPECT_EQ(state.Celebration, CelebrationNone);
  // The phase and the animation grid outlive the reset; only the celebration itself, the switches
  // and the press count go back to their start.
  EXPECT_EQ(state.AnimPhase, 5);
  EXPECT_EQ(RowText(state.AnimGrid, 0, 8), "00000100");
  EXPECT_EQ(state.PressCount, 0);
  EXPECT_EQ(RowText(state.Switches, 0, 8), "00000000");
}

TEST(NewGameTest, NarrowingTheBoardLeavesTheOuterColumnsAsTheyWere) {
  PuzzleState state;
  state.GameType = TypeC;
  state.BoardWidth = 10;
  state.BoardHeight = 6;
  state.PlayRows = 6;
  SeededRandom random(3);
  NewGame(state, random);
  // A full copy taken before the second game, whose draws carry on from the same generator.
  const PuzzleState wide = state;

  state.BoardWidth = 4;
  NewGame(state, random);
  // Goes through whole rows of the storage, not just the 6 in play, so clearing a grid in full
  // would show up as a difference.
  for (int row = 0; row < GridSize; ++row) {
    for (int column = 4; column < GridSize; ++column) {
      for (const auto grid : {&PuzzleState::Lights, &PuzzleState::Goal, &PuzzleState::Switches,
                              &PuzzleState::Answer}) {
        EXPECT_EQ((state.*grid)[row][column], (wide.*grid)[row][column]);
      }
    }
  }
}

TEST(RandomTest, IntegerBelowNStaysBelowNEvenForTheLargestDraws) {
  struct Case {
    double draw;
    std::int16_t n, expected;
  };
  // The greatest double below 1, the worst case for a draw from the half-open unit interval.
  const double largest = std::nextafter(1.0, 0.0);
  // 0.4999 * 2 truncates to 0 and 0.5 * 2 gives 1. A draw of exactly 1.0 would scale to 10 for n =
  // 10, so the result has to be held at n - 1 = 9.
  for (const Case& c : {Case{0.0, 2, 0}, Case{0.4999, 2, 0}, Case{0.5, 2, 1}, Case{largest, 2, 1},
                        Case{largest, 10, 9}, Case{largest, 1, 0}, Case{1.0, 10, 9}}) {
    ScriptedRandom random;
    random.PushDraw(c.draw);
    EXPECT_EQ(RandomBelow(random, c.n), c.expected) << c.draw << " below " << c.n;
  }
}

TEST(RandomTest, SeededDrawsAreInTheUnitIntervalAndSpreadOverIt) {
  SeededRandom random(12345);
  int low = 0;
  for (int i = 0; i < 10000; ++i) {
    // ASSERT ends the test at the first draw out of range instead of reporting thousands of them.
    const double r = random.Next();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    low += r < 0.5 ? 1 : 0;
  }
  // For 10000 even draws the expected count is 5000 with a standard deviation of 50, so the bounds
  // lie six deviations out.
  EXPECT_GT(low, 4700);
  EXPECT_LT(low, 5300);
}

}  // namespace
}  // namespace brenvik
