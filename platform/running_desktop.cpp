// The running desktop, read from the one variable that names it.
#include "platform/running_desktop.h"

#include <QLatin1String>
#include <QtGlobal>

namespace brenvik {

// Splits the variable afresh on each call for both lookups below; unset or empty, it gives no
// names, hence Desktop::Other and false.
QStringList RunningDesktopNames() {
  return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

Desktop RunningDesktop() {
  // The session's order decides: "GNOME:KDE" gives Gnome, though KDE is tested first for each
  // name.
  for (const QString& name : RunningDesktopNames()) {
    if (name.compare(QLatin1String("KDE"), Qt::CaseInsensitive) == 0) {
      return Desktop::Kde;
    }
    for (const char* gnome : {"GNOME", "GNOME-Classic", "GNOME-Flashback", "Unity", "Budgie"}) {
      if (name.compare(QLatin1String(gnome), Qt::CaseInsensitive) == 0) {
        return Desktop::Gnome;
      }
    }
  }
  return Desktop::Other;
}

bool RunningDesktopNamed(const QString& name) {
  // Case counts here, unlike in RunningDesktop: a listed "gnome" does not match "GNOME".
  return RunningDesktopNames().contains(name);
}

}  // namespace brenvik
