// What a successful restore must leave, shared by the save file tests and the fuzzer.
#pragma once

#include "engine/puzzle_state.h"

namespace brenvik::testing_support {

// The target with the saved fields and rows 0..PlayRows-1 (columns 0..9) taken from saved, and
// everything else as it was: AnimGrid, AnimPhase, Loading, column 10 and the rows beyond.
inline PuzzleState ExpectedAfterRestore(const PuzzleState& saved, PuzzleState target) {
  target.GameType = saved.GameType;
  target.Level = saved.Level;
  target.PlayRows = saved.PlayRows;
  target.BoardWidth = saved.BoardWidth;
  target.BoardHeight = saved.BoardHeight;
  target.TargetCount = saved.TargetCount;
  target.PressCount = saved.PressCount;
  target.Celebration = saved.Celebration;
  for (const auto grid :
       {&PuzzleState::Lights, &PuzzleState::Goal, &PuzzleState::Switches, &PuzzleState::Answer}) {
    for (int row = 0; row < saved.PlayRows && row < GridSize; ++row) {
      for (int column = 0; column < MaxBoardSide; ++column) {
        (target.*grid)[row][column] = (saved.*grid)[row][column];
      }
    }
  }
  return target;
}

}  // namespace brenvik::testing_support
