// The guard that keeps a fixed-size window out of the maximised and full-screen states, and
// what the window asks of the window system's title bar.
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QRect>
#include <QResizeEvent>
#include <QScreen>
#include <QSize>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <ostream>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/window_placement.h"
#include "platform/window_system.h"
#include "tests/window/window_test_support.h"

namespace brenvik::testing {
namespace {

struct StateCase {
  const char* Name;
  Qt::WindowStates Asked;
  Qt::WindowStates Kept;
  // Shown anew with a fresh surface: a maximised state, which weston would hold the next frame
  // to; full screen is only asked to end, so the window stays where it was.
  int ShownAnew;
};

void PrintTo(const StateCase& row, std::ostream* out) {
  *out << row.Name;
}

// The window system's reports of the window's state, counted on their way to the guard, or
// swallowed before it sees them: a compositor that never answers a request, as mutter does not
// for a fixed-size window.
class StateReports final : public QObject {
 public:
  explicit StateReports(bool swallow) : swallow_(swallow) {}
  int Count() const { return count_; }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange) {
      return false;
    }
    ++count_;
    return swallow_;
  }

 private:
  bool swallow_;
  int count_ = 0;
};

// A fixed-size window with its guard, watched from its first show on: how often it was shown
// anew, and the reports of its state.
class GuardedWindow {
 public:
  explicit GuardedWindow(bool answered = true) : reports_(!answered), window_(nullptr, Qt::Window) {
    window_.setFixedSize(356, 249);
    KeepWindowNormal(window_);
  }
  QWidget& Widget() { return window_; }
  QWindow& Native() { return *window_.windowHandle(); }
  // Installed after the guard, so it sees every report first.
  void Watch() {
    QObject::connect(window_.windowHandle(), &QWindow::visibleChanged,
                     [this](bool visible) { shows_ += visible ? 1 : 0; });
    window_.windowHandle()->installEventFilter(&reports_);
  }
  int Shows() const { return shows_; }
  // Until the platform has reported a state once more, and whatever the guard set off on it
  // (it waits for no clock) is done.
  bool WaitForReport() {
    const int before = reports_.Count();
    const bool reported = QTest::qWaitFor([&] { return reports_.Count() > before; }, 5000);
    QCoreApplication::processEvents();
    return reported;
  }

 private:
  // Outlive the window, whose closing at the end is counted too.
  int shows_ = 0;
  StateReports reports_;
  QWidget window_;
};

class NormalStateGuardTest : public ::testing::TestWithParam<StateCase> {};

// The offscreen platform grants every state at once and reports it as a compositor's
// configure would, after the request; the window is already on screen, so the state was asked
// for by a button or a key, at any time after the window appeared.
TEST_P(NormalStateGuardTest, TurnsBackAGrantedStateTheWindowCannotFill) {
  const StateCase& row = GetParam();
  GuardedWindow guarded;
  guarded.Widget().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&guarded.Widget()));
  guarded.Watch();
  const QPoint where = guarded.Widget().pos();

  guarded.Native().setWindowStates(row.Asked);

  ASSERT_TRUE(guarded.WaitForReport());
  EXPECT_EQ(guarded.Shows(), row.ShownAnew);
  if (row.ShownAnew > 0) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&guarded.Widget()));
  } else {
    EXPECT_EQ(guarded.Widget().pos(), where);
  }
  // Once the platform has reported that too.
  ASSERT_TRUE(QTest::qWaitFor([&] { return guarded.Widget().windowState() == row.Kept; }, 5000))
      << "the widget is in state " << int(guarded.Widget().windowState());
  EXPECT_EQ(guarded.Native().windowStates(), row.Kept);
  EXPECT_EQ(guarded.Widget().size(), QSize(356, 249));
  EXPECT_TRUE(guarded.Widget().isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    States, NormalStateGuardTest,
    ::testing::Values(
        // A title bar's maximise button, granted as weston grants it.
        StateCase{"Maximised", Qt::WindowMaximized, Qt::WindowNoState, 1},
        // A compositor's menu or key for full screen (KWin's "More Actions").
        StateCase{"FullScreen", Qt::WindowFullScreen, Qt::WindowNoState, 0},
        StateCase{"Both", Qt::WindowMaximized | Qt::WindowFullScreen, Qt::WindowNoState, 1},
        // The minimise button must keep working.
        StateCase{"Minimised", Qt::WindowMinimized, Qt::WindowMinimized, 0}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.Name); });

// On GNOME a click on the title bar's maximise button only asks; mutter refuses, so the
// window must neither blink nor leave the place the player moved it to.
TEST(NormalStateGuard, DoesNothingOnARequestAlone) {
  GuardedWindow guarded(/*answered=*/false);
  guarded.Widget().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&guarded.Widget()));
  guarded.Watch();
  // The player clicks a while after the window appeared, not at once: no clock of the guard's
  // own may tell a request apart.
  QTest::qWait(600);
  const QPoint where = guarded.Widget().pos();

  guarded.Native().setWindowStates(Qt::WindowMaximized);

  ASSERT_TRUE(guarded.WaitForReport());
  EXPECT_EQ(guarded.Shows(), 0);
  EXPECT_TRUE(guarded.Widget().isVisible());
  EXPECT_EQ(guarded.Widget().pos(), where);
}

// Twice in a row, as a player clicks maximise again as soon as the window is back: the second
// grant is turned back as the first was.
TEST(NormalStateGuard, TurnsBackEveryGrantedMaximise) {
  GuardedWindow guarded;
  guarded.Widget().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&guarded.Widget()));
  guarded.Watch();
  for (int round = 1; round <= 2; ++round) {
    guarded.Native().setWindowStates(Qt::WindowMaximized);
    ASSERT_TRUE(guarded.WaitForReport());
    EXPECT_EQ(guarded.Shows(), round);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&guarded.Widget()));
    EXPECT_EQ(guarded.Native().windowStates(), Qt::WindowNoState) << "round " << round;
  }
}

// Sets XDG_CURRENT_DESKTOP for one test, and puts back what was there.
class DesktopName {
 public:
  explicit DesktopName(const char* name)
      : had_(qEnvironmentVariableIsSet(Variable)), old_(qgetenv(Variable)) {
    qputenv(Variable, name);
  }
  ~DesktopName() {
    if (had_) {
      qputenv(Variable, old_);
    } else {
      qunsetenv(Variable);
    }
  }
  DesktopName(const DesktopName&) = delete;
  DesktopName& operator=(const DesktopName&) = delete;

 private:
  static constexpr const char* Variable = "XDG_CURRENT_DESKTOP";
  bool had_;
  QByteArray old_;
};

// GNOME's mutter grants the maximise button's request, and answers the request to leave the
// state at once: there the window waits for that answer without drawing, and is not shown anew,
// so it stays where the player moved it.
TEST(NormalStateGuard, WaitsForGnomeToEndAGrantedMaximise) {
  const DesktopName gnome("ubuntu:GNOME");
  GuardedWindow guarded;
  guarded.Widget().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&guarded.Widget()));
  guarded.Watch();
  const QPoint where = guarded.Widget().pos();

  guarded.Native().setWindowStates(Qt::WindowMaximized);
  // The grant, and then the answer to the request to leave the state, which ends the wait.
  ASSERT_TRUE(guarded.WaitForReport());
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return guarded.Widget().windowState() == Qt::WindowNoState &&
               guarded.Widget().updatesEnabled();
      },
      5000));
  QCoreApplication::processEvents();

  EXPECT_EQ(guarded.Shows(), 0);
  EXPECT_EQ(guarded.Native().windowStates(), Qt::WindowNoState);
  EXPECT_EQ(guarded.Widget().windowState(), Qt::WindowNoState);
  EXPECT_EQ(guarded.Widget().pos(), where);
  EXPECT_TRUE(guarded.Widget().updatesEnabled());
}

// A kiosk compositor shows every window full screen as it maps it, before the window has
// appeared; a window that turned that back and showed itself anew would get it again, without
// end.
TEST(NormalStateGuard, LeavesAStateTheCompositorImposesAsTheWindowAppears) {
  GuardedWindow guarded;
  // The state reaches the platform with the window itself, and is reported before the window
  // is exposed.
  guarded.Widget().setWindowState(Qt::WindowFullScreen);
  guarded.Widget().show();
  guarded.Watch();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&guarded.Widget()));
  // Whatever the guard set off on the report.
  QCoreApplication::processEvents();

  EXPECT_EQ(guarded.Native().windowStates(), Qt::WindowFullScreen);
  EXPECT_EQ(guarded.Shows(), 0);
  EXPECT_TRUE(guarded.Widget().isVisible());
}

// The sizes the native window is resized to, in order.
class Resizes final : public QObject {
 public:
  int Count(QSize size) const {
    return static_cast<int>(std::count(seen_.begin(), seen_.end(), size));
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      seen_.push_back(static_cast<QResizeEvent*>(event)->size());
    }
    return false;
  }

 private:
  std::vector<QSize> seen_;
};

// mutter 16 sends the size it last knew of with the activated state, and Qt 6.8 takes it: a
// window just fitted larger (the text size changed as it first showed) gets the older, smaller
// size, here as the offscreen platform reports a resize. The window is given its fitted size
// again; a compositor that insists keeps its size, asked once only.
TEST(NormalStateGuard, GivesBackTheFittedSizeAfterAnOlderSmallerOne) {
  GuardedWindow guarded;
  guarded.Widget().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&guarded.Widget()));
  const QSize before(356, 249);
  const QSize fitted(384, 317);
  guarded.Widget().setFixedSize(fitted);
  ASSERT_TRUE(QTest::qWaitFor([&] { return guarded.Native().size() == fitted; }, 5000));
  Resizes resizes;
  guarded.Native().installEventFilter(&resizes);

  guarded.Native().resize(before);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return resizes.Count(before) == 1 && guarded.Native().size() == fitted &&
               guarded.Widget().size() == fitted;
      },
      5000));

  const int givenBack = resizes.Count(fitted);
  guarded.Native().resize(before);
  ASSERT_TRUE(QTest::qWaitFor([&] { return resizes.Count(before) == 2; }, 5000));
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(guarded.Native().size(), before);
  EXPECT_EQ(resizes.Count(fitted), givenBack);
}

// A frameless window would give up the compositor's title bar and Qt's own alike, and with
// them the caption, the minimise and the close buttons.
TEST_F(FormFixture, LeavesTheTitleBarToTheWindowSystem) {
  Form1Parts& form = Start();
  EXPECT_FALSE(form.Window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(form.Window.windowFlags().testFlag(Qt::WindowTitleHint));
}

// Centred on the work area, except where the window is taller or wider than it: then its top
// or left edge, with the title bar, stays on the work area, and only the far side goes off.
struct CentringCase {
  const char* Name;
  // The window's size, as a share of the work area's.
  double Across;
  double Down;
};

void PrintTo(const CentringCase& c, std::ostream* out) {
  *out << c.Name;
}

class Centring : public ::testing::TestWithParam<CentringCase> {};

TEST_P(Centring, KeepsTheTitleBarOnTheWorkArea) {
  const CentringCase& c = GetParam();
  QWidget window(nullptr, Qt::Window);
  const QRect room = window.screen()->availableGeometry();
  window.setFixedSize(qRound(room.width() * c.Across), qRound(room.height() * c.Down));
  CentreOnScreen(window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect outer = window.frameGeometry();
  if (outer.height() <= room.height()) {
    EXPECT_LE(std::abs(outer.center().y() - room.center().y()), 1) << outer.y();
  } else {
    EXPECT_EQ(outer.top(), room.top());
  }
  if (outer.width() <= room.width()) {
    EXPECT_LE(std::abs(outer.center().x() - room.center().x()), 1) << outer.x();
  } else {
    EXPECT_EQ(outer.left(), room.left());
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Centring,
                         ::testing::Values(CentringCase{"Smaller", 0.5, 0.5},
                                           CentringCase{"Taller", 0.5, 1.25},
                                           CentringCase{"WiderAndTaller", 1.2, 1.1}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Offscreen, as under X11, the program places its window itself.
TEST(WindowSystemPlacesWindows, NotOffscreen) {
  EXPECT_FALSE(WindowSystemPlacesWindows());
}

}  // namespace
}  // namespace brenvik::testing
