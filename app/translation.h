// The game's texts in the player's language.
#pragma once

#include <QString>

class QCoreApplication;
class QLocale;
class QTranslator;

namespace brenvik {

// Where the compiled translations (brenvik_<lang>.qm) live among the resources.
inline constexpr char TranslationsResource[] = ":/i18n";

// Installs into app the game's translation that fits the first of the locale's UI languages
// that has one, and Qt's own for the same language from qtTranslations where it is there. A
// text a translation lacks stays English; with no translation at all every text stays English,
// Qt's too. In a GUI application the layout runs the way the game's language is written, left
// to right without a translation. Returns the file's name, or empty when none fits.
QString InstallTranslations(QCoreApplication& app, const QLocale& locale,
                            const QString& qtTranslations);

// Loads into translator the game's translation that fits locale, as InstallTranslations finds it,
// for the words wanted before there is an application to install it into. False when none fits.
bool LoadGameTranslation(QTranslator& translator, const QLocale& locale);

// The same with Qt's translations from where the system keeps them.
QString InstallTranslations(QCoreApplication& app, const QLocale& locale);

// The same for QLocale::system().
QString InstallTranslations(QCoreApplication& app);

}  // namespace brenvik
