// Playing a puzzle: pressing switches, the solved test, the verdict and the reset.
#pragma once

#include <cstdint>

#include "engine/puzzle_state.h"
#include "engine/random_source.h"
#include "engine/window_effects.h"

namespace brenvik {

// Sets or clears the switch, flips its pattern and judges the puzzle once the lights equal
// the goal. Expects Celebration 0, 0 <= column < BoardWidth and 0 <= row < PlayRows.
WindowEffects PressSwitch(PuzzleState& state, std::int16_t column, std::int16_t row);

// A press on the board: while a celebration runs it starts the next puzzle, otherwise it
// presses the switch.
WindowEffects PressBoard(PuzzleState& state, RandomSource& random, std::int16_t column,
                         std::int16_t row);

bool LightsMatchGoal(const PuzzleState& state);

// Stores the verdict in Celebration and starts the celebration timer.
WindowEffects Judge(PuzzleState& state);

// Takes back every switch the player set and ends a celebration; the timer keeps running.
WindowEffects ResetSwitches(PuzzleState& state);

}  // namespace brenvik
