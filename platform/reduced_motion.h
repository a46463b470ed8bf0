// Whether the desktop asks for less motion, read from the desktop settings portal and followed
// as it changes, without ever waiting on the bus: until the portal answers, and wherever there
// is no bus or no portal, the answer is "not reduced".
#pragma once

#include <QObject>

#include "platform/portal_settings.h"

namespace brenvik {

class ReducedMotion final : public QObject {
  Q_OBJECT

 public:
  // Chooses the settings to read for the desktop that runs (XDG_CURRENT_DESKTOP); reads none
  // of them before Watch.
  explicit ReducedMotion(QObject* parent = nullptr);

  // Asks the portal on the session bus and follows the setting from then on; only the first
  // call asks (PortalSettings::Watch).
  void Watch() { portal_.Watch(); }

  bool Reduced() const { return portal_.Answer() != 0.0; }
  // Every read made by Watch has been answered, or there was no bus to ask.
  bool Settled() const { return portal_.Settled(); }

 signals:
  void ReducedChanged(bool reduced);

 private:
  PortalSettings portal_;
};

}  // namespace brenvik
