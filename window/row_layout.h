// What each row of cells shows, counted from the top as drawn: in type A, with its single row,
// the goal, the lights and the switches; in the other types the rows of lights above the rows of
// switches. The board, its hit test, the screen reader's table and the help's pictures all read
// their rows from here.
#pragma once

#include <cstdint>

#include "engine/puzzle_state.h"

namespace brenvik {

enum class RowKind : std::uint8_t { Goal, Lights, Switches };

struct ShownRow {
  RowKind Kind = RowKind::Lights;
  int GridRow = 0;  // the row of the grid the row shows
  // The light show is drawn over this row while it runs: type A's goal, the others' lights.
  bool LightShow = false;

  friend constexpr bool operator==(const ShownRow&, const ShownRow&) = default;
};

// The single-row layout of type A: goal, lights and switches, one row each.
constexpr bool SingleRowShown(const PuzzleState& state) {
  return state.PlayRows == 1;
}

// Shown row shownRow, 0 <= shownRow < 2 * rows, of rows of lights above as many rows of switches.
constexpr ShownRow LightsAboveSwitches(int rows, int shownRow) {
  if (shownRow < rows) {
    return {RowKind::Lights, shownRow, true};
  }
  return {RowKind::Switches, shownRow - rows, false};
}

// The grid whose values a row of that kind shows, the light show aside.
constexpr const Grid& GridOf(const PuzzleState& state, RowKind kind) {
  switch (kind) {
    case RowKind::Goal:
      return state.Goal;
    case RowKind::Lights:
      return state.Lights;
    case RowKind::Switches:
      break;
  }
  return state.Switches;
}

// Rows of cells on the board.
constexpr int RowsShown(const PuzzleState& state) {
  return SingleRowShown(state) ? 3 : 2 * state.BoardHeight;
}

// What shown row shownRow of the board shows; expects 0 <= shownRow < RowsShown(state).
constexpr ShownRow RowShown(const PuzzleState& state, int shownRow) {
  if (SingleRowShown(state)) {
    constexpr ShownRow Single[3] = {
        {RowKind::Goal, 0, true}, {RowKind::Lights, 0, false}, {RowKind::Switches, 0, false}};
    return Single[shownRow];
  }
  return LightsAboveSwitches(state.BoardHeight, shownRow);
}

// The shown row of the board that holds the switch of grid row row; in the single-row layout
// the one row of switches, whatever row is asked.
constexpr int SwitchRowShown(const PuzzleState& state, int row) {
  return SingleRowShown(state) ? 2 : state.BoardHeight + row;
}

}  // namespace brenvik
