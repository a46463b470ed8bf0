// Pressing, the solved test, the verdicts of the worked games, reset and presses mid-celebration.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/new_game.h"
#include "engine/play.h"
#include "tests/support/board_text.h"

namespace brenvik {
namespace {

using fixtures::RowText;
using fixtures::ScriptedRandom;
using fixtures::SetRow;

// A type A puzzle as a worked game gives it: the goal, the hidden switches and the lights they
// leave, which must agree with the patterns.
PuzzleState TypeAPuzzle(std::int16_t width, std::int16_t level, const std::string& goal,
                        const std::string& answer, const std::string& startLights) {
  PuzzleState state;
  state.BoardWidth = width;
  state.Level = level;
  state.TargetCount = TargetCountFor(TypeA, width, 1, level);
  SetRow(state.Goal, 0, goal);
  // The lights start as the goal, and the hidden switches are then applied to them. ApplySwitch
  // flips lights only, so Switches and PressCount stay at zero and the game starts with no press
  // made.
  SetRow(state.Lights, 0, goal);
  SetRow(state.Answer, 0, answer);
  for (std::int16_t column = 0; column < width; ++column) {
    if (state.Answer[0][column] != 0) {
      ApplySwitch(state, column, 0);
    }
  }
  // A failure here does not stop the test; the state is still returned, and the message shows that
  // the case's own data is at fault rather than the press being tested.
  EXPECT_EQ(RowText(state.Lights, 0, width), startLights) << "fixture disagrees with patterns";
  return state;
}

// The column to press and the state expected right after that press, not before it.
struct Step {
  std::int16_t column;
  std::string switches, lights;
  std::int16_t pressCount, celebration;
};

struct GameCase {
  std::string name;
  std::int16_t width, level, target;
  std::string goal, answer, startLights;
  std::vector<Step> steps;
  friend void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }
};

class WorkedGameTest : public ::testing::TestWithParam<GameCase> {};

TEST_P(WorkedGameTest, EveryPressGivesTheStepsSwitchesLightsCountAndVerdict) {
  const GameCase& c = GetParam();
  PuzzleState state = TypeAPuzzle(c.width, c.level, c.goal, c.answer, c.startLights);
  EXPECT_EQ(state.TargetCount, c.target);
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    SCOPED_TRACE(::testing::Message() << "step " << i + 1 << ", column " << step.column);
    // In these games only the final press reaches the goal, so it alone starts the timer; the
    // earlier ones keep it as it is.
    const bool last = i + 1 == c.steps.size();
    const WindowEffects effects = PressSwitch(state, step.column, 0);
    EXPECT_EQ(RowText(state.Switches, 0, c.width), step.switches);
    EXPECT_EQ(RowText(state.Lights, 0, c.width), step.lights);
    EXPECT_EQ(state.PressCount, step.pressCount);
    EXPECT_EQ(state.Celebration, step.celebration);
    EXPECT_EQ(effects, (WindowEffects{last ? TimerChange::Start : TimerChange::Keep, true, true}));
  }
}

// The games with verdicts 1 and 2 need a width divisible by 3, where different switches can have
// the same effect. At width 6, switches 0 and 3 together flip the whole row, and so do 1 and 4.
// Hidden switches 0 and 1 can therefore be answered by 3 and 4, and hidden switch 0 by 1, 3 and 4.
// At width 8 no other set does what the hidden one does, so those games can end only with verdict
// 3.
INSTANTIATE_TEST_SUITE_P(
    WorkedGames, WorkedGameTest,
    ::testing::Values(GameCase{"ExactSwitchesGiveVerdict3",
                               8,
                               1,
                               2,
                               "10110010",
                               "00100100",
                               "11001100",
                               {{2, "00100000", "10111100", 1, 0},
                                {5, "00100100", "10110010", 2, 3}}},
                      GameCase{"DetourThatClearsASwitchStillGivesVerdict3",
                               8,
                               1,
                               2,
                               "10110010",
                               "00100100",
                               "11001100",
                               {{0, "10000000", "00001101", 1, 0},
                                {5, "10000100", "00000011", 2, 0},
                                {0, "00000100", "11000010", 1, 0},
                                {2, "00100100", "10110010", 2, 3}}},
                      GameCase{"MoreSwitchesThanTargetGiveVerdict1",
                               6,
                               1,
                               1,
                               "011010",
                               "100000",
                               "101011",
                               {{1, "010000", "010011", 1, 0},
                                {3, "010100", "011101", 2, 0},
                                {4, "010110", "011010", 3, 1}}},
                      GameCase{"OtherSwitchesWithinTargetGiveVerdict2",
                               6,
                               2,
                               2,
                               "011010",
                               "110000",
                               "010011",
                               {{3, "000100", "011101", 1, 0}, {4, "000110", "011010", 2, 2}}},
                      GameCase{"FewerSwitchesThanTargetGiveVerdict2NotVerdict1",
                               6,
                               3,
                               3,
                               "011010",
                               "110100",
                               "011101",
                               {{4, "000010", "011010", 1, 2}}}),
    [](const auto& info) { return info.param.name; });

// A pattern flips the same lights each time, so the second press is the exact reverse of the
// first. The count falls from 1 to 0 because the switch is off again.
TEST(PressSwitchTest, PressingACellTwiceUndoesThePress) {
  PuzzleState state = TypeAPuzzle(8, 1, "10110010", "00100100", "11001100");
  const PuzzleState before = state;
  PressSwitch(state, 6, 0);
  EXPECT_EQ(state.PressCount, 1);
  PressSwitch(state, 6, 0);
  EXPECT_EQ(state.Switches, before.Switches);
  EXPECT_EQ(state.Lights, before.Lights);
  EXPECT_EQ(state.PressCount, 0);
  EXPECT_EQ(state.Celebration, CelebrationNone);
}

// A scramble whose patterns cancelled out leaves the lights at the goal (made here by hand);
// only a press that brings them back there ends the puzzle.
TEST(PressSwitchTest, OnlyAPressCanSolveAScrambleThatCancelledOut) {
  PuzzleState state;
  state.GameType = TypeD;
  state.BoardWidth = 4;
  state.BoardHeight = 4;
  state.PlayRows = 4;
  state.TargetCount = 1;
  // One hidden switch to go with the target of 1. The lights are set by hand below and do not
  // follow from it, so the player's empty switches will differ from the answer.
  state.Answer[0][0] = 1;
  for (int row = 0; row < 4; ++row) {
    SetRow(state.Goal, row, "1111");
    SetRow(state.Lights, row, "1111");
  }
  ASSERT_TRUE(LightsMatchGoal(state));
  PressSwitch(state, 1, 2);
  EXPECT_EQ(state.Celebration, CelebrationNone);
  const WindowEffects effects = PressSwitch(state, 1, 2);
  // After the second press no switch is set: 0 is not above the target of 1, but the switches are
  // not the hidden ones, so the verdict is the one for another solution within the target.
  EXPECT_EQ(state.Celebration, CelebrationWithinTarget);
  EXPECT_EQ(effects.Timer, TimerChange::Start);
}

TEST(LightsMatchGoalTest, LooksOnlyAtThePlayArea) {
  PuzzleState state;
  state.GameType = TypeB;
  state.BoardWidth = 5;
  state.BoardHeight = 4;
  state.PlayRows = 4;
  // The goal is dark, so a single lit cell inside the play area is enough to break the match.
  // These three lie outside the 5 x 4 area, just below it, just right of it and in a far corner.
  state.Lights[4][0] = 1;  // below the play area
  state.Lights[0][5] = 1;  // right of it
  state.Lights[10][10] = 1;
  EXPECT_TRUE(LightsMatchGoal(state));
  // Row 3, column 4 is the last cell of the area; a loop that stopped one short in either
  // direction would miss it.
  state.Lights[3][4] = 1;  // its last cell
  EXPECT_FALSE(LightsMatchGoal(state));
}

class ResetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = TypeAPuzzle(8, 1, "10110010", "00100100", "11001100");
    // A copy from before the first press, which the tests use as the state a reset must bring
    // back.
    scrambled_ = state_;
  }
  PuzzleState state_;
  PuzzleState scrambled_;
};

TEST_F(ResetTest, TakesBackThePlayersSwitchesAndKeepsThePuzzle) {
  // The patterns of switches 0 and 6 meet at column 7, which is flipped twice, so the reset has to
  // undo overlapping patterns, not just relight single cells.
  PressSwitch(state_, 0, 0);
  PressSwitch(state_, 6, 0);
  EXPECT_EQ(ResetSwitches(state_), (WindowEffects{TimerChange::Keep, true, true}));
  EXPECT_EQ(state_.Lights, scrambled_.Lights);
  EXPECT_EQ(state_.Switches, scrambled_.Switches);
  EXPECT_EQ(state_.Goal, scrambled_.Goal);
  EXPECT_EQ(state_.Answer, scrambled_.Answer);
  EXPECT_EQ(state_.TargetCount, 2);
  EXPECT_EQ(state_.PressCount, 0);
}

// The effects are the same as for a reset that changed something, so a caller cannot tell from
// them whether a switch was set.
TEST_F(ResetTest, WithNoSwitchSetChangesNoLightButStillAsksForLabelAndRedraw) {
  EXPECT_EQ(ResetSwitches(state_), (WindowEffects{TimerChange::Keep, true, true}));
  EXPECT_EQ(state_.Lights, scrambled_.Lights);
  EXPECT_EQ(state_.PressCount, 0);
}

TEST_F(ResetTest, DuringACelebrationEndsItLeavesTheTimerAndTheFrameAndCanBeSolvedAgain) {
  PressSwitch(state_, 2, 0);
  PressSwitch(state_, 5, 0);
  ASSERT_EQ(state_.Celebration, CelebrationExact);
  // Moves the show on by hand, to the frame that celebration 3 has at phase 4, so that a reset
  // clearing either the phase or the grid would be noticed.
  state_.AnimPhase = 4;
  SetRow(state_.AnimGrid, 0, "00001000");

  const WindowEffects effects = ResetSwitches(state_);
  // Unlike NewGame, which asks for the timer to stop, a reset leaves it as it is.
  EXPECT_EQ(effects.Timer, TimerChange::Keep);
  EXPECT_EQ(state_.Celebration, CelebrationNone);
  EXPECT_EQ(state_.AnimPhase, 4);
  EXPECT_EQ(RowText(state_.AnimGrid, 0, 8), "00001000");
  EXPECT_EQ(state_.Lights, scrambled_.Lights);

  // The same puzzle again, now with a fresh verdict from phase 0.
  PressSwitch(state_, 5, 0);
  PressSwitch(state_, 2, 0);
  EXPECT_EQ(state_.Celebration, CelebrationExact);
  // The phase was still 4 after the reset, so this 0 comes from the solving press.
  EXPECT_EQ(state_.AnimPhase, 0);
}

TEST(PressBoardTest, DuringACelebrationStartsTheNextPuzzleWithoutTouchingASwitch) {
  PuzzleState state = TypeAPuzzle(8, 1, "10110010", "00100100", "11001100");
  PressSwitch(state, 2, 0);
  PressSwitch(state, 5, 0);
  ASSERT_EQ(state.Celebration, CelebrationExact);

  ScriptedRandom random;
  // The script for the next puzzle: eight goal cells, then a column and a row for each of two
  // hidden switches, since level 1 at width 8 gives a target of 1 + 1 = 2.
  for (char cell : std::string("01010101")) {
    random.PushInteger(cell - '0', 2);
  }
  for (int column : {0, 4}) {
    random.PushInteger(column, 8);
    random.PushDraw(0.0);
  }
  // The press lands on column 7, whose switch is off; it must not be set.
  const WindowEffects effects = PressBoard(state, random, 7, 0);
  EXPECT_EQ(effects, (WindowEffects{TimerChange::Stop, true, true}));
  // The whole script was used, so the press really led to a new puzzle and to no more draws than
  // that puzzle needs.
  EXPECT_EQ(random.Remaining(), 0u);
  EXPECT_EQ(state.Celebration, CelebrationNone);
  EXPECT_EQ(state.PressCount, 0);
  EXPECT_EQ(RowText(state.Switches, 0, 8), "00000000");
  EXPECT_EQ(RowText(state.Goal, 0, 8), "01010101");
  // Columns 0 and 4 as scripted, which shows that the answer comes from the draws and not from the
  // pressed column 7.
  EXPECT_EQ(RowText(state.Answer, 0, 8), "10001000");
}

TEST(PressBoardTest, InPlayPressesTheSwitch) {
  PuzzleState state = TypeAPuzzle(8, 1, "10110010", "00100100", "11001100");
  // Left empty on purpose: a press during play must not ask for random numbers, and the count of
  // used draws confirms it.
  ScriptedRandom noDraws;
  EXPECT_EQ(PressBoard(state, noDraws, 2, 0), (WindowEffects{TimerChange::Keep, true, true}));
  EXPECT_EQ(RowText(state.Switches, 0, 8), "00100000");
  EXPECT_EQ(noDraws.Used(), 0u);
}

}  // namespace
}  // namespace brenvik
