// The four switch patterns, their wrap-around, and what ApplySwitch leaves alone.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/puzzle_state.h"

namespace brenvik {
namespace {

using Cell = std::pair<int, int>;  // (row, column)

// Builds a board without running any game setup, so fields not set here keep the defaults of
// PuzzleState; the pattern tests count on Lights starting dark.
PuzzleState Board(std::int16_t type, std::int16_t width, std::int16_t height) {
  PuzzleState state;
  state.GameType = type;
  state.BoardWidth = width;
  state.BoardHeight = height;
  // Type A plays in a single row whatever the height, so an 8x4 board gets PlayRows 1 while the
  // other types get 4.
  state.PlayRows = type == TypeA ? 1 : height;
  return state;
}

// Scans the whole grid and not just the board, so a light switched on outside the play area shows
// up too.
std::set<Cell> LitCells(const Grid& grid) {
  std::set<Cell> cells;
  for (int row = 0; row < GridSize; ++row) {
    for (int column = 0; column < GridSize; ++column) {
      if (grid[row][column] != 0) {
        cells.insert({row, column});
      }
    }
  }
  return cells;
}

// One press and the cells it must light. x is the column and y the row, while a Cell is (row,
// column): the press x=2, y=3 in TypeBMiddle has its centre at {3, 2}. GoogleTest finds PrintTo by
// argument-dependent lookup and prints the name instead of raw bytes.
struct PatternCase {
  std::string name;
  std::int16_t type, width, height, x, y;
  std::set<Cell> flipped;
  friend void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }
};

class PatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternTest, FlipsExactlyThePatternOnDarkLights) {
  const PatternCase& c = GetParam();
  PuzzleState state = Board(c.type, c.width, c.height);
  ApplySwitch(state, c.x, c.y);
  EXPECT_EQ(LitCells(state.Lights), c.flipped);
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    EveryType, PatternTest,
    ::testing::Values(
        PatternCase{"TypeALeftEdgeWrapsToLastColumn", TypeA, 8, 4, 0, 0, {{0, 7}, {0, 0}, {0, 1}}},
        PatternCase{"TypeARightEdgeWrapsToColumnZero", TypeA, 8, 4, 7, 0, {{0, 6}, {0, 7}, {0, 0}}},
        PatternCase{"TypeAIgnoresTheRow", TypeA, 8, 4, 7, 3, {{0, 6}, {0, 7}, {0, 0}}},
        PatternCase{"TypeBCornerWrapsBothWays",
                    TypeB,
                    5,
                    4,
                    0,
                    0,
                    {{0, 4}, {0, 0}, {0, 1}, {3, 0}, {1, 0}}},
        PatternCase{"TypeBMiddle", TypeB, 6, 6, 2, 3, {{3, 1}, {3, 2}, {3, 3}, {2, 2}, {4, 2}}},
        PatternCase{"TypeCBottomRowWrapsToTop",
                    TypeC,
                    4,
                    4,
                    0,
                    3,
                    {{2, 3}, {2, 0}, {2, 1}, {3, 3}, {3, 0}, {3, 1}, {0, 3}, {0, 0}, {0, 1}}},
        PatternCase{
            "TypeDRowAndColumnCrossOnce",
            TypeD,
            6,
            5,
            4,
            2,
            {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {0, 4}, {1, 4}, {3, 4}, {4, 4}}},
        PatternCase{"UnknownTypeFlipsNothing", 7, 6, 5, 1, 1, {}},
        PatternCase{"TypeZeroFlipsNothing", 0, 6, 5, 1, 1, {}}),
    [](const auto& info) { return info.param.name; });

// Every pattern on every allowed board size: cells all different, all in the play area, its
// own inverse, and nothing but Lights touched.
TEST(ApplySwitchTest, EveryPatternOnEverySizeIsItsOwnInverseInsideThePlayArea) {
  // Cells per pattern, indexed by type. Type D has no fixed size, so its entry stays 0 and the
  // count is worked out below.
  const int patternSize[] = {0, 3, 5, 9, 0};
  for (std::int16_t type = TypeA; type <= TypeD; ++type) {
    for (std::int16_t width = 4; width <= 10; ++width) {
      for (std::int16_t height = 4; height <= 10; ++height) {
        PuzzleState state = Board(type, width, height);
        // A nonzero mark in each grid that must stay untouched, so that clearing it would show as
        // well as writing to it.
        state.Goal[0][0] = 1;
        state.Switches[1][1] = 1;
        state.Answer[2][2] = 1;
        state.AnimGrid[3][3] = 1;
        state.PressCount = 5;
        const PuzzleState before = state;
        for (std::int16_t y = 0; y < state.PlayRows; ++y) {
          for (std::int16_t x = 0; x < width; ++x) {
            SCOPED_TRACE(::testing::Message() << "type " << type << " " << width << "x" << height
                                              << " switch (" << y << ", " << x << ")");
            ApplySwitch(state, x, y);
            const std::set<Cell> lit = LitCells(state.Lights);
            // Type D's row and column share the pressed cell, which counts once: 6x5 gives 6 + 5 -
            // 1 = 10.
            const std::size_t expected =
                type == TypeD ? static_cast<std::size_t>(width + height - 1) : patternSize[type];
            EXPECT_EQ(lit.size(), expected);
            for (const auto& [row, column] : lit) {
              EXPECT_LT(row, state.PlayRows);
              EXPECT_LT(column, width);
            }
            // The second press also darkens the board again, so the next switch's lit cells are
            // its own pattern alone.
            ApplySwitch(state, x, y);
            EXPECT_EQ(state.Lights, before.Lights);
          }
        }
        // Compared after every switch of this board has been pressed twice.
        EXPECT_EQ(state.Goal, before.Goal);
        EXPECT_EQ(state.Switches, before.Switches);
        EXPECT_EQ(state.Answer, before.Answer);
        EXPECT_EQ(state.AnimGrid, before.AnimGrid);
        EXPECT_EQ(state.PressCount, before.PressCount);
      }
    }
  }
}

// The fields set first all differ from their expected defaults, so these checks pass only if
// SetDefaults really writes them.
TEST(PuzzleStateTest, DefaultsAreTheFirstStartSettings) {
  PuzzleState state;
  state.GameType = TypeC;
  state.BoardWidth = 10;
  state.BoardHeight = 9;
  state.PlayRows = 9;
  state.Level = 6;
  SetDefaults(state);
  EXPECT_EQ(state.GameType, TypeA);
  EXPECT_EQ(state.PlayRows, 1);
  EXPECT_EQ(state.BoardWidth, 8);
  EXPECT_EQ(state.BoardHeight, 4);
  EXPECT_EQ(state.Level, 1);
  EXPECT_EQ(state.TargetCount, 0);
  EXPECT_FALSE(state.Loading);
}

}  // namespace
}  // namespace brenvik
