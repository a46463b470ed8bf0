// Pressing switches, the solved test, the verdict and the reset.
#include "engine/play.h"

#include "engine/new_game.h"

namespace brenvik {

WindowEffects PressSwitch(PuzzleState& state, std::int16_t column, std::int16_t row) {
  const std::int16_t old = state.Switches[row][column];
  state.Switches[row][column] = static_cast<std::int16_t>(1 - old);
  state.PressCount = static_cast<std::int16_t>(state.PressCount + (old != 0 ? -1 : 1));
  ApplySwitch(state, column, row);

  const WindowEffects pressed{TimerChange::Keep, true, true};
  // Any set of switches that brings back the goal ends the puzzle, also after a clearing press.
  if (LightsMatchGoal(state)) {
    return Then(pressed, Judge(state));
  }
  return pressed;
}

WindowEffects PressBoard(PuzzleState& state, RandomSource& random, std::int16_t column,
                         std::int16_t row) {
  if (state.Celebration != CelebrationNone) {
    return NewGame(state, random);
  }
  return PressSwitch(state, column, row);
}

bool LightsMatchGoal(const PuzzleState& state) {
  for (int row = 0; row < state.PlayRows; ++row) {
    for (int column = 0; column < state.BoardWidth; ++column) {
      if (state.Lights[row][column] != state.Goal[row][column]) {
        return false;
      }
    }
  }
  return true;
}

WindowEffects Judge(PuzzleState& state) {
  state.AnimPhase = 0;
  bool differs = false;
  for (int row = 0; row < state.PlayRows; ++row) {
    for (int column = 0; column < state.BoardWidth; ++column) {
      differs = differs || state.Switches[row][column] != state.Answer[row][column];
    }
  }
  // The count test comes first: a solution with more switches than the target also differs
  // from Answer, yet reads as verdict 1.
  if (state.TargetCount < state.PressCount) {
    state.Celebration = CelebrationOverTarget;
  } else if (differs) {
    state.Celebration = CelebrationWithinTarget;
  } else {
    state.Celebration = CelebrationExact;
  }
  return {TimerChange::Start, false, false};
}

WindowEffects ResetSwitches(PuzzleState& state) {
  for (std::int16_t row = 0; row < state.PlayRows; ++row) {
    for (std::int16_t column = 0; column < state.BoardWidth; ++column) {
      if (state.Switches[row][column] != 0) {
        state.Switches[row][column] = 0;
        ApplySwitch(state, column, row);
      }
    }
  }
  state.PressCount = 0;
  state.Celebration = CelebrationNone;
  // The timer keeps running; its ticks do nothing until the next verdict or puzzle.
  return {TimerChange::Keep, true, true};
}

}  // namespace brenvik
