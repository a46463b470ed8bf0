// The once-only save at the end of the game, and the session manager's saves.
#include "savegame/save_keeper.h"

#include <utility>

namespace brenvik {

SaveKeeper::SaveKeeper(const PuzzleState& state, std::string path)
    : state_(state), path_(std::move(path)) {}

void SaveKeeper::SaveAtEnd() {
  if (ended_) {
    return;
  }
  ended_ = true;
  // The session manager was given this very game already: the file holds it.
  if (!committed_.empty() && committed_ == FormatSaveFile(state_, hiddenLevelIndex_)) {
    return;
  }
  SaveGame(state_, hiddenLevelIndex_, path_);
}

void SaveKeeper::CommitSessionData() {
  if (ended_) {
    return;
  }
  std::string bytes = FormatSaveFile(state_, hiddenLevelIndex_);
  if (bytes != committed_ && SaveGame(state_, hiddenLevelIndex_, path_)) {
    committed_ = std::move(bytes);
  }
}

}  // namespace brenvik
