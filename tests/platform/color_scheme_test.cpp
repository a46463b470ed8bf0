// The desktop's colour scheme read from a stand-in settings portal on the test program's own
// session bus: the portal's key and GNOME's, in their order, old portals, a change while the
// program runs, nothing asked before it is told to, and no bus at all.
#include <QCoreApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/color_scheme.h"
#include "tests/platform/portal_fixture.h"
#include "tests/platform/private_bus.h"
#include "tests/platform/settings_probe.h"

namespace brenvik::testing {
namespace {

const QString Scheme = QStringLiteral("org.freedesktop.appearance color-scheme");
const QString GnomeScheme = QStringLiteral("org.gnome.desktop.interface color-scheme");

PrivateBus& SessionBus() {
  return SessionBusEnvironment::Bus();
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
  Portal portal(SessionBus(), row.Settings, row.Old);
  ColorScheme scheme;
  scheme.Watch();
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
  Portal portal(SessionBus(), {Scheme + " u 0"});
  ColorScheme scheme;
  QSignalSpy changes(&scheme, &ColorScheme::DarkChanged);
  scheme.Watch();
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

TEST(ColorSchemeAsks, NothingBeforeWatch) {
  PrivateBus& bus = SessionBus();
  Portal portal(bus, {Scheme + " u 1"});
  // A bus that answers nothing: a reader that asked before Watch would hold the start-up here
  // until the bus gave up.
  bus.Stall();
  const auto resume = qScopeGuard([&bus] { bus.Resume(); });
  ColorScheme scheme;
  QCoreApplication::processEvents();
  EXPECT_FALSE(scheme.Settled());
  EXPECT_FALSE(scheme.Dark());
  bus.Resume();
  scheme.Watch();
  ASSERT_TRUE(WaitSettled(scheme));
  EXPECT_TRUE(scheme.Dark());
}

TEST(ColorSchemeAsks, NoBusIsNoPreference) {
  EXPECT_EQ(ProbeVerdict(QStringLiteral("scheme"), SessionBus().Missing()),
            QStringLiteral("light"));
}

}  // namespace
}  // namespace brenvik::testing
