// Rounding and the hit test of the board.
#include "window/board_geometry.h"

#include <cmath>

namespace brenvik {

double RoundHalfEven(double value) {
  const double down = std::floor(value);
  const double rest = value - down;
  if (rest < 0.5) {
    return down;
  }
  if (rest > 0.5) {
    return down + 1.0;
  }
  return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

std::optional<SwitchPosition> HitTest(const PuzzleState& state, QPointF position) {
  const double x = RoundHalfEven(position.x());
  const double y = RoundHalfEven(position.y());
  // Division truncates towards zero, so a press just left of or above the cells would land on
  // column or row 0: everything outside the board is turned away first.
  if (x < 0.0 || y < 0.0 || x >= state.BoardWidth * CellSize || y >= RowsShown(state) * CellSize) {
    return std::nullopt;
  }
  const auto column = static_cast<std::int16_t>(static_cast<int>(x) / CellSize);
  const int row = static_cast<int>(y) / CellSize;
  return SwitchPosition{column, static_cast<std::int16_t>(RowShown(state, row).GridRow)};
}

}  // namespace brenvik
