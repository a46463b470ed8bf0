// A stand-in for the desktop settings portal on a private bus: it offers the settings it is
// given, answers Read and (unless told it is an old portal) ReadOne as the real one does, and
// changes a setting, with the portal's signal, for each line "NAMESPACE KEY TYPE VALUE" on its
// standard input; "quiet NAMESPACE KEY TYPE VALUE" changes one without the signal, as KDE's
// portal does for some, and "kde-changed" sends KDE's own announcement of changed settings. It
// prints "ready" once it owns the portal's name, and gives the name up when its standard input
// ends.
//
//   fake_portal ADDRESS [--old] [NAMESPACE KEY TYPE VALUE]...   TYPE: u, b, d or s ("_" a space)
#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMap>
#include <QPair>
#include <QSocketNotifier>
#include <QStringList>

#include <unistd.h>
#include <cstdio>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

QVariant Value(const QString& type, const QString& text) {
  if (type == QLatin1String("u")) {
    return QVariant::fromValue(text.toUInt());
  }
  if (type == QLatin1String("b")) {
    return QVariant::fromValue(text == QLatin1String("true"));
  }
  if (type == QLatin1String("d")) {
    return QVariant::fromValue(text.toDouble());
  }
  // Words are apart on the command line and the input lines; in a text, "_" stands for a space.
  return QVariant::fromValue(QString(text).replace(QLatin1Char('_'), QLatin1Char(' ')));
}

class Settings final : public QDBusVirtualObject {
 public:
  explicit Settings(bool old) : old_(old) {}

  void Set(const QString& nameSpace, const QString& key, const QVariant& value) {
    values_[{nameSpace, key}] = value;
  }

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    // With --old, ReadOne falls through to the same UnknownMethod error as a method that does not
    // exist, which is how a client can tell that it must use Read.
    const bool readOne = message.member() == QLatin1String("ReadOne") && !old_;
    const bool read = message.member() == QLatin1String("Read");
    if (message.interface() != SettingsInterface || (!readOne && !read)) {
      connection.send(
          message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                   QStringLiteral("no such method")));
      // True tells Qt that the message has been answered, error replies included; false would make
      // Qt send an error of its own.
      return true;
    }
    const QList<QVariant> arguments = message.arguments();
    // value() gives an invalid variant for a missing argument, so a short call looks up an empty
    // string instead of running past the list.
    const auto found =
        values_.constFind({arguments.value(0).toString(), arguments.value(1).toString()});
    if (found == values_.constEnd()) {
      connection.send(
          message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                   QStringLiteral("no such setting")));
      return true;
    }
    // ReadOne answers with the value in one variant, Read with a variant inside a variant: for "u
    // 1", v(u 1) against v(v(u 1)).
    const QVariant value = QVariant::fromValue(QDBusVariant(*found));
    connection.send(message.createReply(read ? QVariant::fromValue(QDBusVariant(value)) : value));
    return true;
  }

 private:
  bool old_;
  QMap<QPair<QString, QString>, QVariant> values_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.isEmpty()) {
    std::fprintf(stderr, "usage: fake_portal ADDRESS [--old] [NAMESPACE KEY TYPE VALUE]...\n");
    return 2;
  }
  QDBusConnection bus = QDBusConnection::connectToBus(arguments.takeFirst(), QStringLiteral("bus"));
  if (!bus.isConnected()) {
    std::fprintf(stderr, "fake_portal: no bus\n");
    return 1;
  }
  const bool old = !arguments.isEmpty() && arguments.first() == QLatin1String("--old");
  if (old) {
    arguments.removeFirst();
  }
  Settings settings(old);
  for (int i = 0; i + 3 < arguments.size(); i += 4) {
    settings.Set(arguments[i], arguments[i + 1], Value(arguments[i + 2], arguments[i + 3]));
  }
  if (!bus.registerVirtualObject(PortalPath, &settings) || !bus.registerService(PortalService)) {
    std::fprintf(stderr, "fake_portal: cannot register\n");
    return 1;
  }

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QByteArray pending;
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char chunk[512];
    const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
    if (got <= 0) {
      // The name is free again by the time this program has ended, for the next test's portal
      // on the same bus.
      bus.unregisterService(PortalService);
      QCoreApplication::quit();
      return;
    }
    pending.append(chunk, static_cast<qsizetype>(got));
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
      QStringList words = QString::fromUtf8(pending.left(end)).split(QLatin1Char(' '));
      pending.remove(0, end + 1);
      if (words == QStringList{QStringLiteral("kde-changed")}) {
        QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/KGlobalSettings"),
                                                          QStringLiteral("org.kde.KGlobalSettings"),
                                                          QStringLiteral("notifyChange"));
        changed << 0 << 0;
        bus.send(changed);
        continue;
      }
      const bool quiet = words.size() == 5 && words.first() == QLatin1String("quiet");
      if (quiet) {
        words.removeFirst();
      }
      if (words.size() != 4) {
        continue;
      }
      const QVariant value = Value(words[2], words[3]);
      settings.Set(words[0], words[1], value);
      if (quiet) {
        continue;
      }
      QDBusMessage changed = QDBusMessage::createSignal(PortalPath, SettingsInterface,
                                                        QStringLiteral("SettingChanged"));
      changed << words[0] << words[1] << QVariant::fromValue(QDBusVariant(value));
      bus.send(changed);
    }
  });
  std::printf("ready\n");
  std::fflush(stdout);
  return QCoreApplication::exec();
}
