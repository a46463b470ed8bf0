// The stand-in settings portal (fake_portal, whose path the test is built with as
// BRENVIK_FAKE_PORTAL) on a private bus, for the tests of the reduced-motion setting and of the
// window that follows it.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <csignal>

#include <gtest/gtest.h>
#include <sys/types.h>

#include "tests/platform/private_bus.h"

namespace brenvik::testing {

inline const QString Appearance = QStringLiteral("org.freedesktop.appearance reduced-motion");
inline const QString Gnome = QStringLiteral("org.gnome.desktop.interface enable-animations");
inline const QString Kde = QStringLiteral("org.kde.kdeglobals.KDE AnimationDurationFactor");

// The stand-in portal, offering settings given as "NAMESPACE KEY TYPE VALUE", for as long as it
// lives: the portal's name is free again once it is gone.
class Portal {
 public:
  Portal(const PrivateBus& bus, const QStringList& settings, bool old = false) {
    QStringList arguments{bus.Address()};
    if (old) {
      arguments << QStringLiteral("--old");
    }
    for (const QString& setting : settings) {
      arguments << setting.split(QLatin1Char(' '));
    }
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(BRENVIK_FAKE_PORTAL), arguments);
    EXPECT_TRUE(process_.waitForStarted());
    EXPECT_TRUE(QTest::qWaitFor([this] { return process_.canReadLine(); }, AnswerTimeoutMs));
    EXPECT_EQ(process_.readLine().trimmed(), QByteArray("ready"));
  }
  ~Portal() {
    Resume();
    process_.closeWriteChannel();
    if (!process_.waitForFinished()) {
      process_.kill();
      process_.waitForFinished();
    }
  }
  Portal(const Portal&) = delete;
  Portal& operator=(const Portal&) = delete;

  void Change(const QString& setting) { process_.write((setting + QLatin1Char('\n')).toUtf8()); }
  // A change the portal serves from now on without signalling it, as KDE's does for some.
  void ChangeQuietly(const QString& setting) { Change(QStringLiteral("quiet ") + setting); }
  // KDE's own announcement that its settings changed, which KDE's portal reads them again on.
  void AnnounceKdeChange() { Change(QStringLiteral("kde-changed")); }
  void Stall() { kill(static_cast<pid_t>(process_.processId()), SIGSTOP); }
  void Resume() { kill(static_cast<pid_t>(process_.processId()), SIGCONT); }

 private:
  QProcess process_;
};

}  // namespace brenvik::testing
