// Where the cells of the board stand: the size of a cell and the switch under a position. Plain
// arithmetic on the record, in board pixels.
#pragma once

#include <QPointF>

#include <cstdint>
#include <optional>

#include "engine/puzzle_state.h"
#include "window/row_layout.h"

namespace brenvik {

inline constexpr int CellSize = 32;

// Halves go to the even neighbour (31.5 -> 32, 32.5 -> 32, 95.5 -> 96); std::lround would
// give 33 for 32.5. Worked out by hand so that no floating-point rounding mode can change it.
double RoundHalfEven(double value);

struct SwitchPosition {
  std::int16_t Column = 0;
  std::int16_t Row = 0;

  friend bool operator==(const SwitchPosition&, const SwitchPosition&) = default;
};

// The switch under a position in board pixels, or nothing outside the cells. In the single-row
// layout all three rows of a column select its switch; in the grid layout the light of row r
// and the switch below it both select row r.
std::optional<SwitchPosition> HitTest(const PuzzleState& state, QPointF position);

}  // namespace brenvik
