// The reduced-motion setting read from a stand-in settings portal on a private bus of the
// test's own: each key the portal may have, in their order, old portals, changes while the
// program runs, and a missing or stalled bus or portal, none of which may hold the program up.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <string>

#include <gtest/gtest.h>
#include <sys/types.h>

#include "platform/reduced_motion.h"
#include "portal_fixture.h"

namespace brenvik::testing {
namespace {

bool WaitSettled(const ReducedMotion& motion) {
  return QTest::qWaitFor([&motion] { return motion.Settled(); }, AnswerTimeoutMs);
}

struct PortalCase {
  const char* Name;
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
  PrivateBus bus;
  Portal portal(bus, row.Settings, row.Old);
  ReducedMotion motion(bus.Address());
  ASSERT_TRUE(WaitSettled(motion));
  EXPECT_EQ(motion.Reduced(), row.Reduced);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PortalSettings,
    ::testing::Values(
        PortalCase{"appearance_asks_for_less_motion", {Appearance + " u 1"}, false, true},
        PortalCase{"appearance_has_no_preference", {Appearance + " u 0"}, false, false},
        PortalCase{
            "appearance_outranks_gnome", {Appearance + " u 0", Gnome + " b false"}, false, false},
        PortalCase{"gnome_animations_off_without_appearance", {Gnome + " b false"}, false, true},
        PortalCase{"gnome_animations_on", {Gnome + " b true"}, false, false},
        PortalCase{"gnome_outranks_kde", {Gnome + " b true", Kde + " d 0"}, false, false},
        PortalCase{"kde_factor_0_without_the_others", {Kde + " d 0"}, false, true},
        PortalCase{"kde_factor_1", {Kde + " d 1"}, false, false},
        PortalCase{"kde_factor_0_as_text", {Kde + " s 0"}, false, true},
        PortalCase{"old_portal_appearance_through_read", {Appearance + " u 1"}, true, true},
        PortalCase{"old_portal_gnome_through_read", {Gnome + " b false"}, true, true},
        PortalCase{"portal_without_any_of_the_keys", {}, false, false}),
    [](const ::testing::TestParamInfo<PortalCase>& info) { return std::string(info.param.Name); });

TEST(ReducedMotionChanges, FollowsTheSettingWhileRunning) {
  PrivateBus bus;
  Portal portal(bus, {Gnome + " b true"});
  ReducedMotion motion(bus.Address());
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

TEST(ReducedMotionWithout, NoPortalOnTheBus) {
  PrivateBus bus;
  ReducedMotion motion(bus.Address());
  ASSERT_TRUE(WaitSettled(motion));
  EXPECT_FALSE(motion.Reduced());
}

TEST(ReducedMotionWithout, NoBusAtAll) {
  PrivateBus bus;
  ReducedMotion motion(bus.Missing());
  ASSERT_TRUE(WaitSettled(motion));
  EXPECT_FALSE(motion.Reduced());
}

// A bus or a portal that does not answer: the object is made at once and says "not reduced"
// until the answer comes.
TEST(ReducedMotionWithout, AStalledBusHoldsNothingUp) {
  PrivateBus bus;
  Portal portal(bus, {Appearance + " u 1"});
  bus.Stall();
  ReducedMotion motion(bus.Address());
  QCoreApplication::processEvents();
  EXPECT_FALSE(motion.Settled());
  EXPECT_FALSE(motion.Reduced());
  bus.Resume();
  ASSERT_TRUE(WaitSettled(motion));
  EXPECT_TRUE(motion.Reduced());
}

TEST(ReducedMotionWithout, AStalledPortalHoldsNothingUp) {
  PrivateBus bus;
  Portal portal(bus, {Appearance + " u 1"});
  portal.Stall();
  ReducedMotion motion(bus.Address());
  QCoreApplication::processEvents();
  EXPECT_FALSE(motion.Settled());
  EXPECT_FALSE(motion.Reduced());
  portal.Resume();
  ASSERT_TRUE(WaitSettled(motion));
  EXPECT_TRUE(motion.Reduced());
}

TEST(ReducedMotionDefault, ReadsTheSessionBus) {
  PrivateBus bus;
  Portal portal(bus, {Gnome + " b false"});
  qputenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().toUtf8());
  ReducedMotion motion;
  ASSERT_TRUE(WaitSettled(motion));
  EXPECT_TRUE(motion.Reduced());
}

}  // namespace
}  // namespace brenvik::testing

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
