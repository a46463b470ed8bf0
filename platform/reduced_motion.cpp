// Reading the desktop's reduced-motion setting from the settings portal.
#include "platform/reduced_motion.h"

#include <QAtomicInteger>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace brenvik {

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

struct Source {
  const char* NameSpace;
  const char* Key;
  // Whether the value asks for less motion; nothing when it is not a value of this setting.
  std::optional<bool> (*Reduces)(const QVariant& value);
};

// In this order: the first the portal has decides. The desktop-neutral key only exists in newer
// portals; GNOME's and KDE's own settings stand in for it elsewhere.
const std::array<Source, 3> Sources = {{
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
    // KDE's portal hands the value over as kdeglobals holds it, which may be text.
    {"org.kde.kdeglobals.KDE", "AnimationDurationFactor",
     [](const QVariant& value) -> std::optional<bool> {
       bool ok = false;
       const double factor = value.toDouble(&ok);
       return ok ? std::optional<bool>(factor == 0.0) : std::nullopt;
     }},
}};

// Read wraps the value in one more variant than ReadOne; a signal's value comes as ReadOne's.
QVariant Unwrapped(QVariant value) {
  while (value.userType() == qMetaTypeId<QDBusVariant>()) {
    value = qvariant_cast<QDBusVariant>(value).variant();
  }
  return value;
}

QString NextConnectionName() {
  static QAtomicInteger<int> count;
  return QStringLiteral("brenvik-reduced-motion-%1").arg(count.fetchAndAddRelaxed(1));
}

}  // namespace

ReducedMotion::ReducedMotion(QObject* parent) : ReducedMotion(std::nullopt, parent) {}

ReducedMotion::ReducedMotion(const QString& busAddress, QObject* parent)
    : ReducedMotion(std::optional<QString>(busAddress), parent) {}

ReducedMotion::ReducedMotion(std::optional<QString> busAddress, QObject* parent)
    : QObject(parent), connectionName_(busAddress ? NextConnectionName() : QString()) {
  std::function<QDBusConnection()> open = [] { return QDBusConnection::sessionBus(); };
  if (busAddress) {
    open = [address = *busAddress, name = connectionName_] {
      return QDBusConnection::connectToBus(address, name);
    };
  }
  // Opening a connection waits for the bus's first answer, as long as the bus takes: a thread
  // of its own waits for it, so a slow or stalled bus delays nothing but the setting. The
  // thread needs nobody to clean up after it, also when this object or the whole program ends
  // first: what it shares with this object goes with the last of the two.
  opening_ = std::make_shared<Opening>();
  opening_->Owner = this;
  std::thread([open = std::move(open), opening = opening_, name = connectionName_] {
    const QDBusConnection bus = open();
    const QMutexLocker lock(&opening->Mutex);
    opening->Opened = true;
    if (opening->Owner == nullptr) {
      // Nobody asks any more; a private connection closes again.
      if (!name.isEmpty()) {
        QDBusConnection::disconnectFromBus(name);
      }
      return;
    }
    // Queued to the owner's thread; dropped with the owner should it go before the call runs.
    ReducedMotion* owner = opening->Owner;
    QMetaObject::invokeMethod(
        owner, [owner, bus] { owner->BusOpened(bus); }, Qt::QueuedConnection);
  }).detach();
}

ReducedMotion::~ReducedMotion() {
  bool opened = false;
  {
    // Once this is done, the thread that opens the bus no longer reaches this object.
    const QMutexLocker lock(&opening_->Mutex);
    opening_->Owner = nullptr;
    opened = opening_->Opened;
  }
  // A private connection that is open by now closes here; one the thread is still opening, it
  // closes itself once it is open. Closing it while the toolkit's bus thread still sets it up
  // crashed that thread.
  if (opened && !connectionName_.isEmpty()) {
    QDBusConnection::disconnectFromBus(connectionName_);
  }
}

bool ReducedMotion::Settled() const {
  for (const Answer answer : answers_) {
    if (answer == Answer::Pending) {
      return false;
    }
  }
  return true;
}

void ReducedMotion::BusOpened(QDBusConnection bus) {
  if (!bus.isConnected()) {
    answers_.fill(Answer::Absent);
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
  for (std::size_t source = 0; source < Sources.size(); ++source) {
    Read(bus, source, false);
  }
}

void ReducedMotion::Read(const QDBusConnection& bus, std::size_t source, bool oldPortal) {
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
              // Portals before version 2 only have Read.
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

void ReducedMotion::Take(std::size_t source, const QVariant& value) {
  const std::optional<bool> reduces = Sources[source].Reduces(Unwrapped(value));
  answers_[source] = !reduces ? Answer::Absent : *reduces ? Answer::Reduce : Answer::Full;
  Decide();
}

void ReducedMotion::SettingChanged(const QString& nameSpace, const QString& key,
                                   const QDBusVariant& value) {
  for (std::size_t source = 0; source < Sources.size(); ++source) {
    if (nameSpace == QLatin1String(Sources[source].NameSpace) &&
        key == QLatin1String(Sources[source].Key)) {
      Take(source, value.variant());
    }
  }
}

void ReducedMotion::Decide() {
  // A setting decides only once every setting before it has answered, so that a lower one
  // never shows for a moment before the portal's own key overrides it.
  bool reduced = false;
  for (const Answer answer : answers_) {
    if (answer == Answer::Pending) {
      return;
    }
    if (answer != Answer::Absent) {
      reduced = answer == Answer::Reduce;
      break;
    }
  }
  if (reduced != reduced_) {
    reduced_ = reduced;
    emit ReducedChanged(reduced_);
  }
}

}  // namespace brenvik
