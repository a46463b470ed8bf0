// The game's texts in the player's language.
#pragma once

#include <QString>

class QCoreApplication;
class QLocale;

namespace brenvik {

// Where the compiled translations (brenvik_<lang>.qm) live among the resources.
inline constexpr char TranslationsResource[] = ":/i18n";

// Installs into app the game's translation that fits the first of the locale's UI languages
// that has one (and Qt's own, where the system has it). A text a translation lacks stays
// English; with no translation at all every text stays English. Returns the file's name, or
// empty when none fits.
QString InstallTranslations(QCoreApplication& app, const QLocale& locale);

// The same for QLocale::system().
QString InstallTranslations(QCoreApplication& app);

}  // namespace brenvik
