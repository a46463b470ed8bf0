// Building and scrambling a puzzle from the current settings.
#include "engine/new_game.h"

namespace brenvik {

WindowEffects NewGame(PuzzleState& state, RandomSource& random) {
  state.Celebration = CelebrationNone;

  // Type A gets a random goal row, one draw per cell from the left; the others all lights on.
  for (int row = 0; row < state.PlayRows; ++row) {
    for (int column = 0; column < state.BoardWidth; ++column) {
      const std::int16_t value = state.PlayRows == 1 ? RandomBelow(random, 2) : 1;
      state.Lights[row][column] = value;
      state.Goal[row][column] = value;
      state.Switches[row][column] = 0;
      state.Answer[row][column] = 0;
    }
  }
  state.PressCount = 0;
  state.TargetCount = TargetCountFor(state.GameType, state.BoardWidth, state.PlayRows, state.Level);

  // Every attempt draws the column and then the row, also a retry of a switch already picked
  // and also when only one row is in play. The target never reaches the number of cells in
  // play, so a free switch is always left.
  for (int pick = 0; pick < state.TargetCount; ++pick) {
    std::int16_t x = 0;
    std::int16_t y = 0;
    do {
      x = RandomBelow(random, state.BoardWidth);
      y = RandomBelow(random, state.PlayRows);
    } while (state.Answer[y][x] != 0);
    state.Answer[y][x] = 1;
    ApplySwitch(state, x, y);
  }

  return {TimerChange::Stop, true, true};
}

}  // namespace brenvik
