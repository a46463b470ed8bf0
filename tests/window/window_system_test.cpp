// The guard that keeps a fixed-size window out of the maximised and full-screen states, and
// what the window asks of the window system's title bar.
#include <QSize>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "platform/window_system.h"
#include "tests/window/window_test_support.h"

namespace brenvik::testing {
namespace {

struct StateCase {
  const char* Name;
  Qt::WindowStates Asked;
  Qt::WindowStates Kept;
};

class NormalStateGuardTest : public ::testing::TestWithParam<StateCase> {};

// The offscreen platform grants every state at once and resizes the window to the screen,
// as a compositor that honours a maximise button would.
TEST_P(NormalStateGuardTest, TurnsBackWhatTheWindowCannotFill) {
  const StateCase& row = GetParam();
  QWidget window(nullptr, Qt::Window);
  window.setFixedSize(356, 249);
  KeepWindowNormal(window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Later than a compositor's own rule would come: asked for by a button or a key.
  QTest::qWait(ImposedStateWithinMs + 50);

  window.windowHandle()->setWindowStates(row.Asked);
  QTest::qWait(50);

  EXPECT_EQ(window.windowHandle()->windowStates(), row.Kept);
  EXPECT_EQ(window.windowState(), row.Kept);
  EXPECT_EQ(window.size(), QSize(356, 249));
  EXPECT_TRUE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    States, NormalStateGuardTest,
    ::testing::Values(
        // A title bar's maximise button.
        StateCase{"Maximised", Qt::WindowMaximized, Qt::WindowNoState},
        // A compositor's key for full screen.
        StateCase{"FullScreen", Qt::WindowFullScreen, Qt::WindowNoState},
        StateCase{"Both", Qt::WindowMaximized | Qt::WindowFullScreen, Qt::WindowNoState},
        // The minimise button must keep working.
        StateCase{"Minimised", Qt::WindowMinimized, Qt::WindowMinimized}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.Name); });

// A kiosk compositor shows every window full screen as it maps it; a window that turned that
// back and showed itself anew would get it again, without end.
TEST(NormalStateGuard, LeavesAStateTheCompositorImposesAtShow) {
  // Outlives the window, whose closing at the end is counted too.
  int shows = 0;
  QWidget window(nullptr, Qt::Window);
  window.setFixedSize(356, 249);
  KeepWindowNormal(window);
  window.show();
  window.windowHandle()->setWindowStates(Qt::WindowFullScreen);
  QObject::connect(window.windowHandle(), &QWindow::visibleChanged,
                   [&shows](bool visible) { shows += visible ? 1 : 0; });
  QTest::qWait(ImposedStateWithinMs + 100);

  EXPECT_EQ(window.windowHandle()->windowStates(), Qt::WindowFullScreen);
  EXPECT_EQ(shows, 0);
  EXPECT_TRUE(window.isVisible());
}

// A frameless window would give up the compositor's title bar and Qt's own alike, and with
// them the caption, the minimise and the close buttons.
TEST_F(FormFixture, LeavesTheTitleBarToTheWindowSystem) {
  Form1Driver& form = Start();
  EXPECT_FALSE(form.Window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(form.Window.windowFlags().testFlag(Qt::WindowTitleHint));
}

// Offscreen, as under X11, the program places its window itself.
TEST(WindowSystemPlacesWindows, NotOffscreen) {
  EXPECT_FALSE(WindowSystemPlacesWindows());
}

}  // namespace
}  // namespace brenvik::testing
