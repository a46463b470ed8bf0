// Reading the desktop's reduced-motion setting from the settings portal.
#include "platform/reduced_motion.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QStringList>
#include <QVariant>

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace brenvik {

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

struct Setting {
  const char* NameSpace;
  const char* Key;
  // Whether the value asks for less motion; nothing when it is not a value of this setting.
  std::optional<bool> (*Reduces)(const QVariant& value);
};

enum SettingIndex : std::size_t { AppearanceSetting, GnomeSetting, KdeSetting };

const std::array<Setting, 3> Settings = {{
    // Desktop-neutral; only newer portals have it.
    {"org.freedesktop.appearance", "reduced-motion",
     [](const QVariant& value) -> std::optional<bool> {
       bool ok = false;
       const uint preference = value.toUInt(&ok);
       return ok ? std::optional<bool>(preference == 1) : std::nullopt;
     }},
    {"org.gnome.desktop.interface", "enable-animations",
     [](const QVariant& value) -> std::optional<bool> {
       if (value.typeId() != QMetaType::Bool) {
         return std::nullopt;
       }
       return !value.toBool();
     }},
    // KDE's portal hands the value over as kdeglobals holds it, which may be text. Any factor
    // above 0 still animates, only faster or slower; 0 turns animations off.
    {"org.kde.kdeglobals.KDE", "AnimationDurationFactor",
     [](const QVariant& value) -> std::optional<bool> {
       bool ok = false;
       const double factor = value.toDouble(&ok);
       return ok ? std::optional<bool>(factor == 0.0) : std::nullopt;
     }},
}};

enum class Desktop : std::uint8_t { Kde, Gnome, Other };

// The first entry of XDG_CURRENT_DESKTOP that names KDE or a desktop built on GNOME's settings.
Desktop RunningDesktop() {
  const QStringList names =
      qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  for (const QString& name : names) {
    if (name.compare(QLatin1String("KDE"), Qt::CaseInsensitive) == 0) {
      return Desktop::Kde;
    }
    for (const char* gnome : {"GNOME", "GNOME-Classic", "GNOME-Flashback", "Unity", "Budgie"}) {
      if (name.compare(QLatin1String(gnome), Qt::CaseInsensitive) == 0) {
        return Desktop::Gnome;
      }
    }
  }
  return Desktop::Other;
}

// The desktop-neutral key first, then the running desktop's own. Debian installs the KDE and
// GTK portal parts together, so on KDE the portal also answers GNOME's key, with GNOME's
// default rather than anything the player chose: another desktop's key counts only where the
// running desktop is neither.
std::vector<std::size_t> SettingsInOrder(Desktop desktop) {
  switch (desktop) {
    case Desktop::Kde:
      return {AppearanceSetting, KdeSetting};
    case Desktop::Gnome:
      return {AppearanceSetting, GnomeSetting};
    case Desktop::Other:
      break;
  }
  return {AppearanceSetting, GnomeSetting, KdeSetting};
}

// Read wraps the value in one more variant than ReadOne; a signal's value comes as ReadOne's.
QVariant Unwrapped(QVariant value) {
  while (value.userType() == qMetaTypeId<QDBusVariant>()) {
    value = qvariant_cast<QDBusVariant>(value).variant();
  }
  return value;
}

}  // namespace

ReducedMotion::ReducedMotion(QObject* parent) : QObject(parent) {
  for (const std::size_t setting : SettingsInOrder(RunningDesktop())) {
    readings_.push_back({setting});
  }
}

void ReducedMotion::Watch() {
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
      reading.State = Answer::Absent;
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

bool ReducedMotion::Settled() const {
  for (const Reading& reading : readings_) {
    if (reading.State == Answer::Pending) {
      return false;
    }
  }
  return true;
}

void ReducedMotion::Read(const QDBusConnection& bus, std::size_t reading, bool oldPortal) {
  const Setting& setting = Settings[readings_[reading].Setting];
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
              // Portals before version 2 only have Read.
              if (!oldPortal && reply.error().type() == QDBusError::UnknownMethod) {
                Read(bus, reading, true);
                return;
              }
              readings_[reading].State = Answer::Absent;
              Decide();
              return;
            }
            Take(reading, reply.argumentAt(0));
          });
}

void ReducedMotion::Take(std::size_t reading, const QVariant& value) {
  const std::optional<bool> reduces =
      Settings[readings_[reading].Setting].Reduces(Unwrapped(value));
  readings_[reading].State = !reduces ? Answer::Absent : *reduces ? Answer::Reduce : Answer::Full;
  Decide();
}

void ReducedMotion::SettingChanged(const QString& nameSpace, const QString& key,
                                   const QDBusVariant& value) {
  for (std::size_t reading = 0; reading < readings_.size(); ++reading) {
    const Setting& setting = Settings[readings_[reading].Setting];
    if (nameSpace == QLatin1String(setting.NameSpace) && key == QLatin1String(setting.Key)) {
      Take(reading, value.variant());
    }
  }
}

void ReducedMotion::Decide() {
  // A setting decides only once every setting before it has answered, so that a lower one
  // never shows for a moment before a higher one overrides it.
  bool reduced = false;
  for (const Reading& reading : readings_) {
    if (reading.State == Answer::Pending) {
      return;
    }
    if (reading.State != Answer::Absent) {
      reduced = reading.State == Answer::Reduce;
      break;
    }
  }
  if (reduced != reduced_) {
    reduced_ = reduced;
    emit ReducedChanged(reduced_);
  }
}

}  // namespace brenvik
