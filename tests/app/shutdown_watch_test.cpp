// The endings the system chooses: a signal closes the window through its close path, the save
// at exit and the session manager's save write the game once and need no control.
#include <signal.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "app/shutdown_watch.h"
#include "savegame/save_file.h"
#include "tests/window/window_test_support.h"

namespace brenvik::testing {
namespace {

// Type A with the hidden selector CmLevel at index 5, solved and celebrating.
constexpr char CelebratingTypeA[] = "1,2,1,8,4,3,3,3,5\r\n0712071203360336\r\n";

// What the close path saves: the record and the index read from the hidden selector itself.
std::string AsCloseSaves(const Form1Parts& form) {
  const QComboBox* hidden = form.State.GameType == TypeA ? form.CmLevel : form.CmCount;
  return FormatSaveFile(form.State, static_cast<std::int16_t>(hidden->currentIndex()));
}

class SignalEndings : public FormFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SignalEndings, CloseThroughTheClosePathAndSaveOnce) {
  Form1Parts& form = StartShown();
  const ShutdownWatch watch(form.Window, form.Keeper);
  form.Pict_MouseDown(QPointF(100, 10));  // column 3
  ASSERT_EQ(form.State.PressCount, 1);

  // Two in a row: the second finds the game saved and writes nothing.
  ASSERT_EQ(std::raise(GetParam()), 0);
  ASSERT_EQ(std::raise(GetParam()), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Window.isVisible(); }, 2000))
      << "the signal did not close the window";
  EXPECT_EQ(ReadSaveFile(), AsCloseSaves(form));

  ASSERT_TRUE(QFile::remove(QString::fromStdString(SavePath())));
  ASSERT_EQ(std::raise(GetParam()), 0);
  QTest::qWait(50);
  EXPECT_FALSE(SaveFileExists()) << "a signal after the close saved again";
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalEndings, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM  ? "Term"
                                              : info.param == SIGINT ? "Int"
                                                                     : "Hup");
                         });

// What a signal did before the watch came, and must do again once it is gone: a hang in the
// teardown after the watch can then still be ended, and what was ignored stays ignored.
enum class Before { OwnHandler, Ignored, Default };

struct DispositionCase {
  const char* Name;
  int Signal;
  Before Previous;
};

void PrintTo(const DispositionCase& row, std::ostream* out) {
  *out << row.Name;
}

volatile std::sig_atomic_t ownHandlerRuns = 0;

extern "C" void OwnHandler(int /*signal*/, siginfo_t* /*info*/, void* /*context*/) {
  ownHandlerRuns = ownHandlerRuns + 1;
}

struct sigaction Disposition(int signal) {
  struct sigaction now = {};
  sigaction(signal, nullptr, &now);
  return now;
}

// Handler, flags and mask: a restore that keeps only the handler is not the same disposition.
bool SameDisposition(const struct sigaction& a, const struct sigaction& b) {
  if (a.sa_flags != b.sa_flags) {
    return false;
  }
  if ((a.sa_flags & SA_SIGINFO) != 0 ? a.sa_sigaction != b.sa_sigaction
                                     : a.sa_handler != b.sa_handler) {
    return false;
  }
  for (int other = 1; other < SIGRTMIN; ++other) {
    if (sigismember(&a.sa_mask, other) != sigismember(&b.sa_mask, other)) {
      return false;
    }
  }
  return true;
}

class SignalDispositions : public FormFixture,
                           public ::testing::WithParamInterface<DispositionCase> {
 protected:
  void SetUp() override { testProcess_ = Disposition(GetParam().Signal); }
  void TearDown() override { sigaction(GetParam().Signal, &testProcess_, nullptr); }

  struct sigaction testProcess_ = {};
};

TEST_P(SignalDispositions, AreGivenBackWhenTheWatchGoes) {
  const DispositionCase& row = GetParam();
  struct sigaction previous = {};
  sigemptyset(&previous.sa_mask);
  switch (row.Previous) {
    case Before::OwnHandler:
      previous.sa_sigaction = OwnHandler;
      previous.sa_flags = SA_SIGINFO | SA_RESTART;
      sigaddset(&previous.sa_mask, SIGUSR1);
      break;
    case Before::Ignored:
      previous.sa_handler = SIG_IGN;
      break;
    case Before::Default:
      previous.sa_handler = SIG_DFL;
      break;
  }
  ASSERT_EQ(sigaction(row.Signal, &previous, nullptr), 0);
  const struct sigaction before = Disposition(row.Signal);

  Form1Parts& form = StartShown();
  {
    const ShutdownWatch watch(form.Window, form.Keeper);
    const struct sigaction during = Disposition(row.Signal);
    if (row.Signal == SIGPIPE || row.Previous == Before::Ignored) {
      EXPECT_EQ(during.sa_handler, SIG_IGN) << "ignored while the watch lives";
    } else {
      EXPECT_FALSE(SameDisposition(during, before)) << "the watch did not take the signal over";
      EXPECT_NE(during.sa_handler, SIG_IGN);
      EXPECT_NE(during.sa_handler, SIG_DFL);
    }
  }
  EXPECT_TRUE(SameDisposition(Disposition(row.Signal), before))
      << "the signal did not get back what it had before the watch";

  if (row.Previous == Before::OwnHandler) {
    ownHandlerRuns = 0;
    ASSERT_EQ(std::raise(row.Signal), 0);
    EXPECT_EQ(ownHandlerRuns, 1) << "the program's own handler did not run";
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.Window.isVisible()) << "a signal after the watch closed the window";
    EXPECT_FALSE(SaveFileExists());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Signals, SignalDispositions,
    ::testing::Values(
        DispositionCase{"SIGTERM: the program's own handler comes back", SIGTERM,
                        Before::OwnHandler},
        DispositionCase{"SIGINT: the program's own handler comes back", SIGINT, Before::OwnHandler},
        DispositionCase{"SIGHUP: the program's own handler comes back", SIGHUP, Before::OwnHandler},
        DispositionCase{"SIGTERM: the default comes back, so a hang can be ended", SIGTERM,
                        Before::Default},
        DispositionCase{"SIGHUP ignored, as under nohup, stays ignored throughout", SIGHUP,
                        Before::Ignored},
        DispositionCase{"SIGINT ignored, as in a background job, stays ignored throughout", SIGINT,
                        Before::Ignored},
        DispositionCase{"SIGPIPE: ignored while the watch lives, then the default again", SIGPIPE,
                        Before::Default},
        DispositionCase{"SIGPIPE: ignored while the watch lives, then the program's own "
                        "handler again",
                        SIGPIPE, Before::OwnHandler},
        DispositionCase{"SIGPIPE ignored before stays ignored", SIGPIPE, Before::Ignored}),
    [](const ::testing::TestParamInfo<DispositionCase>& info) {
      return std::to_string(info.index);
    });

// The event loop ends, and the game must be in its file as it stood, however it ended: Qt 6.11
// ends the loop with an error when the X display goes away, from its own event processing and
// not from any handler of the window.
struct LoopEndCase {
  const char* Name;
  std::function<void(Form1Parts&)> End;
  int Status;
  bool Saved;
};

void PrintTo(const LoopEndCase& row, std::ostream* out) {
  *out << row.Name;
}

class LoopEndings : public FormFixture, public ::testing::WithParamInterface<LoopEndCase> {};

TEST_P(LoopEndings, SaveTheGameOnceAndEndWithItsStatus) {
  const LoopEndCase& row = GetParam();
  Form1Parts& form = StartShown();
  ShutdownWatch watch(form.Window, form.Keeper);
  form.Pict_MouseDown(QPointF(100, 10));  // column 3
  ASSERT_EQ(form.State.PressCount, 1);
  const std::string expected = AsCloseSaves(form);

  // Both run in the loop, not in a handler of the window; the second only stops a loop that
  // the row failed to end.
  QTimer::singleShot(0, qApp, [&] { row.End(form); });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
  guard.start(10000);
  const int status = watch.RunEventLoop();
  ASSERT_NE(status, 99) << "the event loop did not end";
  EXPECT_EQ(status, row.Status);
  if (row.Saved) {
    EXPECT_EQ(ReadSaveFile(), expected);
  } else {
    EXPECT_FALSE(SaveFileExists());
  }

  // Whatever comes after, the end is settled: no second write.
  QFile::remove(QString::fromStdString(SavePath()));
  form.SaveAtExit();
  form.Window.close();
  EXPECT_FALSE(SaveFileExists()) << "the game was written again after its end";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, LoopEndings,
    ::testing::Values(
        LoopEndCase{"the toolkit ends the loop with an error, as Qt 6.11 does for a lost display",
                    [](Form1Parts&) { QGuiApplication::exit(1); }, 1, true},
        LoopEndCase{"the loop is quit: Qt closes the window first, and that saves",
                    [](Form1Parts&) { QCoreApplication::quit(); }, 0, true},
        LoopEndCase{"the player's close saves, then the loop ends: nothing more is written",
                    [](Form1Parts& f) {
                      f.Window.close();
                      QFile::remove(QString::fromStdString(f.Keeper.Path()));
                      QCoreApplication::quit();
                    },
                    0, false},
        LoopEndCase{"the player closed without saving: the loop's end writes nothing, status 1",
                    [](Form1Parts& f) {
                      f.Keeper.EndUnsaved();
                      f.Window.close();
                      QCoreApplication::quit();
                    },
                    1, false}),
    [](const ::testing::TestParamInfo<LoopEndCase>& info) { return std::to_string(info.index); });

// The save at exit reads the hidden level index from its cache, never from a selector; each row
// changes what that index must be in another way.
struct HiddenLevelCase {
  const char* Name;
  std::function<void(Form1Parts&)> Change;
};

void PrintTo(const HiddenLevelCase& row, std::ostream* out) {
  *out << row.Name;
}

class SaveAtExit : public FormFixture, public ::testing::WithParamInterface<HiddenLevelCase> {};

TEST_P(SaveAtExit, WritesWhatTheCloseWouldWrite) {
  WriteSaveFile(CelebratingTypeA);
  Form1Parts& form = StartShown();
  GetParam().Change(form);
  const std::string expected = AsCloseSaves(form);
  form.SaveAtExit();
  EXPECT_EQ(ReadSaveFile(), expected);

  // Once saved, neither another save at exit nor the close writes again.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(SavePath())));
  form.SaveAtExit();
  form.Window.close();
  EXPECT_FALSE(SaveFileExists());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SaveAtExit,
    ::testing::Values(HiddenLevelCase{"as restored, during the celebration", [](Form1Parts&) {}},
                      HiddenLevelCase{"type C chosen: CmCount is hidden now",
                                      [](Form1Parts& f) { Choose(f.CmType, 2); }},
                      HiddenLevelCase{"type C, then a level chosen: the hidden one stays",
                                      [](Form1Parts& f) {
                                        Choose(f.CmType, 2);
                                        Choose(f.CmLevel, 6);
                                      }},
                      HiddenLevelCase{
                          "type C, then back to A: CmLevel is hidden again at its own index",
                          [](Form1Parts& f) {
                            Choose(f.CmType, 2);
                            Choose(f.CmType, 0);
                          }},
                      HiddenLevelCase{"the hidden selector set from code",
                                      [](Form1Parts& f) { f.CmLevel->setCurrentIndex(2); }}),
    [](const ::testing::TestParamInfo<HiddenLevelCase>& info) {
      return std::to_string(info.index);
    });

TEST_F(FormFixture, SaveAtExitAfterTheCloseWritesNothing) {
  Form1Parts& form = StartShown();
  form.Window.close();
  ASSERT_TRUE(SaveFileExists());
  ASSERT_TRUE(QFile::remove(QString::fromStdString(SavePath())));
  form.SaveAtExit();
  EXPECT_FALSE(SaveFileExists());
}

// The session manager is given the game; the program may then end without a close (a signal, a
// lost display) or with one, or the logout may be called off and play go on.
TEST_F(FormFixture, SessionSaveThenAnUnchangedEndingWritesNothingMore) {
  Form1Parts& form = StartShown();
  form.Pict_MouseDown(QPointF(100, 10));
  form.CommitSessionData();
  EXPECT_EQ(ReadSaveFile(), AsCloseSaves(form));

  ASSERT_TRUE(QFile::remove(QString::fromStdString(SavePath())));
  form.CommitSessionData();
  form.SaveAtExit();
  form.Window.close();
  EXPECT_FALSE(SaveFileExists()) << "the unchanged game was written again";
}

TEST_F(FormFixture, SessionSaveThenPlayGoesOnAndTheCloseSavesTheNewGame) {
  Form1Parts& form = StartShown();
  form.CommitSessionData();
  const std::string committed = ReadSaveFile();
  form.Pict_MouseDown(QPointF(100, 10));
  form.Window.close();
  const std::string closed = ReadSaveFile();
  EXPECT_NE(closed, committed);
  EXPECT_EQ(closed, AsCloseSaves(form));

  // The window is gone: the session manager gets nothing written any more.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(SavePath())));
  form.CommitSessionData();
  EXPECT_FALSE(SaveFileExists());
}

// Whether another start is told that the game is ending: once its end is settled, and from the
// moment an ending signal is sent, while it is still held back and unread: the window's thread
// may answer the start before it reads the signal.
struct EndingCase {
  const char* Name;
  int Signal;  // sent to the window's thread and held back; 0 for none
  bool Settled;
  bool Ending;
};

void PrintTo(const EndingCase& row, std::ostream* out) {
  *out << row.Name;
}

class GameEnding : public FormFixture, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(GameEnding, FromTheSignalOnBeforeItIsRead) {
  const EndingCase& row = GetParam();
  Form1Parts& form = Start();
  ShutdownWatch::HoldEndingSignals(true);
  EXPECT_FALSE(ShutdownWatch::GameEnding(form.Keeper)) << "ending before anything happened";
  if (row.Signal != 0) {
    ASSERT_EQ(std::raise(row.Signal), 0);
  }
  if (row.Settled) {
    form.Keeper.EndUnsaved();
  }
  EXPECT_EQ(ShutdownWatch::GameEnding(form.Keeper), row.Ending);
  // The held signal is taken here, so that letting the signals through ends nothing.
  if (row.Signal != 0) {
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, row.Signal);
    const timespec now{};
    EXPECT_EQ(sigtimedwait(&held, nullptr, &now), row.Signal) << "the signal was not held back";
  }
  ShutdownWatch::HoldEndingSignals(false);
  EXPECT_EQ(ShutdownWatch::GameEnding(form.Keeper), row.Settled);
}

INSTANTIATE_TEST_SUITE_P(Endings, GameEnding,
                         ::testing::Values(EndingCase{"Playing", 0, false, false},
                                           EndingCase{"Term", SIGTERM, false, true},
                                           EndingCase{"Int", SIGINT, false, true},
                                           EndingCase{"Hup", SIGHUP, false, true},
                                           EndingCase{"Settled", 0, true, true}),
                         [](const ::testing::TestParamInfo<EndingCase>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace brenvik::testing
