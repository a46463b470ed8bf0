// Whether the desktop asks for a dark style or a light one, read from the desktop settings portal
// and followed as it changes, without ever waiting on the bus: until the portal answers, and
// wherever there is no bus or no portal, the answer is "no preference".
#pragma once

#include <QObject>

#include <cstdint>

#include "platform/portal_settings.h"

namespace brenvik {

// As the portal numbers them.
enum class SchemePreference : std::uint8_t { None = 0, Dark = 1, Light = 2 };

class ColorScheme final : public QObject {
  Q_OBJECT

 public:
  // Reads nothing before Watch.
  explicit ColorScheme(QObject* parent = nullptr);

  // Asks the portal on the session bus and follows the setting from then on; only the first
  // call asks (PortalSettings::Watch).
  void Watch() { portal_.Watch(); }

  SchemePreference Preference() const;
  // The desktop prefers a dark style.
  bool Dark() const { return Preference() == SchemePreference::Dark; }
  // Every read made by Watch has been answered, or there was no bus to ask.
  bool Settled() const { return portal_.Settled(); }

 signals:
  void DarkChanged(bool dark);
  // Any change: to dark, to light, or to no preference.
  void PreferenceChanged(brenvik::SchemePreference preference);

 private:
  PortalSettings portal_;
  // What the last change said, to tell a change of darkness.
  SchemePreference last_ = SchemePreference::None;
};

}  // namespace brenvik
