// Whether the desktop asks for less motion, read from the desktop settings portal and followed
// as it changes, without ever waiting on the bus: until the portal answers, and wherever there
// is no bus or no portal, the answer is "not reduced".
#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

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
  // Chooses the settings to read for the desktop that runs (XDG_CURRENT_DESKTOP); reads none
  // of them before Watch.
  explicit ReducedMotion(QObject* parent = nullptr);

  // Asks the portal on the session bus, from this object's thread, and follows the setting
  // from then on; only the first call asks. The calls are sent without waiting for their
  // answers, on the connection Qt keeps for the whole program: once a window is shown, Qt's
  // accessibility bridge has opened it already.
  void Watch();

  bool Reduced() const { return reduced_; }
  // Every read made by Watch has been answered, or there was no bus to ask.
  bool Settled() const;

 signals:
  void ReducedChanged(bool reduced);

 private slots:
  void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

 private:
  // Where a setting stands: not answered yet, not offered by the portal, or its verdict.
  enum class Answer : std::uint8_t { Pending, Absent, Reduce, Full };
  struct Reading {
    std::size_t Setting;  // which of the settings the program knows
    Answer State = Answer::Pending;
  };

  void Read(const QDBusConnection& bus, std::size_t reading, bool oldPortal);
  void Take(std::size_t reading, const QVariant& value);
  void Decide();

  // The settings read, in the order they decide.
  std::vector<Reading> readings_;
  bool watching_ = false;
  bool reduced_ = false;
};

}  // namespace brenvik
