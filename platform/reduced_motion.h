// Whether the desktop asks for less motion, read from the desktop settings portal and followed
// as it changes, without ever waiting on the bus: until the portal answers, and wherever there
// is no bus or no portal, the answer is "not reduced".
#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QDBusConnection;
class QDBusVariant;
class QVariant;

namespace brenvik {

// How long each frame of a light show stays: the same frames at a pace of at most 1.25 flashes
// a second when the desktop asks for less motion.
constexpr int CelebrationIntervalMs(bool reduced) {
  return reduced ? 400 : 50;
}

class ReducedMotion final : public QObject {
  Q_OBJECT

 public:
  // Reads the portal on the session bus.
  explicit ReducedMotion(QObject* parent = nullptr);
  // Reads the portal on the bus at this D-Bus address instead.
  explicit ReducedMotion(const QString& busAddress, QObject* parent = nullptr);
  ~ReducedMotion() override;

  bool Reduced() const { return reduced_; }
  // Every read made at the start has been answered, or there was no bus to ask.
  bool Settled() const;

 signals:
  void ReducedChanged(bool reduced);

 private slots:
  void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

 private:
  // Where a setting stands: not answered yet, not offered by the portal, or its verdict.
  enum class Answer : std::uint8_t { Pending, Absent, Reduce, Full };

  // The session bus without an address.
  ReducedMotion(std::optional<QString> busAddress, QObject* parent);
  void BusOpened(QDBusConnection bus);
  void Read(const QDBusConnection& bus, std::size_t source, bool oldPortal);
  void Take(std::size_t source, const QVariant& value);
  void Decide();

  std::array<Answer, 3> answers_{Answer::Pending, Answer::Pending, Answer::Pending};
  bool reduced_ = false;
  // The private connection's, closed again with this object; empty for the session bus, which
  // stays open for the rest of the program.
  QString connectionName_;
  // What this object shares with the thread that opens the bus: who, if anyone, still waits.
  struct Opening {
    QMutex Mutex;
    ReducedMotion* Owner = nullptr;
    // Set once the thread's call that opens the bus has returned: a connection is closed by
    // whichever of the two learns last that it is not wanted, never while it is being opened.
    bool Opened = false;
  };
  std::shared_ptr<Opening> opening_;
};

}  // namespace brenvik
