// What tests of the game and of its window set a game up with: a seeded generator that counts
// its draws, and boards cleared or scrambled by one known switch.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/puzzle_state.h"
#include "engine/random_source.h"

namespace brenvik::testing {

// Counts the draws, so a test can tell whether a new puzzle was built.
class CountingRandom final : public RandomSource {
 public:
  explicit CountingRandom(std::uint64_t seed) : random_(seed) {}
  double Next() override {
    ++draws_;
    return random_.Next();
  }
  std::size_t Draws() const { return draws_; }

 private:
  SeededRandom random_;
  std::size_t draws_ = 0;
};

// Grids all 0 and nothing to celebrate: any single press then leaves the lights off the goal,
// so presses only set and clear switches.
inline void ClearBoard(PuzzleState& state) {
  state.Lights = {};
  state.Goal = {};
  state.Switches = {};
  state.Answer = {};
  state.AnimGrid = {};
  state.PressCount = 0;
  state.Celebration = CelebrationNone;
}

// A cleared board scrambled by the one hidden switch of column in row 0, so that pressing that
// switch solves it with exactly the hidden switch.
inline void HideOneSwitch(PuzzleState& state, int column) {
  ClearBoard(state);
  state.TargetCount = 1;
  state.Answer[0][column] = 1;
  ApplySwitch(state, static_cast<std::int16_t>(column), 0);
}

}  // namespace brenvik::testing
