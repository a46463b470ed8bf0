// Whether the desktop asks for a dark style, read from the desktop settings portal and followed
// as it changes, without ever waiting on the bus: until the portal answers, and wherever there
// is no bus or no portal, the answer is "no preference".
#pragma once

#include <QObject>

#include "platform/portal_settings.h"

namespace brenvik {

class ColorScheme final : public QObject {
  Q_OBJECT

 public:
  // Reads nothing before Watch.
  explicit ColorScheme(QObject* parent = nullptr);

  // Asks the portal on the session bus and follows the setting from then on; only the first
  // call asks (PortalSettings::Watch).
  void Watch() { portal_.Watch(); }

  // The desktop prefers a dark style.
  bool Dark() const { return portal_.Answer(); }
  // Every read made by Watch has been answered, or there was no bus to ask.
  bool Settled() const { return portal_.Settled(); }

 signals:
  void DarkChanged(bool dark);

 private:
  PortalSettings portal_;
};

}  // namespace brenvik
