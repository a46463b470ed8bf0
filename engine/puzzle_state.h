// The one record of the running game, and the rule that turns a switch into flipped lights.
#pragma once

#include <array>
#include <cstdint>

namespace brenvik {

// Grids are 11 x 11 so that index 10 exists; the board never uses more than rows and columns 0..9.
inline constexpr int GridSize = 11;
// The sides a board can have, across and down; the panel offers these and the save file's
// reader accepts only these.
inline constexpr int MaxBoardSide = 10;
inline constexpr std::int16_t MinBoardSide = 4;

using GridRow = std::array<std::int16_t, GridSize>;
// Indexed row first: Grid[row][column].
using Grid = std::array<GridRow, GridSize>;

inline constexpr std::int16_t TypeA = 1;
inline constexpr std::int16_t TypeB = 2;
inline constexpr std::int16_t TypeC = 3;
inline constexpr std::int16_t TypeD = 4;

// The levels of a type, 1 to this: type A plays one row and hides fewer switches.
constexpr std::int16_t LevelsOf(std::int16_t gameType) {
  return gameType == TypeA ? 3 : 8;
}

// The rows of switches in play on a board of that height: type A plays one row, the other types
// every row of the board.
constexpr std::int16_t RowsInPlay(std::int16_t gameType, std::int16_t boardHeight) {
  return gameType == TypeA ? std::int16_t{1} : boardHeight;
}

inline constexpr std::int16_t CelebrationNone = 0;
inline constexpr std::int16_t CelebrationOverTarget = 1;  // more switches set than TargetCount
inline constexpr std::int16_t CelebrationWithinTarget =
    2;                                               // another set of switches, within target
inline constexpr std::int16_t CelebrationExact = 3;  // exactly the hidden switches

// How long each frame of a light show stays: the same frames at a pace of at most 1.25 flashes
// a second for a player who asks for less motion.
constexpr int CelebrationIntervalMs(bool reducedMotion) {
  return reducedMotion ? 400 : 50;
}

struct PuzzleState {
  std::int16_t GameType = TypeA;
  std::int16_t Level = 1;
  std::int16_t BoardWidth = 8;
  std::int16_t BoardHeight = 4;
  // RowsInPlay(GameType, BoardHeight), set by SetPlayRows (or read from the save file).
  std::int16_t PlayRows = 1;
  std::int16_t TargetCount = 0;
  std::int16_t PressCount = 0;
  std::int16_t Celebration = CelebrationNone;
  std::int16_t AnimPhase = 0;
  // Set only while start-up selects the settings in the selectors.
  bool Loading = false;

  Grid Lights{};
  Grid Goal{};
  Grid Switches{};
  Grid Answer{};
  Grid AnimGrid{};
};

// The settings every start begins with before a saved game may replace them.
void SetDefaults(PuzzleState& state);

// Brings PlayRows into line with the type and the height, after either changed.
void SetPlayRows(PuzzleState& state);

// Flips the lights of the switch in column x, row y. Expects 0 <= x < BoardWidth and
// 0 <= y < PlayRows; an unknown GameType flips nothing.
void ApplySwitch(PuzzleState& state, std::int16_t x, std::int16_t y);

}  // namespace brenvik
