// The light show's pace follows the desktop's reduced-motion setting: a frame every 400 ms when
// the desktop asks for less motion, every 50 ms otherwise and wherever no portal answers, also
// changed while a show runs, which keeps its frames and their order. The window asks once it is
// shown, on the test program's own session bus, where a test may start a stand-in portal.
#include <QCoreApplication>
#include <QObject>
#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <QTimer>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/celebration.h"
#include "platform/color_scheme.h"
#include "platform/reduced_motion.h"
#include "tests/platform/portal_fixture.h"
#include "tests/platform/private_bus.h"
#include "window_test_support.h"

namespace brenvik::testing {
namespace {

// A solved board: the press on the one hidden switch starts the show of the exact verdict.
void StartShow(Form1Parts& form) {
  HideOneSwitch(form.State, 2);
  form.Pict_MouseDown(QPointF(2 * CellSize + CellSize / 2, 2 * CellSize + CellSize / 2));
  ASSERT_EQ(form.State.Celebration, CelebrationExact);
  ASSERT_TRUE(form.Timer1->isActive());
}

struct PaceCase {
  const char* Name;
  std::vector<bool> Before;  // what the desktop says before the show, in order
  std::vector<bool> During;  // and then while it runs
  int IntervalMs;
};

void PrintTo(const PaceCase& pace, std::ostream* out) {
  *out << pace.Name;
}

class ShowPace : public FormFixture, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(ShowPace, TimerTicksAtThePaceTheDesktopAsksFor) {
  const PaceCase& pace = GetParam();
  Form1Parts& form = StartShown();
  ASSERT_TRUE(QTest::qWaitFor([&form] { return form.Motion.Settled(); }, AnswerTimeoutMs));
  for (const bool reduced : pace.Before) {
    form.MotionChanged(reduced);
  }
  StartShow(form);
  for (const bool reduced : pace.During) {
    form.MotionChanged(reduced);
  }
  EXPECT_EQ(form.Timer1->interval(), pace.IntervalMs);
  EXPECT_TRUE(form.Timer1->isActive()) << "the show stopped";
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ShowPace,
    ::testing::Values(PaceCase{"no_portal_keeps_50_ms", {}, {}, 50},
                      PaceCase{"reduced_before_the_show", {true}, {}, 400},
                      PaceCase{"reduced_then_full_before_the_show", {true, false}, {}, 50},
                      PaceCase{"reduced_during_the_show", {}, {true}, 400},
                      PaceCase{"full_again_during_the_show", {true}, {false}, 50}),
    [](const ::testing::TestParamInfo<PaceCase>& info) { return std::string(info.param.Name); });

// The frames of each tick, as the board shows them.
struct Frame {
  std::int16_t Phase;
  decltype(PuzzleState::AnimGrid) Grid;

  friend bool operator==(const Frame&, const Frame&) = default;
};

TEST_F(FormFixture, ShowKeepsTheEnginesFramesInOrderWhenThePaceChanges) {
  Form1Parts& form = Start();
  StartShow(form);
  PuzzleState engine = form.State;
  std::vector<Frame> shown;
  const auto record = [&] { shown.push_back({form.State.AnimPhase, form.State.AnimGrid}); };
  QObject::connect(form.Timer1, &QTimer::timeout, form.Timer1, record);
  const auto waitFrames = [&shown](std::size_t count) {
    return QTest::qWaitFor([&] { return shown.size() >= count; }, AnswerTimeoutMs);
  };

  ASSERT_TRUE(waitFrames(2));
  form.MotionChanged(true);
  EXPECT_EQ(form.Timer1->interval(), 400);
  ASSERT_TRUE(waitFrames(4));
  form.MotionChanged(false);
  EXPECT_EQ(form.Timer1->interval(), 50);
  ASSERT_TRUE(waitFrames(5));
  QObject::disconnect(form.Timer1, &QTimer::timeout, form.Timer1, nullptr);

  std::vector<Frame> expected;
  for (std::size_t tick = 0; tick < shown.size(); ++tick) {
    StepCelebration(engine);
    expected.push_back({engine.AnimPhase, engine.AnimGrid});
  }
  EXPECT_EQ(shown, expected);
}

// The whole way, from a stand-in portal on a private bus to the window's timer.
TEST_F(FormFixture, PortalsSettingAndItsChangeReachTheRunningShow) {
  const DesktopIs desktop("GNOME");
  Portal portal(SessionBusEnvironment::Bus(), {Gnome + " b false"});
  Form1Parts& form = StartShown();
  ASSERT_TRUE(QTest::qWaitFor([&form] { return form.Timer1->interval() == 400; }, AnswerTimeoutMs))
      << "the portal's setting never reached the timer";
  StartShow(form);
  EXPECT_EQ(form.Timer1->interval(), 400);

  portal.Change(Gnome + " b true");
  ASSERT_TRUE(QTest::qWaitFor([&form] { return form.Timer1->interval() == 50; }, AnswerTimeoutMs));
  EXPECT_TRUE(form.Timer1->isActive());
  EXPECT_EQ(form.State.Celebration, CelebrationExact);

  portal.Change(Appearance + " u 1");
  ASSERT_TRUE(QTest::qWaitFor([&form] { return form.Timer1->interval() == 400; }, AnswerTimeoutMs));
  EXPECT_TRUE(form.Timer1->isActive());
}

TEST_F(FormFixture, BusWithoutAPortalKeepsTheUsualPace) {
  Form1Parts& form = StartShown();
  ASSERT_TRUE(QTest::qWaitFor([&form] { return form.Motion.Settled(); }, AnswerTimeoutMs));
  StartShow(form);
  EXPECT_EQ(form.Timer1->interval(), 50);
}

// Start-up asks nothing: the portal is asked once the window is shown, for the reduced-motion
// setting and the colour scheme alike.
TEST_F(FormFixture, PortalIsAskedOnceTheWindowIsShown) {
  Portal portal(
      SessionBusEnvironment::Bus(),
      {Appearance + " u 1", QStringLiteral("org.freedesktop.appearance color-scheme u 1")});
  Form1Parts& form = Start();
  // The portal answers in the order it was asked: once a reader made after the window has all
  // of its answers, the window would have had its own, had it asked.
  ReducedMotion later;
  later.Watch();
  ASSERT_TRUE(QTest::qWaitFor([&later] { return later.Settled(); }, AnswerTimeoutMs));
  EXPECT_FALSE(form.Motion.Settled());
  EXPECT_FALSE(form.Dark.Scheme().Settled());
  EXPECT_EQ(form.Timer1->interval(), 50);

  form.Window.show();
  ASSERT_TRUE(QTest::qWaitFor([&form] { return form.Timer1->interval() == 400; }, AnswerTimeoutMs))
      << "the portal's setting never reached the timer";
  ASSERT_TRUE(QTest::qWaitFor([&form] { return form.Dark.Scheme().Dark(); }, AnswerTimeoutMs))
      << "the colour scheme was never read";
}

// A window closed before the portal answers: the answers come to nothing, and the next
// window's, which come after them, still arrive.
TEST_F(FormFixture, WindowGoneBeforeThePortalAnswers) {
  Portal portal(SessionBusEnvironment::Bus(), {Appearance + " u 1"});
  portal.Stall();
  StartShown();
  QCoreApplication::processEvents();
  EXPECT_FALSE(parts_->Motion.Settled());
  parts_.reset();
  form_.reset();

  portal.Resume();
  Form1Parts& form = StartShown();
  ASSERT_TRUE(QTest::qWaitFor([&form] { return form.Motion.Settled(); }, AnswerTimeoutMs));
  EXPECT_EQ(form.Timer1->interval(), 400);
}

}  // namespace
}  // namespace brenvik::testing
