// The game's one save at its end, and the session manager's saves before it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/puzzle_state.h"
#include "savegame/kept_file.h"
#include "savegame/save_file.h"
#include "savegame/save_words.h"

namespace brenvik {

// Keeps what a save needs besides the record: the file's path, the hidden selector's level
// index, the bytes last given to the session manager, a file start-up could not use, and how
// the game's end went. Plain C++ on the record alone, so that an exit hook, which runs when no
// window may be touched any more, can save through it.
class SaveKeeper {
 public:
  // keep moves an unusable file aside (a test's stand-in for a file system that cannot).
  SaveKeeper(const PuzzleState& state, std::string path, KeepCalls keep = SystemKeepCalls());
  SaveKeeper(const SaveKeeper&) = delete;
  SaveKeeper& operator=(const SaveKeeper&) = delete;

  // The saved game, read at start-up and written at the end; relative to the working directory.
  const std::string& Path() const { return path_; }

  // The list index of the level selector that the type hides, kept as the selectors and the
  // type change, so that a save needs no control.
  std::int16_t HiddenLevelIndex() const { return hiddenLevelIndex_; }
  void SetHiddenLevelIndex(std::int16_t index) { hiddenLevelIndex_ = index; }

  // The words of the lines a failed save prints, in the player's language.
  void SetWords(SaveWords words) { words_ = std::move(words); }

  // Start-up found a file at the path that it could not restore: it is moved aside now. Should
  // that fail, it is tried again before the first write, and every write fails while the file
  // stays in the way, so that nothing replaces it.
  KeptFile KeepUnusable(Unusable problem);

  // The player's close: writes the game, unless the end is settled already. True when the game
  // is in the file, which settles the end. A failure settles nothing: the player is asked what
  // to do, and LastError() says why it failed.
  bool SaveForClose();

  // The game's end that nobody can be asked about (a signal, a logout, an exit without a
  // close), whichever comes first: only the first call that settles the end writes, and not
  // even that one when the session manager was given this very game already. A failed write
  // leaves the previous file in place, is reported on standard error, and settles the end
  // unsaved.
  void SaveAtEnd();

  // The player chose to close without saving: the end is settled, unsaved.
  void EndUnsaved();

  bool Ended() const { return ended_; }
  // True once the end is settled with the game in the file.
  bool SavedAtEnd() const { return ended_ && saved_; }
  // The errno of the last write that failed.
  int LastError() const { return error_; }

  // For a session manager that may end the program without closing the window: saves the game
  // now, and the end writes it again only if it changed since. Nothing once the end is settled.
  void CommitSessionData();

 private:
  // Keeps a pending unusable file aside, then writes the game's bytes; false with error_ set.
  bool Write(std::string_view bytes);
  // True when the file holds the game: given to the session manager already, or written now.
  bool InTheFile();

  const PuzzleState& state_;
  std::string path_;
  KeepCalls keep_;
  std::int16_t hiddenLevelIndex_ = 0;
  bool ended_ = false;
  bool saved_ = false;
  int error_ = 0;
  // A file at the path that start-up could not use and that is not kept aside yet.
  Unusable unusable_ = Unusable::None;
  // The bytes the session manager was last given; empty when none were written.
  std::string committed_;
  SaveWords words_;
};

}  // namespace brenvik
