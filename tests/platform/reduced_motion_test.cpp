// The reduced-motion setting read from a stand-in settings portal on the test program's own
// session bus: each key the portal may have, in the order the running desktop gives them, old
// portals, changes while the program runs, and a missing or stalled bus or portal, none of
// which may hold the program up.
#include <QByteArray>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/reduced_motion.h"
#include "tests/platform/portal_fixture.h"
#include "tests/platform/private_bus.h"
#include "tests/platform/settings_probe.h"

namespace brenvik::testing {
namespace {

PrivateBus& SessionBus() {
  return SessionBusEnvironment::Bus();
}

bool WaitSettled(const ReducedMotion& motion) {
  return QTest::qWaitFor([&motion] { return motion.Settled(); }, AnswerTimeoutMs);
}

struct PortalCase {
  const char* Name;
  // XDG_CURRENT_DESKTOP; nothing for a session that names no desktop.
  std::optional<QByteArray> Desktop;
  QStringList Settings;
  bool Old;  // a portal before version 2, with Read only
  bool Reduced;
};

void PrintTo(const PortalCase& row, std::ostream* out) {
  *out << row.Name;
}

class PortalSettings : public ::testing::TestWithParam<PortalCase> {};

TEST_P(PortalSettings, TheFirstKeyThePortalHasDecides) {
  const PortalCase& row = GetParam();
  const DesktopIs desktop(row.Desktop);
  Portal portal(SessionBus(), row.Settings, row.Old);
  ReducedMotion motion;
  motion.Watch();
  ASSERT_TRUE(WaitSettled(motion));
  EXPECT_EQ(motion.Reduced(), row.Reduced);
}

std::string RowName(const ::testing::TestParamInfo<PortalCase>& info) {
  return info.param.Name;
}

// Where the session names neither KDE nor GNOME: the desktop-neutral key, then GNOME's, then
// KDE's.
INSTANTIATE_TEST_SUITE_P(
    Keys, PortalSettings,
    ::testing::Values(
        PortalCase{"appearance_asks_for_less_motion", {}, {Appearance + " u 1"}, false, true},
        PortalCase{"appearance_has_no_preference", {}, {Appearance + " u 0"}, false, false},
        PortalCase{"appearance_outranks_gnome",
                   {},
                   {Appearance + " u 0", Gnome + " b false"},
                   false,
                   false},
        PortalCase{
            "gnome_animations_off_without_appearance", {}, {Gnome + " b false"}, false, true},
        PortalCase{"gnome_animations_on", {}, {Gnome + " b true"}, false, false},
        PortalCase{"gnome_outranks_kde", {}, {Gnome + " b true", Kde + " d 0"}, false, false},
        PortalCase{"kde_factor_0_without_the_others", {}, {Kde + " d 0"}, false, true},
        PortalCase{"kde_factor_1", {}, {Kde + " d 1"}, false, false},
        PortalCase{"kde_factor_0_as_text", {}, {Kde + " s 0"}, false, true},
        PortalCase{"old_portal_appearance_through_read", {}, {Appearance + " u 1"}, true, true},
        PortalCase{"old_portal_gnome_through_read", {}, {Gnome + " b false"}, true, true},
        PortalCase{"portal_without_any_of_the_keys", {}, {}, false, false}),
    RowName);

// The running desktop's own key comes right after the desktop-neutral one, and the other
// desktop's key not at all: on KDE the portal also answers GNOME's key, with GNOME's default.
INSTANTIATE_TEST_SUITE_P(
    Desktops, PortalSettings,
    ::testing::Values(
        PortalCase{
            "kde_factor_0_outranks_gnome", "KDE", {Gnome + " b true", Kde + " d 0"}, false, true},
        PortalCase{
            "kde_factor_1_outranks_gnome", "KDE", {Gnome + " b false", Kde + " d 1"}, false, false},
        // Faster animations, not none.
        PortalCase{"kde_factor_half_still_animates", "KDE", {Kde + " d 0.5"}, false, false},
        PortalCase{"kde_factor_half_as_text", "KDE", {Kde + " s 0.5"}, false, false},
        PortalCase{
            "kde_without_its_factor_ignores_gnome", "KDE", {Gnome + " b false"}, false, false},
        PortalCase{"kde_appearance_outranks_the_factor",
                   "KDE",
                   {Appearance + " u 0", Kde + " d 0"},
                   false,
                   false},
        PortalCase{"kde_in_lower_case", "kde", {Gnome + " b true", Kde + " d 0"}, false, true},
        PortalCase{"kde_through_read", "KDE", {Gnome + " b true", Kde + " d 0"}, true, true},
        PortalCase{"gnome_outranks_kde_on_gnome",
                   "GNOME",
                   {Gnome + " b false", Kde + " d 1"},
                   false,
                   true},
        PortalCase{"gnome_without_its_key_ignores_kde", "GNOME", {Kde + " d 0"}, false, false},
        PortalCase{"gnome_appearance_outranks_its_key",
                   "GNOME",
                   {Appearance + " u 1", Gnome + " b true"},
                   false,
                   true},
        PortalCase{"gnome_second_in_the_list",
                   "ubuntu:GNOME",
                   {Gnome + " b true", Kde + " d 0"},
                   false,
                   false},
        PortalCase{"unity_reads_gnome", "Unity", {Gnome + " b false", Kde + " d 1"}, false, true},
        PortalCase{"budgie_ignores_kde", "Budgie", {Kde + " d 0"}, false, false},
        PortalCase{"first_desktop_named_counts", "KDE:GNOME", {Gnome + " b false"}, false, false},
        PortalCase{"other_desktop_gnome_before_kde",
                   "XFCE",
                   {Gnome + " b true", Kde + " d 0"},
                   false,
                   false},
        PortalCase{"other_desktop_kde_alone", "XFCE", {Kde + " d 0"}, false, true},
        PortalCase{"empty_desktop_kde_alone", "", {Kde + " d 0"}, false, true}),
    RowName);

TEST(ReducedMotionChanges, FollowsTheSettingWhileRunning) {
  const DesktopIs desktop("GNOME");
  Portal portal(SessionBus(), {Gnome + " b true"});
  ReducedMotion motion;
  motion.Watch();
  ASSERT_TRUE(WaitSettled(motion));
  ASSERT_FALSE(motion.Reduced());
  QSignalSpy changes(&motion, &ReducedMotion::ReducedChanged);

  portal.Change(Gnome + " b false");
  ASSERT_TRUE(QTest::qWaitFor([&changes] { return changes.size() == 1; }, AnswerTimeoutMs));
  EXPECT_TRUE(changes[0][0].toBool());
  EXPECT_TRUE(motion.Reduced());

  // The desktop-neutral key, once the portal has it, outranks GNOME's own.
  portal.Change(Appearance + " u 0");
  ASSERT_TRUE(QTest::qWaitFor([&changes] { return changes.size() == 2; }, AnswerTimeoutMs));
  EXPECT_FALSE(changes[1][0].toBool());
  EXPECT_FALSE(motion.Reduced());
}

// KDE's portal signals no change of the animation speed; KDE's own announcement of changed
// settings has the setting read again, both ways, and an announcement that changes nothing
// changes nothing.
TEST(ReducedMotionChanges, KdesAnimationSpeedReadAgainWhenKdeAnnouncesAChange) {
  const DesktopIs desktop("KDE");
  Portal portal(SessionBus(), {Kde + " d 1"}, true);
  ReducedMotion motion;
  motion.Watch();
  ASSERT_TRUE(WaitSettled(motion));
  ASSERT_FALSE(motion.Reduced());
  QSignalSpy changes(&motion, &ReducedMotion::ReducedChanged);

  portal.ChangeQuietly(Kde + " d 0");
  portal.AnnounceKdeChange();
  ASSERT_TRUE(QTest::qWaitFor([&changes] { return changes.size() == 1; }, AnswerTimeoutMs))
      << "the new speed was not read";
  EXPECT_TRUE(motion.Reduced());

  portal.AnnounceKdeChange();
  portal.ChangeQuietly(Kde + " d 0.5");
  portal.AnnounceKdeChange();
  ASSERT_TRUE(QTest::qWaitFor([&changes] { return changes.size() == 2; }, AnswerTimeoutMs));
  EXPECT_FALSE(changes[1][0].toBool());
  EXPECT_FALSE(motion.Reduced());
  EXPECT_TRUE(motion.Settled());
}

TEST(ReducedMotionWithout, NoPortalOnTheBus) {
  ReducedMotion motion;
  motion.Watch();
  ASSERT_TRUE(WaitSettled(motion));
  EXPECT_FALSE(motion.Reduced());
}

TEST(ReducedMotionWithout, NoBusAtAll) {
  EXPECT_EQ(ProbeVerdict(QStringLiteral("motion"), SessionBus().Missing()), QStringLiteral("full"));
}

// A bus or a portal that does not answer: the object is made at once and says "not reduced"
// until the answer comes.
TEST(ReducedMotionWithout, AStalledBusHoldsNothingUp) {
  PrivateBus& bus = SessionBus();
  Portal portal(bus, {Appearance + " u 1"});
  bus.Stall();
  const auto resume = qScopeGuard([&bus] { bus.Resume(); });
  ReducedMotion motion;
  motion.Watch();
  QCoreApplication::processEvents();
  EXPECT_FALSE(motion.Settled());
  EXPECT_FALSE(motion.Reduced());
  bus.Resume();
  ASSERT_TRUE(WaitSettled(motion));
  EXPECT_TRUE(motion.Reduced());
}

TEST(ReducedMotionWithout, AStalledPortalHoldsNothingUp) {
  Portal portal(SessionBus(), {Appearance + " u 1"});
  portal.Stall();
  ReducedMotion motion;
  motion.Watch();
  QCoreApplication::processEvents();
  EXPECT_FALSE(motion.Settled());
  EXPECT_FALSE(motion.Reduced());
  portal.Resume();
  ASSERT_TRUE(WaitSettled(motion));
  EXPECT_TRUE(motion.Reduced());
}

// The answers to an object already gone are dropped, and nothing of its reads is left behind:
// the answers to the next object's reads come after them.
TEST(ReducedMotionWithout, AnObjectGoneBeforeItsAnswers) {
  Portal portal(SessionBus(), {Gnome + " b false"});
  portal.Stall();
  {
    ReducedMotion gone;
    gone.Watch();
    QCoreApplication::processEvents();
    EXPECT_FALSE(gone.Settled());
  }
  portal.Resume();
  ReducedMotion next;
  next.Watch();
  ASSERT_TRUE(WaitSettled(next));
  EXPECT_TRUE(next.Reduced());
}

// A process whose first use of the session bus is the read itself, as in a game with no
// accessibility bridge.
TEST(ReducedMotionDefault, ReadsTheSessionBus) {
  Portal portal(SessionBus(), {Gnome + " b false"});
  EXPECT_EQ(ProbeVerdict(QStringLiteral("motion"), SessionBus().Address()),
            QStringLiteral("reduced"));
}

}  // namespace
}  // namespace brenvik::testing

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // Owned and deleted by GoogleTest.
  ::testing::AddGlobalTestEnvironment(new brenvik::testing::SessionBusEnvironment);
  return RUN_ALL_TESTS();
}
