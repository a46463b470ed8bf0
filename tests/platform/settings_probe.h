// What settings_probe (whose path the test is built with as BRENVIK_SETTINGS_PROBE) reads in a
// process of its own: for a session bus other than the test program's, or one whose first use
// is the read itself.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "tests/platform/private_bus.h"

namespace brenvik::testing {

// setting is "motion" or "scheme"; the probe runs with this session bus and no desktop named.
inline QString ProbeVerdict(const QString& setting, const QString& sessionBus) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus);
  environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
  // Without an address libdbus would start a bus for an X display.
  environment.remove(QStringLiteral("DISPLAY"));
  QProcess probe;
  probe.setProcessEnvironment(environment);
  probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  probe.start(QStringLiteral(BRENVIK_SETTINGS_PROBE), QStringList{setting});
  EXPECT_TRUE(probe.waitForFinished(2 * AnswerTimeoutMs));
  EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(probe.exitCode(), 0);
  return QString::fromUtf8(probe.readAllStandardOutput().trimmed());
}

}  // namespace brenvik::testing
