// Long seeded random play over every type and size, checked against an independent model of
// the patterns after every step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "engine/celebration.h"
#include "engine/new_game.h"
#include "engine/play.h"

namespace brenvik {
namespace {

// Whether the switch at (row, column) flips the light at (lightRow, lightColumn), from the
// shape of each pattern rather than the order of its flips.
bool Covers(const PuzzleState& s, int row, int column, int lightRow, int lightColumn) {
  const int w = s.BoardWidth;
  const int h = s.BoardHeight;
  // Steps between two positions on a ring of n, the shorter way round: for columns 0 and 4 at
  // width 5, d is 4 and n - d is 1, so they are neighbours.
  const auto distance = [](int a, int b, int n) {
    const int d = std::abs(a - b) % n;
    return d < n - d ? d : n - d;
  };
  const int dc = distance(column, lightColumn, w);
  const int dr = distance(row, lightRow, h);
  // The distance tests count a light as flipped once. That holds because the sizes played are at
  // least 4, where the neighbours on either side of a switch are different cells; on a ring of 2
  // they would be the same cell.
  switch (s.GameType) {
    case TypeA:
      return lightRow == 0 && dc <= 1;
    case TypeB:
      return dr + dc <= 1;
    case TypeC:
      return dr <= 1 && dc <= 1;
    case TypeD:
      return row == lightRow || column == lightColumn;
    default:
      return false;
  }
}

// Works a light out from scratch: the goal value plus one for each hidden or player's switch that
// covers it, modulo 2. A switch set in both grids adds 2 and so cancels, which is why matching the
// hidden switches brings the goal back.
int ModelLight(const PuzzleState& s, int lightRow, int lightColumn) {
  int value = s.Goal[lightRow][lightColumn];
  for (int row = 0; row < s.PlayRows; ++row) {
    for (int column = 0; column < s.BoardWidth; ++column) {
      const int set = s.Answer[row][column] + s.Switches[row][column];
      if (Covers(s, row, column, lightRow, lightColumn)) {
        value += set;
      }
    }
  }
  return value % 2;
}

bool InPlay(const PuzzleState& s, int row, int column) {
  return row < s.PlayRows && column < s.BoardWidth;
}

// The assertions here end only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
// stop the test as well.
void CheckInvariants(const PuzzleState& s) {
  int pressed = 0;
  int answered = 0;
  bool atGoal = true;
  for (int row = 0; row < s.PlayRows; ++row) {
    for (int column = 0; column < s.BoardWidth; ++column) {
      pressed += s.Switches[row][column];
      answered += s.Answer[row][column];
      ASSERT_EQ(s.Lights[row][column], ModelLight(s, row, column))
          << "light (" << row << ", " << column << ")";
      atGoal = atGoal && s.Lights[row][column] == s.Goal[row][column];
    }
  }
  // PressCount is the number of switches now set, not of presses made: pressing one cell twice
  // brings it back down.
  ASSERT_EQ(s.PressCount, pressed);
  ASSERT_EQ(answered, s.TargetCount);
  ASSERT_GE(s.Celebration, 0);
  ASSERT_LE(s.Celebration, 3);
  // This holds one way only. Lights may stand at the goal without a celebration when a scramble
  // cancels out.
  if (s.Celebration != CelebrationNone) {
    ASSERT_TRUE(atGoal) << "celebrating a board that is not at its goal";
  }
}

// Copies of the cells outside the play area, which no operation may touch.
struct Outside {
  explicit Outside(const PuzzleState& s) : state(s) {}
  void ExpectUnchanged(const PuzzleState& now) const {
    for (int row = 0; row < GridSize; ++row) {
      for (int column = 0; column < GridSize; ++column) {
        if (InPlay(now, row, column)) {
          continue;
        }
        ASSERT_EQ(now.Lights[row][column], state.Lights[row][column]);
        ASSERT_EQ(now.Goal[row][column], state.Goal[row][column]);
        ASSERT_EQ(now.Switches[row][column], state.Switches[row][column]);
        ASSERT_EQ(now.Answer[row][column], state.Answer[row][column]);
      }
    }
  }
  PuzzleState state;
};

void ExpectVerdict(const PuzzleState& s) {
  bool differs = false;
  for (int row = 0; row < s.PlayRows; ++row) {
    for (int column = 0; column < s.BoardWidth; ++column) {
      differs = differs || s.Switches[row][column] != s.Answer[row][column];
    }
  }
  // The count is tested first: with target 2, three switches give 1 whatever they are. One switch,
  // or two that are not the hidden pair, give 2, and only the hidden switches themselves give 3.
  const std::int16_t expected = s.TargetCount < s.PressCount ? 1 : differs ? 2 : 3;
  ASSERT_EQ(s.Celebration, expected);
}

TEST(ModelTest, LongRandomPlayKeepsEveryInvariant) {
  // The chooser picks settings and moves, while the other generator feeds only NewGame. Both seeds
  // are fixed, but uniform_int_distribution may give different numbers under another standard
  // library, so the walk can differ between platforms.
  std::mt19937 chooser(20261218);
  SeededRandom random(99);
  // One state serves every game, so a smaller board inherits cells from larger ones, and Outside
  // then has real leftovers to compare.
  PuzzleState state;
  const auto pick = [&](int low, int high) {
    return static_cast<std::int16_t>(std::uniform_int_distribution<int>(low, high)(chooser));
  };
  int solved = 0;
  int verdicts[4] = {0, 0, 0, 0};
  for (int game = 0; game < 600; ++game) {
    state.GameType = pick(1, 4);
    state.BoardWidth = pick(4, 10);
    state.BoardHeight = pick(4, 10);
    state.PlayRows = state.GameType == TypeA ? 1 : state.BoardHeight;
    state.Level = pick(1, state.GameType == TypeA ? 3 : 8);
    // Taken after the new size is set but before NewGame, so the copy still has the previous
    // game's cells.
    Outside before(state);
    ASSERT_EQ(NewGame(state, random).Timer, TimerChange::Stop);
    ASSERT_NO_FATAL_FAILURE(before.ExpectUnchanged(state));
    ASSERT_NO_FATAL_FAILURE(CheckInvariants(state));
    ASSERT_EQ(state.PressCount, 0);

    for (int step = 0; step < 60 && state.Celebration == CelebrationNone; ++step) {
      Outside outside(state);
      const int action = pick(0, 9);
      if (action == 0) {
        ResetSwitches(state);
        ASSERT_EQ(state.PressCount, 0);
      } else if (action == 1) {
        ASSERT_EQ(StepCelebration(state), WindowEffects{});
      } else {
        // Mostly presses toward the hidden answer, so that puzzles get solved.
        std::int16_t row = pick(0, state.PlayRows - 1);
        std::int16_t column = pick(0, state.BoardWidth - 1);
        // Half of the actions press a cell where the switches differ from the answer. The loops do
        // not break, so the last such cell in reading order is taken; if none differs, the random
        // cell stands.
        if (action >= 5) {
          for (int r = 0; r < state.PlayRows; ++r) {
            for (int c = 0; c < state.BoardWidth; ++c) {
              if (state.Switches[r][c] != state.Answer[r][c]) {
                row = static_cast<std::int16_t>(r);
                column = static_cast<std::int16_t>(c);
              }
            }
          }
        }
        const WindowEffects effects = PressSwitch(state, column, row);
        ASSERT_EQ(effects.Timer == TimerChange::Start, state.Celebration != CelebrationNone);
        if (state.Celebration != CelebrationNone) {
          ASSERT_NO_FATAL_FAILURE(ExpectVerdict(state));
          // NewGame leaves the old phase in place, so the winning press has to set it back to 0
          // itself.
          ASSERT_EQ(state.AnimPhase, 0);
        }
      }
      ASSERT_NO_FATAL_FAILURE(outside.ExpectUnchanged(state));
      ASSERT_NO_FATAL_FAILURE(CheckInvariants(state));
    }

    if (state.Celebration != CelebrationNone) {
      ++solved;
      ++verdicts[state.Celebration];
      // Two full rounds, so the wrap to phase 0 is crossed twice.
      for (int tick = 1; tick <= 2 * state.BoardWidth; ++tick) {
        StepCelebration(state);
        ASSERT_EQ(state.AnimPhase, tick % state.BoardWidth);
      }
      ASSERT_NO_FATAL_FAILURE(CheckInvariants(state));
      // About half of the celebrations end by a reset; the others are still running when the next
      // NewGame is called.
      if (pick(0, 1) == 0) {
        ResetSwitches(state);
        ASSERT_NO_FATAL_FAILURE(CheckInvariants(state));
      }
    }
  }
  // The walk must actually reach the verdicts it checks.
  EXPECT_GT(solved, 300);
  EXPECT_GT(verdicts[2], 0);
  EXPECT_GT(verdicts[3], 0);
}

}  // namespace
}  // namespace brenvik
