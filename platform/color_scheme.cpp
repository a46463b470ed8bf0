// Reading the desktop's colour scheme from the settings portal.
#include "platform/color_scheme.h"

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

struct Source {
  const char* NameSpace;
  const char* Key;
  // Whether the value asks for a dark style (nothing for no preference, or for a value that is
  // not one of this setting's).
  std::optional<bool> (*Dark)(const QVariant& value);
};

// In this order: the first the portal has decides. The desktop-neutral key is the portal's own;
// GNOME's stands in for it where a portal lacks it.
const std::array<Source, 2> Sources = {{
    {"org.freedesktop.appearance", "color-scheme",
     [](const QVariant& value) -> std::optional<bool> {
       bool ok = false;
       const uint scheme = value.toUInt(&ok);
       // 0 no preference, 1 prefer dark, 2 prefer light.
       return ok && scheme <= 2 ? std::optional<bool>(scheme == 1) : std::nullopt;
     }},
    {"org.gnome.desktop.interface", "color-scheme",
     [](const QVariant& value) -> std::optional<bool> {
       if (value.typeId() != QMetaType::QString) {
         return std::nullopt;
       }
       return value.toString() == QLatin1String("prefer-dark");
     }},
}};

// Read wraps the value in one more variant than ReadOne; a signal's value comes as ReadOne's.
QVariant Unwrapped(QVariant value) {
  while (value.userType() == qMetaTypeId<QDBusVariant>()) {
    value = qvariant_cast<QDBusVariant>(value).variant();
  }
  return value;
}

}  // namespace

ColorScheme::ColorScheme(QObject* parent) : QObject(parent) {}

bool ColorScheme::Settled() const {
  for (const Answer answer : answers_) {
    if (answer == Answer::Pending) {
      return false;
    }
  }
  return true;
}

void ColorScheme::Watch() {
  if (watching_) {
    return;
  }
  watching_ = true;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    answers_.fill(Answer::Absent);
    Decide();
    return;
  }
  // From any sender: naming the portal's service here would have Qt ask the bus for its owner
  // and wait for the answer. Qt finds the slot's argument types by name, and knows this one by
  // name only once it is registered.
  qRegisterMetaType<QDBusVariant>();
  bus.connect(QString(), PortalPath, SettingsInterface, QStringLiteral("SettingChanged"), this,
              SLOT(SettingChanged(QString, QString, QDBusVariant)));
  for (std::size_t source = 0; source < Sources.size(); ++source) {
    Read(bus, source, false);
  }
}

void ColorScheme::Read(const QDBusConnection& bus, std::size_t source, bool oldPortal) {
  QDBusMessage call = QDBusMessage::createMethodCall(
      PortalService, PortalPath, SettingsInterface,
      oldPortal ? QStringLiteral("Read") : QStringLiteral("ReadOne"));
  call << QString::fromLatin1(Sources[source].NameSpace)
       << QString::fromLatin1(Sources[source].Key);
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, bus, source, oldPortal](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusPendingReply<QDBusVariant> reply = *finished;
            if (reply.isError()) {
              // Portals before version 2, and GNOME's of today, only have Read.
              if (!oldPortal && reply.error().type() == QDBusError::UnknownMethod) {
                Read(bus, source, true);
                return;
              }
              answers_[source] = Answer::Absent;
              Decide();
              return;
            }
            Take(source, reply.argumentAt(0));
          });
}

void ColorScheme::Take(std::size_t source, const QVariant& value) {
  const std::optional<bool> dark = Sources[source].Dark(Unwrapped(value));
  answers_[source] = !dark ? Answer::Absent : *dark ? Answer::Dark : Answer::Light;
  Decide();
}

void ColorScheme::SettingChanged(const QString& nameSpace, const QString& key,
                                 const QDBusVariant& value) {
  for (std::size_t source = 0; source < Sources.size(); ++source) {
    if (nameSpace == QLatin1String(Sources[source].NameSpace) &&
        key == QLatin1String(Sources[source].Key)) {
      Take(source, value.variant());
    }
  }
}

void ColorScheme::Decide() {
  // A setting decides only once every setting before it has answered, so that GNOME's never
  // shows for a moment before the portal's own key overrides it.
  bool dark = false;
  for (const Answer answer : answers_) {
    if (answer == Answer::Pending) {
      return;
    }
    if (answer != Answer::Absent) {
      dark = answer == Answer::Dark;
      break;
    }
  }
  if (dark != dark_) {
    dark_ = dark;
    emit DarkChanged(dark_);
  }
}

}  // namespace brenvik
