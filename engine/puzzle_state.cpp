// The record's defaults and the switch patterns of the four puzzle types.
#include "engine/puzzle_state.h"

namespace brenvik {

namespace {

void Flip(Grid& grid, int row, int column) {
  grid[row][column] = 1 - grid[row][column];
}

// The neighbour k steps from i on a side of n cells; i + n + k is never negative.
int Wrap(int i, int k, int n) {
  return (i + n + k) % n;
}

}  // namespace

void SetDefaults(PuzzleState& state) {
  state.GameType = TypeA;
  state.BoardWidth = 8;
  state.BoardHeight = 4;
  SetPlayRows(state);
  state.Level = 1;
}

void SetPlayRows(PuzzleState& state) {
  state.PlayRows = RowsInPlay(state.GameType, state.BoardHeight);
}

void ApplySwitch(PuzzleState& state, std::int16_t x, std::int16_t y) {
  const int width = state.BoardWidth;
  const int height = state.BoardHeight;
  Grid& lights = state.Lights;
  switch (state.GameType) {
    case TypeA:
      // The single row of lights: the light above the switch and its two neighbours.
      for (int k = -1; k <= 1; ++k) {
        Flip(lights, 0, Wrap(x, k, width));
      }
      break;
    case TypeB:
      for (int k = -1; k <= 1; ++k) {
        Flip(lights, y, Wrap(x, k, width));
      }
      Flip(lights, Wrap(y, -1, height), x);
      Flip(lights, Wrap(y, 1, height), x);
      break;
    case TypeC:
      for (int rowOffset = -1; rowOffset <= 1; ++rowOffset) {
        for (int columnOffset = -1; columnOffset <= 1; ++columnOffset) {
          Flip(lights, Wrap(y, rowOffset, height), Wrap(x, columnOffset, width));
        }
      }
      break;
    case TypeD:
      // The whole row and the whole column through the switch, the crossing cell once.
      for (int column = 0; column < width; ++column) {
        Flip(lights, y, column);
      }
      for (int row = 0; row < height; ++row) {
        if (row != y) {
          Flip(lights, row, x);
        }
      }
      break;
    default:
      break;
  }
}

}  // namespace brenvik
