// The game's requests played on the record, the light show's timer, and start-up's restore.
#include "session/game_session.h"

#include <QTimer>

#include <utility>

#include "engine/celebration.h"
#include "engine/new_game.h"
#include "engine/play.h"

namespace brenvik {

namespace {

// The first item of each list stands for the value its handler adds to the index.
constexpr int FirstWidth = MinBoardSide;
constexpr int FirstHeight = MinBoardSide;

}  // namespace

GameSession::GameSession(GameSessionOptions options, QObject* parent)
    : QObject(parent),
      record_(options.Record ? std::move(options.Record) : std::make_shared<PuzzleState>()),
      state_(*record_),
      random_(std::move(options.Random)),
      keeper_(state_, std::move(options.SavePath)) {
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(CelebrationIntervalMs(false));
  Timer1->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, &GameSession::Timer1_Timer);
}

GameSession::~GameSession() = default;

void GameSession::Seed() {
  if (!random_) {
    random_ = std::make_unique<SeededRandom>(SeededRandom::FromClock());
  }
}

Restored GameSession::Restore() {
  SetDefaults(state_);
  Restored restored{ReadSavedGame(state_, keeper_.Path()), {}};
  if (restored.Result.Problem != Unusable::None) {
    // Kept aside before anything can replace it; a new game begins, as for no file.
    restored.Kept = keeper_.KeepUnusable(restored.Result.Problem);
  }
  // The type in play keeps its level in Level, the other kind its list index in the file.
  const int shown = state_.Level - 1;
  const int hidden = restored.Result.HiddenLevelIndex;
  levelIndex_ = state_.GameType == TypeA ? std::array<int, 2>{shown, hidden}
                                         : std::array<int, 2>{hidden, shown};
  NoteHiddenLevel();
  return restored;
}

void GameSession::Begin(bool restored) {
  if (!restored) {
    NewPuzzle();
    return;
  }
  emit CountChanged();
  if (state_.Celebration != CelebrationNone) {
    Timer1->start();
  }
  emit BoardChanged();
}

void GameSession::ChooseType(int index) {
  state_.GameType = static_cast<std::int16_t>(index + 1);
  SetPlayRows(state_);
  state_.Level = static_cast<std::int16_t>(1 + LevelIndexOf(state_.GameType));
  NoteHiddenLevel();
  emit TypeChanged();
  if (state_.Loading) {
    return;
  }
  emit SizeChanged();
  NewPuzzle();
}

void GameSession::ChooseLevel(int index) {
  if (state_.Loading) {
    return;
  }
  levelIndex_[KindOf(state_.GameType)] = index;
  state_.Level = static_cast<std::int16_t>(index + 1);
  NewPuzzle();
}

void GameSession::KeepLevelIndex(std::int16_t gameType, int index) {
  levelIndex_[KindOf(gameType)] = index;
  NoteHiddenLevel();
}

void GameSession::ChooseWidth(int index) {
  if (state_.Loading) {
    return;
  }
  state_.BoardWidth = static_cast<std::int16_t>(index + FirstWidth);
  emit SizeChanged();
  NewPuzzle();
}

void GameSession::ChooseHeight(int index) {
  if (state_.Loading) {
    return;
  }
  // Only offered in types B to D, where the rows in play are the board's height.
  state_.BoardHeight = static_cast<std::int16_t>(index + FirstHeight);
  SetPlayRows(state_);
  emit SizeChanged();
  NewPuzzle();
}

void GameSession::Start() {
  NewPuzzle();
}

void GameSession::Reset() {
  Perform(ResetSwitches(state_));
}

void GameSession::Press(std::int16_t column, std::int16_t row) {
  // During a celebration any press deals the next puzzle.
  Perform(PressBoard(state_, *random_, column, row));
}

void GameSession::SetReducedMotion(bool reduced) {
  // A running timer starts over at the new pace: the light show goes on with its next frame.
  Timer1->setInterval(CelebrationIntervalMs(reduced));
}

void GameSession::Timer1_Timer() {
  // "Reset" ends a celebration and leaves the timer running. Its first tick after that changes
  // nothing and redraws nothing, and stops the timer, so an idle game never wakes; the next
  // verdict starts it again.
  if (state_.Celebration == CelebrationNone) {
    Timer1->stop();
    return;
  }
  Perform(StepCelebration(state_));
}

void GameSession::NoteHiddenLevel() {
  // The save keeps the level of the kind of type that is not in play.
  keeper_.SetHiddenLevelIndex(static_cast<std::int16_t>(levelIndex_[1 - KindOf(state_.GameType)]));
}

void GameSession::NewPuzzle() {
  Perform(NewGame(state_, *random_));
}

void GameSession::Perform(WindowEffects effects) {
  if (effects.Timer == TimerChange::Start && !Timer1->isActive()) {
    Timer1->start();
  } else if (effects.Timer == TimerChange::Stop) {
    Timer1->stop();
  }
  if (effects.ShowCount) {
    emit CountChanged();
  }
  if (effects.Redraw) {
    emit BoardChanged();
  }
}

}  // namespace brenvik
