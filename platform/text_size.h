// How much larger than usual the desktop asks texts to be, read from the desktop settings portal
// and followed as it changes, without ever waiting on the bus: GNOME's text scaling factor (its
// "Large Text" sets 1.25) and the size of its interface font against GNOME's usual 11 pt. Qt
// hears of neither by itself. Until the portal answers, and wherever it has neither, texts keep
// their usual size.
#pragma once

#include <QObject>

#include "platform/portal_settings.h"

namespace brenvik {

class TextSize final : public QObject {
  Q_OBJECT

 public:
  // Reads nothing before Watch.
  explicit TextSize(QObject* parent = nullptr);

  // Asks the portal on the session bus and follows the settings from then on; only the first
  // call asks (PortalSettings::Watch).
  void Watch();

  // How many times its usual size text should be, at least 1, on a screen of this device pixel
  // ratio. Under X11, GNOME hands its text scaling factor to X programs as their screen's dots
  // per inch (Xft.dpi), which Qt turns into the screen's device pixel ratio: there only what
  // that ratio does not give already counts, so the factor never counts twice.
  double Scale(double screenRatio) const;
  // Every read made by Watch has been answered, or there was no bus to ask.
  bool Settled() const { return factor_.Settled() && font_.Settled(); }

 signals:
  void Changed();

 private:
  PortalSettings factor_;
  PortalSettings font_;
};

// The text scale for GNOME's factor and its interface font's size in points, on a screen of this
// device pixel ratio, under X11 or not (TextSize::Scale).
double TextScale(double factor, double fontPoints, double screenRatio, bool x11);

// The size in points that a font name as GNOME writes it ends with ("Cantarell 11", "Noto Sans
// Bold 13.5", "Sans 16px" at 96 dots per inch); 0 where it names none.
double FontNamePoints(const QString& name);

}  // namespace brenvik
