// One yes-or-no the desktop settings portal answers, from a few settings in the order they
// decide, read without ever waiting on the bus and followed as they change. Until the portal
// answers, and wherever there is no bus, no portal or none of the settings, the answer is no.
#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class QDBusConnection;
class QDBusVariant;
class QVariant;

namespace brenvik {

struct PortalSetting {
  const char* NameSpace;
  const char* Key;
  // What a value of the setting says; nothing when it is not one of its values, which counts
  // as the portal not having the setting.
  std::optional<bool> (*Says)(const QVariant& value);
};

class PortalSettings final : public QObject {
  Q_OBJECT

 public:
  // settings in the order they decide: the first the portal has decides, once every one before
  // it has answered. Reads none of them before Watch.
  explicit PortalSettings(std::vector<PortalSetting> settings, QObject* parent = nullptr);

  // Asks the portal on the session bus, from this object's thread, and follows the settings
  // from then on; only the first call asks. The calls are sent without waiting for their
  // answers, on the connection Qt keeps for the whole program: once a window is shown, Qt's
  // accessibility bridge has opened it already.
  void Watch();

  bool Answer() const { return answer_; }
  // Every read made by Watch has been answered, or there was no bus to ask.
  bool Settled() const;

 signals:
  void AnswerChanged(bool answer);

 private slots:
  void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

 private:
  // Where a setting stands: not answered yet, not offered by the portal, or what it says.
  enum class State : std::uint8_t { Pending, Absent, Yes, No };
  struct Reading {
    PortalSetting Setting;
    State Now = State::Pending;
  };

  void Read(const QDBusConnection& bus, std::size_t reading, bool oldPortal);
  void Take(std::size_t reading, const QVariant& value);
  void Decide();

  std::vector<Reading> readings_;
  bool watching_ = false;
  bool answer_ = false;
};

}  // namespace brenvik
