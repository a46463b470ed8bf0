// Arbitrary bytes into the save file parser. Besides crashes and undefined behaviour it stops
// on a broken promise: a rejected file must leave the state alone, and an accepted one must be
// exactly what the writer makes for the restored game and a game the program can run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/new_game.h"
#include "savegame/save_file.h"
#include "tests/savegame/restore_oracle.h"

namespace {

using brenvik::Grid;
using brenvik::GridSize;
using brenvik::PuzzleState;

void Require(bool holds, const char* promise) {
  if (!holds) {
    std::fprintf(stderr, "save file fuzzer: broken promise: %s\n", promise);
    std::abort();
  }
}

// A state unlike the defaults, with cells on everywhere in a pattern, so any cell or field a
// parse touches wrongly shows.
PuzzleState Target() {
  PuzzleState state;
  state.GameType = brenvik::TypeC;
  state.Level = 5;
  state.BoardWidth = 7;
  state.BoardHeight = 9;
  state.PlayRows = 9;
  state.TargetCount = 11;
  state.PressCount = 13;
  state.Celebration = brenvik::CelebrationExact;
  state.AnimPhase = 3;
  state.Loading = true;
  int grid = 0;
  for (Grid* cells :
       {&state.Lights, &state.Goal, &state.Switches, &state.Answer, &state.AnimGrid}) {
    for (int row = 0; row < GridSize; ++row) {
      for (int column = 0; column < GridSize; ++column) {
        (*cells)[row][column] = static_cast<std::int16_t>((row * 3 + column * 5 + grid) % 2);
      }
    }
    ++grid;
  }
  return state;
}

bool Same(const PuzzleState& a, const PuzzleState& b) {
  return a.GameType == b.GameType && a.Level == b.Level && a.BoardWidth == b.BoardWidth &&
         a.BoardHeight == b.BoardHeight && a.PlayRows == b.PlayRows &&
         a.TargetCount == b.TargetCount && a.PressCount == b.PressCount &&
         a.Celebration == b.Celebration && a.AnimPhase == b.AnimPhase && a.Loading == b.Loading &&
         a.Lights == b.Lights && a.Goal == b.Goal && a.Switches == b.Switches &&
         a.Answer == b.Answer && a.AnimGrid == b.AnimGrid;
}

bool Within(int value, int low, int high) {
  return value >= low && value <= high;
}

// The settings a running game can have, restated from the engine's limits and its target rule
// rather than taken from the parser, so a parser that lets a bad value through is caught.
bool Playable(const PuzzleState& state, std::int16_t hiddenLevelIndex) {
  using brenvik::LevelsOf;
  using brenvik::MaxBoardSide;
  using brenvik::MinBoardSide;
  const bool typeA = state.GameType == brenvik::TypeA;
  if (!Within(state.GameType, brenvik::TypeA, brenvik::TypeD) ||
      !Within(state.BoardWidth, MinBoardSide, MaxBoardSide) ||
      !Within(state.BoardHeight, MinBoardSide, MaxBoardSide) ||
      state.PlayRows != (typeA ? 1 : state.BoardHeight) ||
      !Within(state.Celebration, brenvik::CelebrationNone, brenvik::CelebrationExact)) {
    return false;
  }
  const std::int16_t hiddenLevels = LevelsOf(typeA ? brenvik::TypeB : brenvik::TypeA);
  // Every level's target is at most that of the type's largest board at its last level.
  const std::int16_t largestTarget = brenvik::TargetCountFor(
      state.GameType, MaxBoardSide, static_cast<std::int16_t>(typeA ? 1 : MaxBoardSide),
      LevelsOf(state.GameType));
  if (!Within(state.Level, 1, LevelsOf(state.GameType)) ||
      !Within(hiddenLevelIndex, 0, hiddenLevels - 1) ||
      !Within(state.TargetCount, 1, largestTarget)) {
    return false;
  }
  int pressed = 0;
  for (int row = 0; row < state.PlayRows; ++row) {
    for (int column = 0; column < 10; ++column) {
      for (const Grid* cells : {&state.Lights, &state.Goal, &state.Switches, &state.Answer}) {
        if (!Within((*cells)[row][column], 0, 1)) {
          return false;
        }
      }
      if (column < state.BoardWidth) {
        pressed += state.Switches[row][column];
      }
    }
  }
  return pressed == state.PressCount;
}

// The writer's bytes, or the same with LF alone for either line end or without the last one.
bool WriterBytesUpToLineEnds(std::string_view bytes, const std::string& canonical) {
  const std::size_t firstEnd = canonical.find("\r\n");
  const std::string_view written(canonical);
  const std::string_view settings = written.substr(0, firstEnd);
  const std::string_view grid = written.substr(firstEnd + 2, written.size() - firstEnd - 4);
  for (std::string_view firstLineEnd : {"\r\n", "\n"}) {
    for (std::string_view lastLineEnd : {"\r\n", "\n", ""}) {
      std::string variant(settings);
      variant += firstLineEnd;
      variant += grid;
      variant += lastLineEnd;
      if (bytes == variant) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const PuzzleState before = Target();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  PuzzleState state = before;
  const brenvik::RestoreResult result = brenvik::ParseSaveFile(bytes, state);
  if (!result.Restored) {
    Require(result.HiddenLevelIndex == 0, "a rejected file reports a hidden level index");
    Require(Same(state, before), "a rejected file changed the state");
    return 0;
  }

  Require(Playable(state, result.HiddenLevelIndex), "an accepted file gives an unplayable game");
  Require(Same(state, brenvik::testing_support::ExpectedAfterRestore(state, before)),
          "a restore changed more than the saved fields and rows");
  const std::string canonical = brenvik::FormatSaveFile(state, result.HiddenLevelIndex);
  Require(WriterBytesUpToLineEnds(bytes, canonical),
          "an accepted file differs from what the writer makes of it");

  PuzzleState again = before;
  const brenvik::RestoreResult reread = brenvik::ParseSaveFile(canonical, again);
  Require(
      reread.Restored && reread.HiddenLevelIndex == result.HiddenLevelIndex && Same(again, state),
      "the writer's bytes do not restore the same game");
  return 0;
}
