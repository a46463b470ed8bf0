// Fixtures for the save file tests: boards written as strings, whole-state comparison and
// randomised states of every type and size.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/puzzle_state.h"

namespace brenvik::testing_support {

// "1011" sets columns 0..3 of row to 1, 0, 1, 1 and leaves the other columns alone.
inline void SetRow(GridRow& row, std::string_view cells) {
  for (std::size_t column = 0; column < cells.size(); ++column) {
    row[column] = cells[column] == '1' ? 1 : 0;
  }
}

// Columns 0..9 as a string, the way a row code is packed.
inline std::string RowPicture(const GridRow& row) {
  std::string picture;
  for (int column = 0; column < MaxBoardSide; ++column) {
    picture += row[column] != 0 ? '1' : '0';
  }
  return picture;
}

// Every field and every cell of all five grids, so a partial restore cannot slip through.
inline ::testing::AssertionResult SameState(const PuzzleState& actual,
                                            const PuzzleState& expected) {
  std::ostringstream differences;
  const auto field = [&](const char* name, int a, int e) {
    if (a != e) {
      differences << ' ' << name << " is " << a << ", expected " << e << ';';
    }
  };
  field("GameType", actual.GameType, expected.GameType);
  field("Level", actual.Level, expected.Level);
  field("BoardWidth", actual.BoardWidth, expected.BoardWidth);
  field("BoardHeight", actual.BoardHeight, expected.BoardHeight);
  field("PlayRows", actual.PlayRows, expected.PlayRows);
  field("TargetCount", actual.TargetCount, expected.TargetCount);
  field("PressCount", actual.PressCount, expected.PressCount);
  field("Celebration", actual.Celebration, expected.Celebration);
  field("AnimPhase", actual.AnimPhase, expected.AnimPhase);
  field("Loading", actual.Loading, expected.Loading);
  const auto grid = [&](const char* name, const Grid& a, const Grid& e) {
    for (int row = 0; row < GridSize; ++row) {
      for (int column = 0; column < GridSize; ++column) {
        if (a[row][column] != e[row][column]) {
          differences << ' ' << name << '[' << row << "][" << column << "] is " << a[row][column]
                      << ", expected " << e[row][column] << ';';
          return;
        }
      }
    }
  };
  grid("Lights", actual.Lights, expected.Lights);
  grid("Goal", actual.Goal, expected.Goal);
  grid("Switches", actual.Switches, expected.Switches);
  grid("Answer", actual.Answer, expected.Answer);
  grid("AnimGrid", actual.AnimGrid, expected.AnimGrid);
  const std::string text = differences.str();
  if (text.empty()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "states differ:" << text;
}

inline int Below(std::mt19937& random, int n) {
  return std::uniform_int_distribution<int>(0, n - 1)(random);
}

inline void FillRandomly(Grid& grid, std::mt19937& random) {
  for (GridRow& row : grid) {
    for (std::int16_t& cell : row) {
      cell = static_cast<std::int16_t>(Below(random, 2));
    }
  }
}

// A state the game could save: the settings in range for the type, PressCount matching the
// switches in play, and every cell random, outside the board as well. The save file keeps
// columns 0..9 of the rows in play, so index 10 is filled too, to prove it is left alone.
inline PuzzleState RandomSavableState(std::mt19937& random, std::int16_t gameType,
                                      std::int16_t boardWidth, std::int16_t boardHeight) {
  PuzzleState state;
  state.GameType = gameType;
  state.BoardWidth = boardWidth;
  state.BoardHeight = boardHeight;
  state.PlayRows = gameType == TypeA ? 1 : boardHeight;
  state.Level = static_cast<std::int16_t>(1 + Below(random, gameType == TypeA ? 3 : 8));
  state.TargetCount = static_cast<std::int16_t>(1 + Below(random, gameType == TypeA ? 4 : 50));
  state.Celebration = static_cast<std::int16_t>(Below(random, 4));
  state.AnimPhase = static_cast<std::int16_t>(Below(random, boardWidth));
  FillRandomly(state.Lights, random);
  FillRandomly(state.Goal, random);
  FillRandomly(state.Switches, random);
  FillRandomly(state.Answer, random);
  FillRandomly(state.AnimGrid, random);
  int pressed = 0;
  for (int row = 0; row < state.PlayRows; ++row) {
    for (int column = 0; column < state.BoardWidth; ++column) {
      pressed += state.Switches[row][column];
    }
  }
  state.PressCount = static_cast<std::int16_t>(pressed);
  return state;
}

inline std::int16_t RandomHiddenLevelIndex(std::mt19937& random, std::int16_t gameType) {
  return static_cast<std::int16_t>(Below(random, gameType == TypeA ? 8 : 3));
}

// A state well away from the defaults, to restore into: any field or cell a restore wrongly
// touches, or wrongly leaves, shows up against it.
inline PuzzleState LivedInState(std::uint32_t seed = 7) {
  std::mt19937 random(seed);
  PuzzleState state = RandomSavableState(random, TypeC, 7, 9);
  state.Loading = true;
  return state;
}

// The first worked example: type A, 8 wide; goal 10110010, the scramble set columns 2 and 5
// and the player column 5.
inline PuzzleState TypeAExample() {
  PuzzleState state;
  state.GameType = TypeA;
  state.Level = 1;
  state.PlayRows = 1;
  state.BoardWidth = 8;
  state.BoardHeight = 4;
  state.TargetCount = 2;
  state.PressCount = 1;
  state.Celebration = CelebrationNone;
  SetRow(state.Lights[0], "11000010");
  SetRow(state.Goal[0], "10110010");
  SetRow(state.Switches[0], "00000100");
  SetRow(state.Answer[0], "00100100");
  return state;
}
inline constexpr std::string_view TypeAExampleBytes =
    "1,1,1,8,4,2,1,0,0\r\n"
    "0776071200160144\r\n";

// The second worked example: type B, 4 x 4, all-on goal, the scramble set row 2, column 1.
inline PuzzleState TypeBExample() {
  PuzzleState state;
  state.GameType = TypeB;
  state.Level = 1;
  state.PlayRows = 4;
  state.BoardWidth = 4;
  state.BoardHeight = 4;
  state.TargetCount = 1;
  state.PressCount = 0;
  state.Celebration = CelebrationNone;
  const char* lights[] = {"1111", "1011", "0001", "1011"};
  for (int row = 0; row < 4; ++row) {
    SetRow(state.Lights[row], lights[row]);
    SetRow(state.Goal[row], "1111");
  }
  SetRow(state.Answer[2], "0100");
  return state;
}
inline constexpr std::string_view TypeBExampleBytes =
    "2,1,4,4,4,1,0,0,0\r\n"
    "0960070400640704"
    "0960096009600960"
    "0000000000000000"
    "0000000002560000\r\n";

}  // namespace brenvik::testing_support
