// The once-only save at the end of the game, and the session manager's saves.
#include "savegame/save_keeper.h"

#include <cerrno>
#include <cstdio>
#include <utility>

namespace brenvik {

SaveKeeper::SaveKeeper(const PuzzleState& state, std::string path, KeepCalls keep)
    : state_(state), path_(std::move(path)), keep_(std::move(keep)) {}

KeptFile SaveKeeper::KeepUnusable(Unusable problem) {
  unusable_ = problem;
  KeptFile kept = KeepUnusableFile(path_, problem, keep_);
  // Gone already: there is nothing left to keep.
  if (!kept.Path.empty() || kept.Error == ENOENT) {
    unusable_ = Unusable::None;
  }
  return kept;
}

bool SaveKeeper::Write(std::string_view bytes) {
  if (unusable_ != Unusable::None) {
    const KeptFile kept = KeepUnusable(unusable_);
    if (unusable_ != Unusable::None) {
      error_ = kept.Error;
      const std::string line =
          FillWords(words_.NotSaved, {path_, FillWords(words_.MoveAside, {SystemReason(error_)})}) +
          "\n";
      std::fputs(line.c_str(), stderr);
      return false;
    }
  }
  return WriteSaveFile(bytes, path_, &error_, words_);
}

bool SaveKeeper::InTheFile() {
  const std::string bytes = FormatSaveFile(state_, hiddenLevelIndex_);
  // The session manager was given this very game already: the file holds it.
  return (!committed_.empty() && committed_ == bytes) || Write(bytes);
}

bool SaveKeeper::SaveForClose() {
  if (ended_) {
    return saved_;
  }
  if (InTheFile()) {
    ended_ = true;
    saved_ = true;
  }
  return saved_;
}

void SaveKeeper::SaveAtEnd() {
  if (ended_) {
    return;
  }
  ended_ = true;
  saved_ = InTheFile();
}

void SaveKeeper::EndUnsaved() {
  if (!ended_) {
    ended_ = true;
    saved_ = false;
  }
}

void SaveKeeper::CommitSessionData() {
  if (ended_) {
    return;
  }
  std::string bytes = FormatSaveFile(state_, hiddenLevelIndex_);
  if (bytes != committed_ && Write(bytes)) {
    committed_ = std::move(bytes);
  }
}

}  // namespace brenvik
