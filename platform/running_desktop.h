// The desktop the game runs on, as the login session names it in XDG_CURRENT_DESKTOP.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace brenvik {

// The names XDG_CURRENT_DESKTOP lists, in its order: "Budgie:GNOME" is Budgie, then GNOME.
QStringList RunningDesktopNames();

enum class Desktop : std::uint8_t { Kde, Gnome, Other };

// The first of the names that is KDE or a desktop built on GNOME's settings.
Desktop RunningDesktop();

// True where one of the names is exactly this one, as Qt reads them to choose the desktop's
// theme.
bool RunningDesktopNamed(const QString& name);

}  // namespace brenvik
