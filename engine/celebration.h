// The celebration animation, one frame per timer tick.
#pragma once

#include "engine/puzzle_state.h"
#include "engine/window_effects.h"

namespace brenvik {

// Advances AnimPhase and fills AnimGrid; asks for a redraw only when a frame was made, which
// is never the case while Celebration is 0.
WindowEffects StepCelebration(PuzzleState& state);

}  // namespace brenvik
