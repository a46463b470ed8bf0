// Whether the desktop asks for a dark style, read from the desktop settings portal and followed
// as it changes, without ever waiting on the bus: until the portal answers, and wherever there
// is no bus or no portal, the answer is "no preference".
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class QDBusConnection;
class QDBusVariant;
class QVariant;

namespace brenvik {

class ColorScheme final : public QObject {
  Q_OBJECT

 public:
  // Reads nothing before Watch.
  explicit ColorScheme(QObject* parent = nullptr);

  // Asks the portal on the session bus, from this object's thread, and follows the setting
  // from then on; only the first call asks. The calls are sent without waiting for their
  // answers, on the connection Qt keeps for the whole program.
  void Watch();

  // The desktop prefers a dark style.
  bool Dark() const { return dark_; }
  // Every read made by Watch has been answered, or there was no bus to ask.
  bool Settled() const;

 signals:
  void DarkChanged(bool dark);

 private slots:
  void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

 private:
  // Where a setting stands: not asked or not answered yet, not offered, or its preference.
  enum class Answer : std::uint8_t { Pending, Absent, Dark, Light };

  void Read(const QDBusConnection& bus, std::size_t source, bool oldPortal);
  void Take(std::size_t source, const QVariant& value);
  void Decide();

  std::array<Answer, 2> answers_{Answer::Pending, Answer::Pending};
  bool watching_ = false;
  bool dark_ = false;
};

}  // namespace brenvik
