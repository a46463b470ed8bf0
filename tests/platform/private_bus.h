// A D-Bus bus of the tests' own, and the session bus of a whole test program made of one: Qt
// opens the session bus once per process, at its first use, and keeps it to the end, so the
// address must be in place before anything asks for it, and every test of the process shares
// the one bus.
#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include <gtest/gtest.h>
#include <sys/types.h>

namespace brenvik::testing {

inline constexpr int AnswerTimeoutMs = 20000;

// A bus with no services to start: the system's session configuration would let the bus start
// a real portal where one is installed.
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
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  const QString& Address() const { return address_; }
  void Stall() { kill(static_cast<pid_t>(daemon_.processId()), SIGSTOP); }
  void Resume() { kill(static_cast<pid_t>(daemon_.processId()), SIGCONT); }
  // An address where no bus listens.
  QString Missing() const {
    return QStringLiteral("unix:path=") + dir_.filePath(QStringLiteral("none"));
  }

 private:
  QTemporaryDir dir_;
  QProcess daemon_;
  QString address_;
};

// Makes a private bus the process's session bus before the first test and opens Qt's
// connection to it at once, as the game's accessibility set-up has Qt do before its window is
// shown; takes the bus down after the last test. Where the session bus is already a private one
// that matters to Qt itself (KeepsTheGivenBus), it is left as it is.
class SessionBusEnvironment final : public ::testing::Environment {
 public:
  // Whether the process runs with Qt's accessibility bridge forced on, as the screen reader's
  // runs do: they bring a private session bus of their own, where the bridge finds the
  // accessibility bus.
  static bool KeepsTheGivenBus() {
    return qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
  }

  void SetUp() override {
    if (KeepsTheGivenBus()) {
      return;
    }
    bus_ = std::make_unique<PrivateBus>();
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus_->Address().toUtf8());
    EXPECT_TRUE(QDBusConnection::sessionBus().isConnected());
  }

  void TearDown() override {
    if (!bus_) {
      return;
    }
    bus_.reset();
    // Qt's bus thread is done with the connection before the program's end takes Qt's D-Bus
    // down.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QDBusConnection::sessionBus().isConnected(); },
                                AnswerTimeoutMs));
  }

  // The bus between SetUp and TearDown; a test that needs it fails without it.
  static PrivateBus& Bus() {
    if (!bus_) {
      std::fprintf(stderr, "The session bus is not the tests' own.\n");
      std::abort();
    }
    return *bus_;
  }

 private:
  static inline std::unique_ptr<PrivateBus> bus_;
};

// The running desktop as the reduced-motion setting finds it (XDG_CURRENT_DESKTOP), for as
// long as this lives; nothing for a session that names none.
class DesktopIs {
 public:
  explicit DesktopIs(std::optional<QByteArray> desktop)
      : before_(qEnvironmentVariableIsSet(Name) ? std::optional<QByteArray>(qgetenv(Name))
                                                : std::nullopt) {
    Set(desktop);
  }
  ~DesktopIs() { Set(before_); }
  DesktopIs(const DesktopIs&) = delete;
  DesktopIs& operator=(const DesktopIs&) = delete;

 private:
  static constexpr const char* Name = "XDG_CURRENT_DESKTOP";
  static void Set(const std::optional<QByteArray>& desktop) {
    if (desktop) {
      qputenv(Name, *desktop);
    } else {
      qunsetenv(Name);
    }
  }
  std::optional<QByteArray> before_;
};

}  // namespace brenvik::testing
