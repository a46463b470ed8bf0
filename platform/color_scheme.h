// Whether the desktop asks for a dark style, read from the desktop settings portal and followed
// as it changes. It is asked only once the window it serves is on screen, on that window's
// thread and with calls that never wait: until the portal answers, and wherever there is no bus
// or no portal, the answer is "no preference".
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class QDBusConnection;
class QDBusVariant;
class QEvent;
class QVariant;

namespace brenvik {

class ColorScheme final : public QObject {
  Q_OBJECT

 public:
  // Reads the portal on the session bus from the first time window (the top level widget it
  // serves) is shown; a child of window.
  explicit ColorScheme(QObject& window);
  // Reads the portal on the bus at this D-Bus address instead, on a connection of its own.
  ColorScheme(QObject& window, const QString& busAddress);
  ~ColorScheme() override;

  // The desktop prefers a dark style.
  bool Dark() const { return dark_; }
  // Every read has been answered, or there was no bus to ask.
  bool Settled() const;

 signals:
  void DarkChanged(bool dark);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

 private:
  // Where a setting stands: not asked or not answered yet, not offered, or its preference.
  enum class Answer : std::uint8_t { Pending, Absent, Dark, Light };

  ColorScheme(QObject& window, std::optional<QString> busAddress);
  void Open();
  void Read(const QDBusConnection& bus, std::size_t source, bool oldPortal);
  void Take(std::size_t source, const QVariant& value);
  void Decide();

  std::optional<QString> busAddress_;
  // The private connection's name, closed again with this object; empty for the session bus.
  QString connectionName_;
  std::array<Answer, 2> answers_{Answer::Pending, Answer::Pending};
  bool opened_ = false;
  bool dark_ = false;
};

}  // namespace brenvik
