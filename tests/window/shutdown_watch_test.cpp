// The endings the system chooses: a signal closes the window through its close path.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTest>

#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include "savegame/save_file.h"
#include "window/shutdown_watch.h"
#include "window_test_support.h"

namespace brenvik::testing {
namespace {

// What the close path saves: the record and the index read from the hidden selector itself.
std::string AsCloseSaves(const Form1& form) {
  const QComboBox* hidden = form.State.GameType == TypeA ? form.CmLevel : form.CmCount;
  return FormatSaveFile(form.State, static_cast<std::int16_t>(hidden->currentIndex()));
}

class SignalEndings : public FormFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SignalEndings, CloseThroughTheClosePathAndSaveOnce) {
  Form1& form = StartShown();
  const ShutdownWatch watch(form);
  form.Pict_MouseDown(QPointF(100, 10));  // column 3
  ASSERT_EQ(form.State.PressCount, 1);

  // Two in a row: the second finds the game saved and writes nothing.
  ASSERT_EQ(std::raise(GetParam()), 0);
  ASSERT_EQ(std::raise(GetParam()), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 2000))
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

}  // namespace
}  // namespace brenvik::testing
