// The saved game "Brenvik.dat": two CR LF lines, written at close and read once at start-up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/puzzle_state.h"

namespace brenvik {

inline constexpr char SaveFileName[] = "Brenvik.dat";

struct RestoreResult {
  bool Restored = false;
  // The list index of the level selector the restored type hides; 0 when nothing was restored.
  std::int16_t HiddenLevelIndex = 0;
};

// The file's exact bytes for this state.
std::string FormatSaveFile(const PuzzleState& state, std::int16_t hiddenLevelIndex);

// Reads the bytes of a save file into state, all or nothing: a file that fails any check
// leaves every field and grid of state as it was and reports nothing restored.
RestoreResult ParseSaveFile(std::string_view bytes, PuzzleState& state);

// Replaces the file at path with the game; the previous file survives a failed write.
// Returns false (after one line on standard error) when the write failed.
bool SaveGame(const PuzzleState& state, std::int16_t hiddenLevelIndex,
              const std::string& path = SaveFileName);

// Restores the game from the file at path, if there is a sound one.
RestoreResult RestoreGame(PuzzleState& state, const std::string& path = SaveFileName);

}  // namespace brenvik
