// Where the cells of the board stand: the rows shown, the switch under a position, and the row
// that shows a switch. Plain arithmetic on the record, in board pixels.
#pragma once

#include <QPointF>

#include <cstdint>
#include <optional>

#include "engine/puzzle_state.h"

namespace brenvik {

inline constexpr int CellSize = 32;

// Halves go to the even neighbour (31.5 -> 32, 32.5 -> 32, 95.5 -> 96); std::lround would
// give 33 for 32.5. Worked out by hand so that no floating-point rounding mode can change it.
double RoundHalfEven(double value);

// Rows of cells on the board: the goal, lights and switches of type A, else a grid of lights
// above a grid of switches.
int RowsShown(const PuzzleState& state);

struct SwitchPosition {
  std::int16_t Column = 0;
  std::int16_t Row = 0;

  friend bool operator==(const SwitchPosition&, const SwitchPosition&) = default;
};

// The switch under a position in board pixels, or nothing outside the cells. In the single-row
// layout all three rows of a column select its switch; in the grid layout the light of row r
// and the switch below it both select row r.
std::optional<SwitchPosition> HitTest(const PuzzleState& state, QPointF position);

// The row of the board, counted from the top as drawn, that shows the switch of grid row row.
int SwitchRowShown(const PuzzleState& state, int row);

}  // namespace brenvik
