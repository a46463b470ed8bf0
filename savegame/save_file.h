// The saved game "Brenvik.dat": two CR LF lines, written at close and read once at start-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/puzzle_state.h"
#include "savegame/save_words.h"

namespace brenvik {

inline constexpr char SaveFileName[] = "Brenvik.dat";

// A sound file is under 200 bytes; anything longer than this is damaged and is not read further.
inline constexpr std::size_t MaxSaveFileBytes = 4096;

// Column 0 is the top bit of the ten, so a row code reads like the board: 0712 is 1011001000.
// All ten columns are packed, those beyond BoardWidth included; a cell other than 0 counts as 1.
std::int16_t RowCode(const GridRow& row);

// Sets columns 0..9 of row from a code in 0..1023; column 10 is left alone.
void SetRowFromCode(GridRow& row, std::int16_t code);

// Why a file that is there could not be restored.
enum class Unusable : std::uint8_t {
  None,
  // It could not be opened or read (its permissions, an input/output error).
  Unreadable,
  // It was read, but it is not a saved game: empty, damaged, or too large to be one.
  Damaged,
  TooLarge,
  // A directory, a FIFO, a device, or a symbolic link that leads nowhere.
  NotAFile,
};

struct RestoreResult {
  bool Restored = false;
  // The list index of the level selector the restored type hides; 0 when nothing was restored.
  std::int16_t HiddenLevelIndex = 0;
  // None when the game was restored or there is no file; otherwise why the file was not used,
  // with the errno of the failed call for Unreadable.
  Unusable Problem = Unusable::None;
  int Error = 0;
};

// The file's exact bytes for this state.
std::string FormatSaveFile(const PuzzleState& state, std::int16_t hiddenLevelIndex);

// Reads the bytes of a save file into state, all or nothing: a file that fails any check
// leaves every field and grid of state as it was and reports nothing restored. Apart from
// line ends of LF alone and a missing last line end, only the bytes FormatSaveFile writes for
// a state the game can reach are accepted. On success the eight saved fields and rows
// 0..PlayRows-1 (columns 0..9) of Lights, Goal, Switches and Answer are replaced; nothing else.
RestoreResult ParseSaveFile(std::string_view bytes, PuzzleState& state);

// Replaces the file at path with the game; the previous file survives a failed write.
// Returns false (after one line on standard error) when the write failed, with the errno of
// the failed step in *error when error is given.
bool SaveGame(const PuzzleState& state, std::int16_t hiddenLevelIndex,
              const std::string& path = SaveFileName, int* error = nullptr);

// SaveGame for the bytes FormatSaveFile made already, its line in words.
bool WriteSaveFile(std::string_view bytes, const std::string& path, int* error = nullptr,
                   const SaveWords& words = {});

// Restores the game from the file at path, if there is a sound one, and says nothing: the
// result tells why a file that is there was not used. The bytes of a restored file go to
// *bytes when bytes is given.
RestoreResult ReadSavedGame(PuzzleState& state, const std::string& path = SaveFileName,
                            std::string* bytes = nullptr);

// ReadSavedGame, and one line on standard error for a file that is there but not used.
RestoreResult RestoreGame(PuzzleState& state, const std::string& path = SaveFileName);

// The one line's reason for a file that was not used: "the file is damaged", "cannot read:
// Permission denied".
std::string UnusableReason(const RestoreResult& result);

}  // namespace brenvik
