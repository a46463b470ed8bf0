// A private bus of a test's own and the stand-in settings portal on it (fake_portal, whose path
// the test is built with as BRENVIK_FAKE_PORTAL), for the tests of the reduced-motion setting
// and of the window that follows it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <gtest/gtest.h>
#include <sys/types.h>

namespace brenvik::testing {

inline constexpr int AnswerTimeoutMs = 20000;

inline const QString Appearance = QStringLiteral("org.freedesktop.appearance reduced-motion");
inline const QString Gnome = QStringLiteral("org.gnome.desktop.interface enable-animations");
inline const QString Kde = QStringLiteral("org.kde.kdeglobals.KDE AnimationDurationFactor");

// A bus of the test's own with no services to start: the system's session configuration would
// let the bus start a real portal where one is installed.
class PrivateBus {
 public:
  PrivateBus() {
    const QString config = dir_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(
                   "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                   "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                   "<auth>EXTERNAL</auth><policy context=\"default\">"
                   "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                   "<allow own=\"*\"/></policy></busconfig>\n")
                   .arg(dir_.path())
                   .toUtf8());
    file.close();
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--nofork"), QStringLiteral("--config-file=") + config,
                   QStringLiteral("--print-address=1")});
    EXPECT_TRUE(daemon_.waitForStarted()) << "dbus-daemon: " << daemon_.errorString().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return daemon_.canReadLine(); }, AnswerTimeoutMs));
    address_ = QString::fromUtf8(daemon_.readLine().trimmed());
    EXPECT_FALSE(address_.isEmpty());
  }
  ~PrivateBus() {
    Resume();
    daemon_.kill();
    daemon_.waitForFinished();
  }

  const QString& Address() const { return address_; }
  void Stall() { kill(static_cast<pid_t>(daemon_.processId()), SIGSTOP); }
  void Resume() { kill(static_cast<pid_t>(daemon_.processId()), SIGCONT); }
  QString Missing() const {
    return QStringLiteral("unix:path=") + dir_.filePath(QStringLiteral("none"));
  }

 private:
  QTemporaryDir dir_;
  QProcess daemon_;
  QString address_;
};

// The stand-in portal, offering settings given as "NAMESPACE KEY TYPE VALUE".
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

  void Change(const QString& setting) { process_.write((setting + QLatin1Char('\n')).toUtf8()); }
  void Stall() { kill(static_cast<pid_t>(process_.processId()), SIGSTOP); }
  void Resume() { kill(static_cast<pid_t>(process_.processId()), SIGCONT); }

 private:
  QProcess process_;
};

}  // namespace brenvik::testing
