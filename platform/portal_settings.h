// One answer the desktop settings portal gives, from a few settings in the order they decide,
// read without ever waiting on the bus and followed as they change: through the portal's own
// signal, and by reading again whenever KDE announces a change of its settings, which its
// portal does not pass on for every key. Until the portal answers, and wherever there is no
// bus, no portal or none of the settings, the answer is the one the reader was made with.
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
  std::optional<double> (*Says)(const QVariant& value);
};

class PortalSettings final : public QObject {
  Q_OBJECT

 public:
  // settings in the order they decide: the first the portal has decides, once every one before
  // it has answered; none is the answer where none of them does. Reads none of them before
  // Watch.
  explicit PortalSettings(std::vector<PortalSetting> settings, double none = 0.0,
                          QObject* parent = nullptr);

  // Asks the portal on the session bus, from this object's thread, and follows the settings
  // from then on; only the first call asks. The calls are sent without waiting for their
  // answers, on the connection Qt keeps for the whole program: once a window is shown, Qt's
  // accessibility bridge has opened it already.
  void Watch();

  double Answer() const { return answer_; }
  // Every read made by Watch has been answered, or there was no bus to ask.
  bool Settled() const;

 signals:
  void AnswerChanged(double answer);

 private slots:
  void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);
  // KDE's announcement that its settings changed; which ones, its arguments say only roughly.
  void KdeSettingsChanged(int type, int argument);

 private:
  // Where a setting stands: not answered yet, not offered by the portal, or what it says.
  enum class State : std::uint8_t { Pending, Absent, Says };
  struct Reading {
    PortalSetting Setting;
    State Now = State::Pending;
    double Value = 0.0;
    // The latest read asked; an answer to an earlier one comes too late to count.
    std::uint32_t Asked = 0;
    // The portal has Read only.
    bool OldPortal = false;
  };

  void Read(const QDBusConnection& bus, std::size_t reading, bool oldPortal);
  void Take(std::size_t reading, const QVariant& value);
  void Decide();

  std::vector<Reading> readings_;
  bool watching_ = false;
  double none_;
  double answer_;
};

}  // namespace brenvik
