// Building and scrambling a new puzzle from the current settings.
#pragma once

#include <cstdint>

#include "engine/puzzle_state.h"
#include "engine/random_source.h"
#include "engine/window_effects.h"

namespace brenvik {

// The number of switches the scramble sets for these settings (at least 1).
std::int16_t TargetCountFor(std::int16_t gameType, std::int16_t boardWidth, std::int16_t playRows,
                            std::int16_t level);

// Ends any celebration, sets the goal and lights, clears the switches and scrambles
// TargetCount different switches into Answer. Stops the timer, shows the count, redraws.
WindowEffects NewGame(PuzzleState& state, RandomSource& random);

}  // namespace brenvik
