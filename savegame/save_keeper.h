// The game's one save at its end, and the session manager's saves before it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/puzzle_state.h"
#include "savegame/save_file.h"

namespace brenvik {

// Keeps what a save needs besides the record: the file's path, the hidden selector's level
// index, the bytes last given to the session manager and whether the game's end was saved.
// Plain C++ on the record alone, so that an exit hook, which runs when no window may be
// touched any more, can save through it.
class SaveKeeper {
 public:
  SaveKeeper(const PuzzleState& state, std::string path);
  SaveKeeper(const SaveKeeper&) = delete;
  SaveKeeper& operator=(const SaveKeeper&) = delete;

  // The saved game, read at start-up and written at the end; relative to the working directory.
  const std::string& Path() const { return path_; }

  // The list index of the level selector that the type hides, kept as the selectors and the
  // type change, so that a save needs no control.
  std::int16_t HiddenLevelIndex() const { return hiddenLevelIndex_; }
  void SetHiddenLevelIndex(std::int16_t index) { hiddenLevelIndex_ = index; }

  // The game's end, whichever comes first: the window's close or an exit without one. Only the
  // first call writes, and not even that one when the session manager was given this very game
  // already. A failed write leaves the previous file in place and is reported on standard error.
  void SaveAtEnd();
  bool Ended() const { return ended_; }

  // For a session manager that may end the program without closing the window: saves the game
  // now, and the end writes it again only if it changed since. Nothing once the end was saved.
  void CommitSessionData();

 private:
  const PuzzleState& state_;
  std::string path_;
  std::int16_t hiddenLevelIndex_ = 0;
  bool ended_ = false;
  // The bytes the session manager was last given; empty when none were written.
  std::string committed_;
};

}  // namespace brenvik
