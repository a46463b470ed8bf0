// The endings the system chooses: a signal closes the window through its close path, the save
// at exit and the session manager's save write the game once and need no control.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTest>

#include <csignal>
#include <functional>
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
std::string AsCloseSaves(const Form1Driver& form) {
  const QComboBox* hidden = form.State.GameType == TypeA ? form.CmLevel : form.CmCount;
  return FormatSaveFile(form.State, static_cast<std::int16_t>(hidden->currentIndex()));
}

class SignalEndings : public FormFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SignalEndings, CloseThroughTheClosePathAndSaveOnce) {
  Form1Driver& form = StartShown();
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

// The save at exit reads the hidden level index from its cache, never from a selector; each row
// changes what that index must be in another way.
struct HiddenLevelCase {
  const char* Name;
  std::function<void(Form1Driver&)> Change;
};

void PrintTo(const HiddenLevelCase& row, std::ostream* out) {
  *out << row.Name;
}

class SaveAtExit : public FormFixture, public ::testing::WithParamInterface<HiddenLevelCase> {};

TEST_P(SaveAtExit, WritesWhatTheCloseWouldWrite) {
  WriteSaveFile(CelebratingTypeA);
  Form1Driver& form = StartShown();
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
    ::testing::Values(HiddenLevelCase{"as restored, during the celebration", [](Form1Driver&) {}},
                      HiddenLevelCase{"type C chosen: CmCount is hidden now",
                                      [](Form1Driver& f) { Choose(f.CmType, 2); }},
                      HiddenLevelCase{"type C, then a level chosen: the hidden one stays",
                                      [](Form1Driver& f) {
                                        Choose(f.CmType, 2);
                                        Choose(f.CmLevel, 6);
                                      }},
                      HiddenLevelCase{
                          "type C, then back to A: CmLevel is hidden again at its own index",
                          [](Form1Driver& f) {
                            Choose(f.CmType, 2);
                            Choose(f.CmType, 0);
                          }},
                      HiddenLevelCase{"the hidden selector set from code",
                                      [](Form1Driver& f) { f.CmLevel->setCurrentIndex(2); }}),
    [](const ::testing::TestParamInfo<HiddenLevelCase>& info) {
      return std::to_string(info.index);
    });

TEST_F(FormFixture, SaveAtExitAfterTheCloseWritesNothing) {
  Form1Driver& form = StartShown();
  form.Window.close();
  ASSERT_TRUE(SaveFileExists());
  ASSERT_TRUE(QFile::remove(QString::fromStdString(SavePath())));
  form.SaveAtExit();
  EXPECT_FALSE(SaveFileExists());
}

// The session manager is given the game; the program may then end without a close (a signal, a
// lost display) or with one, or the logout may be called off and play go on.
TEST_F(FormFixture, SessionSaveThenAnUnchangedEndingWritesNothingMore) {
  Form1Driver& form = StartShown();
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
  Form1Driver& form = StartShown();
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

}  // namespace
}  // namespace brenvik::testing
