// Building and scrambling a new puzzle from the current settings.
#pragma once

#include <cstdint>

#include "engine/puzzle_state.h"
#include "engine/random_source.h"
#include "engine/window_effects.h"

namespace brenvik {

// The number of switches the scramble sets for these settings (at least 1). It grows with the
// width, the rows in play and the level, so a type's largest board at its last level has the
// largest target.
constexpr std::int16_t TargetCountFor(std::int16_t gameType, std::int16_t boardWidth,
                                      std::int16_t playRows, std::int16_t level) {
  int count = 0;
  if (gameType == TypeA) {
    count = level + boardWidth / 7;
  } else {
    // The product over 16, halves to the even neighbour (2.5 -> 2, 17.5 -> 18). Done on the
    // integer quotient and remainder, so it is exact; std::lround would give 3 for 2.5.
    const int product = boardWidth * playRows * level;
    count = product / 16;
    const int remainder = product % 16;
    if (remainder > 8 || (remainder == 8 && count % 2 == 1)) {
      ++count;
    }
  }
  return static_cast<std::int16_t>(count == 0 ? 1 : count);
}

// Ends any celebration, sets the goal and lights, clears the switches and scrambles
// TargetCount different switches into Answer. Stops the timer, shows the count, redraws.
WindowEffects NewGame(PuzzleState& state, RandomSource& random);

}  // namespace brenvik
