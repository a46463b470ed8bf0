// The game as it is played, without a window: the record and its generator, the light show's
// timer and pace, the level each type keeps, and the save.
#pragma once

#include <QObject>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/puzzle_state.h"
#include "engine/random_source.h"
#include "engine/window_effects.h"
#include "savegame/kept_file.h"
#include "savegame/save_file.h"
#include "savegame/save_keeper.h"

class QTimer;

namespace brenvik {

struct GameSessionOptions {
  // The one generator; when empty, start-up seeds one from the clock.
  std::unique_ptr<RandomSource> Random;
  // The saved game, read at start-up and written at the end; relative to the working directory.
  std::string SavePath = SaveFileName;
  // The record to play in; a new one when empty.
  std::shared_ptr<PuzzleState> Record;
};

// What start-up found in the save file, and where a file it could not use was kept.
struct Restored {
  RestoreResult Result;
  KeptFile Kept;
};

// Takes the player's requests as the window hands them on, plays them on the record through
// the engine, and tells what changed through its signals, always in the order the engine gives:
// the timer first (its own), then the count, then the board. It knows no widget: whatever shows
// the game listens to it, and a test can play it on its own.
class GameSession final : public QObject {
  Q_OBJECT

 public:
  explicit GameSession(GameSessionOptions options = {}, QObject* parent = nullptr);
  ~GameSession() override;

  // The record the board shows and the keeper saves.
  const PuzzleState& Game() const { return state_; }
  // The same record, shared with a view that may still read it while its window goes down.
  std::shared_ptr<const PuzzleState> Record() const { return record_; }
  // The save at the game's end and the session manager's saves, for the endings the system
  // chooses instead of the player.
  SaveKeeper& Keeper() { return keeper_; }
  const SaveKeeper& Keeper() const { return keeper_; }
  // The list index of the level each kind of type keeps (type A's levels, or those of types B
  // to D), whichever type is in play.
  int LevelIndexOf(std::int16_t gameType) const { return levelIndex_[KindOf(gameType)]; }

  // Start-up's first step: the generator, seeded from the clock unless one was given.
  void Seed();
  // Start-up's restore: the defaults, then the save file; a file there that could not be used
  // is moved aside. Each kind of type takes its level from the game restored.
  Restored Restore();
  // While set, a choice only brings the record into line: nothing is refitted or built.
  void SetLoading(bool loading) { state_.Loading = loading; }
  // The end of start-up: the restored game goes on, its light show running again; without
  // one, a new puzzle is built.
  void Begin(bool restored);

  // The player's requests, a list index for each choice.
  void ChooseType(int index);
  // The level of the type in play.
  void ChooseLevel(int index);
  // The list index a level selector of that type now shows, however it came to show it; the
  // type in play takes its level from it at the next choice of type.
  void KeepLevelIndex(std::int16_t gameType, int index);
  void ChooseWidth(int index);
  void ChooseHeight(int index);
  void Start();
  void Reset();
  // A switch pressed on the board; during a light show it deals the next puzzle.
  void Press(std::int16_t column, std::int16_t row);
  // The light show's pace: slower for a desktop that asks for less motion.
  void SetReducedMotion(bool reduced);

 signals:
  // The type in play changed, and with it the levels offered and the rows in play.
  void TypeChanged();
  // The board's size changed: the window fits itself before the new puzzle comes.
  void SizeChanged();
  void CountChanged();
  void BoardChanged();

 private:
  static int KindOf(std::int16_t gameType) { return gameType == TypeA ? 0 : 1; }
  void Timer1_Timer();
  void NoteHiddenLevel();
  void NewPuzzle();
  // Performs what an engine operation asks, in the order timer, count, board.
  void Perform(WindowEffects effects);

  std::shared_ptr<PuzzleState> record_;
  PuzzleState& state_;
  std::unique_ptr<RandomSource> random_;
  SaveKeeper keeper_;
  // The list index of each kind's level: type A's, then that of types B to D.
  std::array<int, 2> levelIndex_{0, 0};
  QTimer* Timer1 = nullptr;
};

}  // namespace brenvik
