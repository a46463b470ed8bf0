// The desktop's colour scheme read from a stand-in settings portal on a private bus of the
// test's own: the portal's key and GNOME's, in their order, old portals, a change while the
// program runs, and nothing asked before the window is shown.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/color_scheme.h"
#include "portal_fixture.h"

namespace brenvik::testing {
namespace {

const QString Scheme = QStringLiteral("org.freedesktop.appearance color-scheme");
const QString GnomeScheme = QStringLiteral("org.gnome.desktop.interface color-scheme");

// Stands in for the window: the scheme is read once it has been shown.
void Shown(QObject& window) {
  QEvent shown(QEvent::Show);
  QCoreApplication::sendEvent(&window, &shown);
}

bool WaitSettled(const ColorScheme& scheme) {
  return QTest::qWaitFor([&scheme] { return scheme.Settled(); }, AnswerTimeoutMs);
}

struct SchemeCase {
  const char* Name;
  QStringList Settings;
  bool Old;  // a portal with Read only, as GNOME's is
  bool Dark;
};

void PrintTo(const SchemeCase& row, std::ostream* out) {
  *out << row.Name;
}

class SchemeSettings : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(SchemeSettings, TheFirstKeyThePortalHasDecides) {
  const SchemeCase& row = GetParam();
  PrivateBus bus;
  Portal portal(bus, row.Settings, row.Old);
  QObject window;
  ColorScheme scheme(window, bus.Address());
  Shown(window);
  ASSERT_TRUE(WaitSettled(scheme));
  EXPECT_EQ(scheme.Dark(), row.Dark);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SchemeSettings,
    ::testing::Values(
        SchemeCase{"prefers_dark", {Scheme + " u 1"}, false, true},
        SchemeCase{"no_preference", {Scheme + " u 0"}, false, false},
        SchemeCase{"prefers_light", {Scheme + " u 2"}, false, false},
        SchemeCase{"dark_through_read_only", {Scheme + " u 1"}, true, true},
        SchemeCase{"portal_key_outranks_gnome",
                   {Scheme + " u 0", GnomeScheme + " s prefer-dark"},
                   false,
                   false},
        SchemeCase{
            "gnome_dark_without_the_portal_key", {GnomeScheme + " s prefer-dark"}, true, true},
        SchemeCase{"gnome_default_is_light", {GnomeScheme + " s default"}, true, false},
        SchemeCase{"a_value_of_another_kind_is_no_answer", {Scheme + " s dark"}, false, false},
        SchemeCase{"no_setting_at_all", {}, false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ColorSchemeFollows, DarkThenLightWhileRunning) {
  PrivateBus bus;
  Portal portal(bus, {Scheme + " u 0"});
  QObject window;
  ColorScheme scheme(window, bus.Address());
  QSignalSpy changes(&scheme, &ColorScheme::DarkChanged);
  Shown(window);
  ASSERT_TRUE(WaitSettled(scheme));
  EXPECT_FALSE(scheme.Dark());
  portal.Change(Scheme + " u 1");
  ASSERT_TRUE(QTest::qWaitFor([&scheme] { return scheme.Dark(); }, AnswerTimeoutMs));
  portal.Change(Scheme + " u 0");
  ASSERT_TRUE(QTest::qWaitFor([&scheme] { return !scheme.Dark(); }, AnswerTimeoutMs));
  ASSERT_EQ(changes.size(), 2);
  EXPECT_EQ(changes[0][0].toBool(), true);
  EXPECT_EQ(changes[1][0].toBool(), false);
}

TEST(ColorSchemeAsks, NothingBeforeTheWindowIsShown) {
  PrivateBus bus;
  Portal portal(bus, {Scheme + " u 1"});
  // A bus that answers nothing: a reader that opened it before the window is shown would hold
  // the start-up here until the bus gave up.
  bus.Stall();
  QObject window;
  ColorScheme scheme(window, bus.Address());
  QCoreApplication::processEvents();
  EXPECT_FALSE(scheme.Settled());
  EXPECT_FALSE(scheme.Dark());
  bus.Resume();
  Shown(window);
  ASSERT_TRUE(WaitSettled(scheme));
  EXPECT_TRUE(scheme.Dark());
}

TEST(ColorSchemeAsks, NoBusIsNoPreference) {
  PrivateBus bus;
  QObject window;
  ColorScheme scheme(window, bus.Missing());
  Shown(window);
  ASSERT_TRUE(WaitSettled(scheme));
  EXPECT_FALSE(scheme.Dark());
}

}  // namespace
}  // namespace brenvik::testing
