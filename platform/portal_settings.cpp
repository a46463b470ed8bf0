// Reading settings from the desktop settings portal.
#include "platform/portal_settings.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QVariant>

namespace brenvik {

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
// KDE tells its programs of a change of its settings here; its portal reads them again then,
// but signals only some of them (the colour scheme, not the animation speed).
const QString KdeSettingsPath = QStringLiteral("/KGlobalSettings");
const QString KdeSettingsInterface = QStringLiteral("org.kde.KGlobalSettings");

// Read wraps the value in one more variant than ReadOne; a signal's value comes as ReadOne's.
QVariant Unwrapped(QVariant value) {
  while (value.userType() == qMetaTypeId<QDBusVariant>()) {
    value = qvariant_cast<QDBusVariant>(value).variant();
  }
  return value;
}

}  // namespace

PortalSettings::PortalSettings(std::vector<PortalSetting> settings, double none, QObject* parent)
    : QObject(parent), none_(none), answer_(none) {
  for (const PortalSetting& setting : settings) {
    readings_.push_back({setting});
  }
}

void PortalSettings::Watch() {
  if (watching_) {
    return;
  }
  watching_ = true;
  // Qt opens the session bus once for the whole program, at its first use, and keeps it; in
  // the game, Qt's accessibility bridge has opened it before the window is shown, so this
  // returns at once.
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    for (Reading& reading : readings_) {
      reading.Now = State::Absent;
    }
    Decide();
    return;
  }
  // From any sender: naming the portal's service here would have Qt ask the bus for its owner
  // and wait for the answer.
  // Qt finds the slot's argument types by name, and knows this one by name only once it is
  // registered; until a value of it has been seen, nothing else has done that.
  qRegisterMetaType<QDBusVariant>();
  bus.connect(QString(), PortalPath, SettingsInterface, QStringLiteral("SettingChanged"), this,
              SLOT(SettingChanged(QString, QString, QDBusVariant)));
  bus.connect(QString(), KdeSettingsPath, KdeSettingsInterface, QStringLiteral("notifyChange"),
              this, SLOT(KdeSettingsChanged(int, int)));
  for (std::size_t reading = 0; reading < readings_.size(); ++reading) {
    Read(bus, reading, false);
  }
}

bool PortalSettings::Settled() const {
  for (const Reading& reading : readings_) {
    if (reading.Now == State::Pending) {
      return false;
    }
  }
  return true;
}

void PortalSettings::Read(const QDBusConnection& bus, std::size_t reading, bool oldPortal) {
  const PortalSetting& setting = readings_[reading].Setting;
  const std::uint32_t asked = ++readings_[reading].Asked;
  QDBusMessage call = QDBusMessage::createMethodCall(
      PortalService, PortalPath, SettingsInterface,
      oldPortal ? QStringLiteral("Read") : QStringLiteral("ReadOne"));
  call << QString::fromLatin1(setting.NameSpace) << QString::fromLatin1(setting.Key);
  // The watcher goes with this object: an answer that comes later is dropped by Qt.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, bus, reading, oldPortal, asked](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            if (asked != readings_[reading].Asked) {
              return;
            }
            const QDBusPendingReply<QDBusVariant> reply = *finished;
            if (reply.isError()) {
              // Portals before version 2, and GNOME's of today, only have Read.
              if (!oldPortal && reply.error().type() == QDBusError::UnknownMethod) {
                readings_[reading].OldPortal = true;
                Read(bus, reading, true);
                return;
              }
              readings_[reading].Now = State::Absent;
              Decide();
              return;
            }
            Take(reading, reply.argumentAt(0));
          });
}

void PortalSettings::Take(std::size_t reading, const QVariant& value) {
  Reading& read = readings_[reading];
  const std::optional<double> says = read.Setting.Says(Unwrapped(value));
  read.Now = says ? State::Says : State::Absent;
  read.Value = says.value_or(0.0);
  Decide();
}

void PortalSettings::SettingChanged(const QString& nameSpace, const QString& key,
                                    const QDBusVariant& value) {
  for (std::size_t reading = 0; reading < readings_.size(); ++reading) {
    const PortalSetting& setting = readings_[reading].Setting;
    if (nameSpace == QLatin1String(setting.NameSpace) && key == QLatin1String(setting.Key)) {
      Take(reading, value.variant());
    }
  }
}

void PortalSettings::KdeSettingsChanged(int /*type*/, int /*argument*/) {
  // Every setting is read again; until the answers come, each keeps what it said, so the answer
  // changes at most once.
  const QDBusConnection bus = QDBusConnection::sessionBus();
  for (std::size_t reading = 0; reading < readings_.size(); ++reading) {
    Read(bus, reading, readings_[reading].OldPortal);
  }
}

void PortalSettings::Decide() {
  // A setting decides only once every setting before it has answered, so that a lower one
  // never shows for a moment before a higher one overrides it.
  double answer = none_;
  for (const Reading& reading : readings_) {
    if (reading.Now == State::Pending) {
      return;
    }
    if (reading.Now == State::Says) {
      answer = reading.Value;
      break;
    }
  }
  if (answer != answer_) {
    answer_ = answer;
    emit AnswerChanged(answer_);
  }
}

}  // namespace brenvik
