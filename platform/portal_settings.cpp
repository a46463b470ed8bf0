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

// Read wraps the value in one more variant than ReadOne; a signal's value comes as ReadOne's.
QVariant Unwrapped(QVariant value) {
  while (value.userType() == qMetaTypeId<QDBusVariant>()) {
    value = qvariant_cast<QDBusVariant>(value).variant();
  }
  return value;
}

}  // namespace

PortalSettings::PortalSettings(std::vector<PortalSetting> settings, QObject* parent)
    : QObject(parent) {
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
  QDBusMessage call = QDBusMessage::createMethodCall(
      PortalService, PortalPath, SettingsInterface,
      oldPortal ? QStringLiteral("Read") : QStringLiteral("ReadOne"));
  call << QString::fromLatin1(setting.NameSpace) << QString::fromLatin1(setting.Key);
  // The watcher goes with this object: an answer that comes later is dropped by Qt.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, bus, reading, oldPortal](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusPendingReply<QDBusVariant> reply = *finished;
            if (reply.isError()) {
              // Portals before version 2, and GNOME's of today, only have Read.
              if (!oldPortal && reply.error().type() == QDBusError::UnknownMethod) {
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
  const std::optional<bool> says = readings_[reading].Setting.Says(Unwrapped(value));
  readings_[reading].Now = !says ? State::Absent : *says ? State::Yes : State::No;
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

void PortalSettings::Decide() {
  // A setting decides only once every setting before it has answered, so that a lower one
  // never shows for a moment before a higher one overrides it.
  bool answer = false;
  for (const Reading& reading : readings_) {
    if (reading.Now == State::Pending) {
      return;
    }
    if (reading.Now != State::Absent) {
      answer = reading.Now == State::Yes;
      break;
    }
  }
  if (answer != answer_) {
    answer_ = answer;
    emit AnswerChanged(answer_);
  }
}

}  // namespace brenvik
