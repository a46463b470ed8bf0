// The game session played as the window plays it, with no window: what start-up restores and
// builds, what each choice does to the record, what the light show's timer does, and what is
// saved; each request's news heard in the order the window must show it.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimerEvent>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/puzzle_state.h"
#include "savegame/save_file.h"
#include "session/game_session.h"
#include "tests/support/save_folder_fixture.h"
#include "tests/support/scripted_game.h"

namespace brenvik::testing {
namespace {

constexpr char SolvedTypeA[] = "1,2,1,8,4,3,3,3,5\r\n0712071203360336\r\n";
constexpr char TypeDAtLevel5[] =
    "4,5,5,6,5,9,1,0,2\r\n"
    "10080752049610080120"
    "10081008100810081008"
    "00000128000000000000"
    "05120384006407680336\r\n";

// A session with its own save file in a temporary folder and a counting generator, started as
// the window starts it, with each of its signals written down as it comes.
class SessionFixture : public SaveFolderFixture {
 protected:
  // Start-up's steps as the window runs them, with the selectors' choices made while loading.
  GameSession& Start() {
    auto random = std::make_unique<CountingRandom>(7);
    random_ = random.get();
    GameSessionOptions options;
    options.Random = std::move(random);
    options.SavePath = SavePath();
    options.Record = record_;
    session_ = std::make_unique<GameSession>(std::move(options));
    for (auto [signal, name] : std::vector<std::pair<void (GameSession::*)(), const char*>>{
             {&GameSession::TypeChanged, "type"},
             {&GameSession::SizeChanged, "size"},
             {&GameSession::CountChanged, "count"},
             {&GameSession::BoardChanged, "board"}}) {
      QObject::connect(session_.get(), signal, session_.get(),
                       [this, name = name] { heard_.emplace_back(name); });
    }
    session_->Seed();
    const Restored restored = session_->Restore();
    session_->SetLoading(true);
    session_->ChooseType(State().GameType - 1);
    session_->SetLoading(false);
    session_->Begin(restored.Result.Restored);
    return *session_;
  }

  PuzzleState& State() { return *record_; }
  std::size_t Draws() const { return random_->Draws(); }
  QTimer& Timer1() const { return *session_->findChild<QTimer*>(QStringLiteral("Timer1")); }
  // A tick of the light show's timer, whether it runs or not.
  void Tick() const {
    QTimerEvent tick(Timer1().timerId());
    QCoreApplication::sendEvent(&Timer1(), &tick);
  }
  // What the session said since the last call.
  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

  std::shared_ptr<PuzzleState> record_ = std::make_shared<PuzzleState>();
  std::unique_ptr<GameSession> session_;
  CountingRandom* random_ = nullptr;
  std::vector<std::string> heard_;
};

using Strings = std::vector<std::string>;

TEST_F(SessionFixture, FirstStartBuildsTheDefaultPuzzle) {
  GameSession& session = Start();
  EXPECT_EQ(Heard(), (Strings{"type", "count", "board"}));
  EXPECT_EQ(State().GameType, TypeA);
  EXPECT_EQ(State().BoardWidth, 8);
  EXPECT_EQ(State().BoardHeight, 4);
  EXPECT_EQ(State().PlayRows, 1);
  EXPECT_EQ(State().TargetCount, 2);
  EXPECT_EQ(State().PressCount, 0);
  EXPECT_FALSE(State().Loading);
  EXPECT_GE(Draws(), 12u) << "a random goal row and two scrambled switches";
  EXPECT_FALSE(Timer1().isActive());
  EXPECT_EQ(session.LevelIndexOf(TypeA), 0);
  EXPECT_EQ(session.LevelIndexOf(TypeB), 0);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(SavePath()))) << "written only at the end";
}

struct RestoreCase {
  const char* Name;
  const char* Bytes;
  int TypeALevelIndex;
  int OtherLevelIndex;
  bool Celebrating;
};

void PrintTo(const RestoreCase& restore, std::ostream* out) {
  *out << restore.Name;
}

class StartFromTheSave : public SessionFixture,
                         public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(StartFromTheSave, GoesOnWithTheSavedGameAndBuildsNothing) {
  const RestoreCase& restore = GetParam();
  WriteSaveFile(restore.Bytes);
  GameSession& session = Start();
  EXPECT_EQ(Draws(), 0u) << "a new puzzle was built";
  EXPECT_EQ(Heard(), (Strings{"type", "count", "board"}));
  EXPECT_EQ(session.LevelIndexOf(TypeA), restore.TypeALevelIndex);
  EXPECT_EQ(session.LevelIndexOf(TypeB), restore.OtherLevelIndex);
  EXPECT_EQ(Timer1().isActive(), restore.Celebrating);
  // Saved again untouched, the same bytes.
  ASSERT_TRUE(session.Keeper().SaveForClose());
  EXPECT_EQ(ReadSaveFile(), restore.Bytes);
}

INSTANTIATE_TEST_SUITE_P(
    SavedGames, StartFromTheSave,
    ::testing::Values(
        RestoreCase{"type D at level 5, type A's level at its third", TypeDAtLevel5, 2, 4, false},
        RestoreCase{"solved type A: the light show runs again", SolvedTypeA, 1, 5, true}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::to_string(info.index); });

TEST_F(SessionFixture, RestoredLightShowStartsFromItsFirstFrame) {
  WriteSaveFile(SolvedTypeA);
  Start();
  ASSERT_TRUE(Timer1().isActive());
  EXPECT_EQ(State().AnimPhase, 0);
  Heard();
  Tick();
  EXPECT_EQ(Heard(), (Strings{"board"}));
  EXPECT_EQ(State().AnimPhase, 1);
  EXPECT_EQ(State().AnimGrid[0][1], 1);  // the running column of verdict 3
  EXPECT_EQ(State().AnimGrid[0][0], 0);
}

TEST_F(SessionFixture, DamagedSaveIsKeptAsideAndANewGameBegins) {
  WriteSaveFile("9,9,9\r\n");
  GameSessionOptions options;
  options.SavePath = SavePath();
  GameSession session(std::move(options));
  session.Seed();
  const Restored restored = session.Restore();
  EXPECT_FALSE(restored.Result.Restored);
  EXPECT_EQ(restored.Result.Problem, Unusable::Damaged);
  EXPECT_EQ(restored.Kept.Path, SavePath() + ".damaged");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(SavePath())));
  session.Begin(false);
  EXPECT_EQ(session.Game().TargetCount, 2);
}

// Each kind of type keeps its own level; Level follows the type in play, and the save keeps
// the other kind's.
TEST_F(SessionFixture, EachKindOfTypeKeepsItsLevel) {
  GameSession& session = Start();
  session.ChooseLevel(2);
  EXPECT_EQ(State().Level, 3);
  EXPECT_EQ(State().TargetCount, 4);

  Heard();
  session.ChooseType(1);  // B
  EXPECT_EQ(Heard(), (Strings{"type", "size", "count", "board"}));
  EXPECT_EQ(State().Level, 1);
  EXPECT_EQ(State().PlayRows, 4);
  EXPECT_EQ(State().TargetCount, 2);  // 8 x 4 x 1 / 16

  session.ChooseType(2);  // C
  session.ChooseLevel(5);
  EXPECT_EQ(State().Level, 6);
  EXPECT_EQ(State().TargetCount, 12);  // 8 x 4 x 6 / 16

  session.ChooseType(0);  // A again
  EXPECT_EQ(State().Level, 3);
  EXPECT_EQ(State().PlayRows, 1);
  EXPECT_EQ(State().TargetCount, 4);

  session.ChooseType(2);  // C again
  EXPECT_EQ(State().Level, 6);
  ASSERT_TRUE(session.Keeper().SaveForClose());
  const std::string saved = ReadSaveFile();
  EXPECT_EQ(saved.substr(0, saved.find('\r')), "3,6,4,8,4,12,0,0,2");
}

// A level index shown by other means than a choice (a selector set from code) is what the
// next choice of type takes and what the save keeps.
TEST_F(SessionFixture, KeptLevelIndexGoesIntoTheSaveAndTheNextType) {
  GameSession& session = Start();
  session.KeepLevelIndex(TypeB, 4);
  EXPECT_EQ(session.Keeper().HiddenLevelIndex(), 4);
  EXPECT_EQ(State().Level, 1) << "the type in play keeps its level until a choice";
  session.ChooseType(3);
  EXPECT_EQ(State().Level, 5);
  EXPECT_EQ(session.Keeper().HiddenLevelIndex(), 0);
}

struct ChoiceCase {
  const char* Name;
  std::function<void(GameSession&)> Choose;
  Strings Heard;
};

void PrintTo(const ChoiceCase& choice, std::ostream* out) {
  *out << choice.Name;
}

class EveryChoice : public SessionFixture, public ::testing::WithParamInterface<ChoiceCase> {};

// The window fits itself before the count and the board come, whenever the size may change.
TEST_P(EveryChoice, BuildsANewPuzzleEvenOfTheSameItem) {
  GameSession& session = Start();
  session.ChooseType(1);  // B, so that the height is in play
  session.Press(2, 1);
  ASSERT_EQ(State().PressCount, 1);
  const std::size_t draws = Draws();
  Heard();
  GetParam().Choose(session);
  EXPECT_GT(Draws(), draws);
  EXPECT_EQ(State().PressCount, 0);
  EXPECT_EQ(Heard(), GetParam().Heard);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, EveryChoice,
    ::testing::Values(
        ChoiceCase{"the same type",
                   [](GameSession& s) { s.ChooseType(1); },
                   {"type", "size", "count", "board"}},
        ChoiceCase{"the same level", [](GameSession& s) { s.ChooseLevel(0); }, {"count", "board"}},
        ChoiceCase{
            "the same width", [](GameSession& s) { s.ChooseWidth(4); }, {"size", "count", "board"}},
        ChoiceCase{"the same height",
                   [](GameSession& s) { s.ChooseHeight(0); },
                   {"size", "count", "board"}},
        ChoiceCase{"Start", [](GameSession& s) { s.Start(); }, {"count", "board"}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::to_string(info.index); });

TEST_F(SessionFixture, WhileLoadingChoicesOnlyBringTheRecordIntoLine) {
  GameSession& session = Start();
  const PuzzleState before = State();
  const std::size_t draws = Draws();
  Heard();
  session.SetLoading(true);
  session.ChooseLevel(2);
  session.ChooseWidth(6);
  session.ChooseHeight(6);
  session.ChooseType(2);
  session.SetLoading(false);
  EXPECT_EQ(Draws(), draws);
  EXPECT_EQ(Heard(), (Strings{"type"}));
  EXPECT_EQ(State().GameType, TypeC);
  EXPECT_EQ(State().PlayRows, before.BoardHeight);
  EXPECT_EQ(State().Level, 1);
  EXPECT_EQ(State().BoardWidth, before.BoardWidth);
  EXPECT_EQ(State().BoardHeight, before.BoardHeight);
  EXPECT_EQ(State().Lights, before.Lights);
}

TEST_F(SessionFixture, ChosenSizesAndTheRowsInPlay) {
  GameSession& session = Start();
  session.ChooseWidth(6);
  EXPECT_EQ(State().BoardWidth, 10);
  session.ChooseType(3);  // D
  session.ChooseHeight(3);
  EXPECT_EQ(State().BoardHeight, 7);
  EXPECT_EQ(State().PlayRows, 7);
  session.ChooseType(0);  // A plays one row and keeps the height
  EXPECT_EQ(State().PlayRows, 1);
  EXPECT_EQ(State().BoardHeight, 7);
}

TEST_F(SessionFixture, TimerRunsOnlyWhileALightShowDoes) {
  GameSession& session = Start();
  HideOneSwitch(State(), 4);
  Heard();

  session.Press(4, 0);
  ASSERT_EQ(State().Celebration, CelebrationExact);
  EXPECT_TRUE(Timer1().isActive());
  EXPECT_EQ(Heard(), (Strings{"count", "board"}));
  Tick();
  EXPECT_EQ(Heard(), (Strings{"board"}));
  EXPECT_EQ(State().AnimPhase, 1);

  // Reset ends the light show and leaves the timer running; its ticks then do nothing, and the
  // first of them stops the timer so that an idle game never wakes.
  session.Reset();
  EXPECT_EQ(Heard(), (Strings{"count", "board"}));
  EXPECT_TRUE(Timer1().isActive());
  const Grid frame = State().AnimGrid;
  Tick();
  EXPECT_FALSE(Timer1().isActive()) << "an idle tick kept the timer running";
  Tick();
  EXPECT_EQ(Heard(), Strings{}) << "a tick without a light show redrew the board";
  EXPECT_EQ(State().AnimPhase, 1);
  EXPECT_EQ(State().AnimGrid, frame);

  // Solving again starts the show from phase 0 and the timer with it; a new puzzle stops it.
  session.Press(4, 0);
  EXPECT_EQ(State().Celebration, CelebrationExact);
  EXPECT_EQ(State().AnimPhase, 0);
  EXPECT_TRUE(Timer1().isActive());
  // A press during the show deals the next puzzle.
  const std::size_t draws = Draws();
  session.Press(0, 0);
  EXPECT_GT(Draws(), draws);
  EXPECT_EQ(State().Celebration, CelebrationNone);
  EXPECT_FALSE(Timer1().isActive());
}

TEST_F(SessionFixture, LightShowPaceFollowsReducedMotion) {
  GameSession& session = Start();
  EXPECT_EQ(Timer1().interval(), 50);
  HideOneSwitch(State(), 2);
  session.Press(2, 0);
  ASSERT_TRUE(Timer1().isActive());
  session.SetReducedMotion(true);
  EXPECT_EQ(Timer1().interval(), 400);
  EXPECT_TRUE(Timer1().isActive()) << "the show stopped";
  session.SetReducedMotion(false);
  EXPECT_EQ(Timer1().interval(), 50);
  EXPECT_TRUE(Timer1().isActive());
}

TEST_F(SessionFixture, SavesTheGameWithTheOtherKindsLevel) {
  GameSession& session = Start();
  session.ChooseType(2);  // C
  session.ChooseLevel(6);
  session.Press(3, 1);
  ASSERT_TRUE(session.Keeper().SaveForClose());
  EXPECT_EQ(ReadSaveFile(), FormatSaveFile(State(), 0));
  EXPECT_TRUE(session.Keeper().SavedAtEnd());
}

}  // namespace
}  // namespace brenvik::testing
