// The celebration animation: blink, alternate columns or a running column.
#include "engine/celebration.h"

namespace brenvik {

namespace {

std::int16_t FrameCell(std::int16_t celebration, int phase, int column) {
  switch (celebration) {
    case CelebrationOverTarget:
      return static_cast<std::int16_t>(phase % 2);
    case CelebrationWithinTarget:
      return column % 2 == phase % 2 ? 1 : 0;
    case CelebrationExact:
      return column == phase ? 1 : 0;
    default:
      // Only a hand-edited save file could carry another verdict; it shows a dark board.
      return 0;
  }
}

}  // namespace

WindowEffects StepCelebration(PuzzleState& state) {
  if (state.Celebration == CelebrationNone) {
    return {};
  }
  state.AnimPhase = static_cast<std::int16_t>((state.AnimPhase + 1) % state.BoardWidth);
  // Every row of the frame is the same; on a type A board only row 0 is shown.
  for (int column = 0; column < state.BoardWidth; ++column) {
    const std::int16_t value = FrameCell(state.Celebration, state.AnimPhase, column);
    for (int row = 0; row < state.BoardHeight; ++row) {
      state.AnimGrid[row][column] = value;
    }
  }
  return {TimerChange::Keep, false, true};
}

}  // namespace brenvik
