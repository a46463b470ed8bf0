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
const QString KdeWindow = QStringLiteral("org.kde.kdeglobals.Colors:Window BackgroundNormal");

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
  SchemePreference Expected;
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
  EXPECT_EQ(scheme.Preference(), row.Expected);
  EXPECT_EQ(scheme.Dark(), row.Expected == SchemePreference::Dark);
}

constexpr SchemePreference Dark = SchemePreference::Dark;
constexpr SchemePreference Light = SchemePreference::Light;
constexpr SchemePreference None = SchemePreference::None;

INSTANTIATE_TEST_SUITE_P(
    Keys, SchemeSettings,
    ::testing::Values(
        SchemeCase{"prefers_dark", {Scheme + " u 1"}, false, Dark},
        SchemeCase{"no_preference", {Scheme + " u 0"}, false, None},
        SchemeCase{"prefers_light", {Scheme + " u 2"}, false, Light},
        SchemeCase{"dark_through_read_only", {Scheme + " u 1"}, true, Dark},
        SchemeCase{"portal_key_outranks_gnome",
                   {Scheme + " u 0", GnomeScheme + " s prefer-dark"},
                   false,
                   None},
        SchemeCase{
            "gnome_dark_without_the_portal_key", {GnomeScheme + " s prefer-dark"}, true, Dark},
        SchemeCase{"gnome_default_is_no_preference", {GnomeScheme + " s default"}, true, None},
        SchemeCase{"gnome_prefers_light", {GnomeScheme + " s prefer-light"}, true, Light},
        // KDE's portal of Plasma 5.27 says "prefer light" under Breeze Dark too; KDE's own
        // window colour tells.
        SchemeCase{"kde_dark_window_outranks_the_portal_key",
                   {KdeWindow + " s 42,46,50", Scheme + " u 2"},
                   true,
                   Dark},
        SchemeCase{"kde_light_window_outranks_the_portal_key",
                   {KdeWindow + " s 239,240,241", Scheme + " u 1"},
                   true,
                   Light},
        SchemeCase{"kde_window_colour_not_a_colour_is_no_answer",
                   {KdeWindow + " s 42,46", Scheme + " u 1"},
                   false,
                   Dark},
        SchemeCase{"kde_window_colour_out_of_range_is_no_answer",
                   {KdeWindow + " s 42,46,300", GnomeScheme + " s default"},
                   false,
                   None},
        SchemeCase{"a_value_of_another_kind_is_no_answer", {Scheme + " s dark"}, false, None},
        SchemeCase{"no_setting_at_all", {}, false, None}),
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

// KDE's portal signals the default scheme's window colour not at all when KDE goes back to it;
// KDE's own announcement has it read again.
TEST(ColorSchemeFollows, KdeBackToLightWhenKdeAnnouncesTheChange) {
  Portal portal(SessionBus(), {KdeWindow + " s 42,46,50", Scheme + " u 2"}, true);
  ColorScheme scheme;
  scheme.Watch();
  ASSERT_TRUE(WaitSettled(scheme));
  ASSERT_TRUE(scheme.Dark());
  QSignalSpy changes(&scheme, &ColorScheme::DarkChanged);
  portal.ChangeQuietly(KdeWindow + " s 239,240,241");
  portal.AnnounceKdeChange();
  ASSERT_TRUE(QTest::qWaitFor([&scheme] { return !scheme.Dark(); }, AnswerTimeoutMs));
  EXPECT_EQ(scheme.Preference(), Light);
  ASSERT_EQ(changes.size(), 1);
  EXPECT_FALSE(changes[0][0].toBool());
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
