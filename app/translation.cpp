// Finding and installing the translations that fit the system's languages.
#include "app/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace brenvik {

QString InstallTranslations(QCoreApplication& app, const QLocale& locale) {
  // Parented to app, so they live exactly as long as the texts they translate.
  auto* game = new QTranslator(&app);
  QString loaded;
  // load() walks locale.uiLanguages() in order, each from the full name down to the language
  // alone ("pt-BR", then "pt"), and takes the first file that exists.
  if (game->load(locale, QStringLiteral("brenvik"), QStringLiteral("_"),
                 QString::fromLatin1(TranslationsResource))) {
    QCoreApplication::installTranslator(game);
    loaded = game->filePath();
  } else {
    delete game;
  }
  // Qt's own texts (the standard buttons of a message box, say); Debian ships them apart.
  auto* qt = new QTranslator(&app);
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  } else {
    delete qt;
  }
  return loaded;
}

QString InstallTranslations(QCoreApplication& app) {
  return InstallTranslations(app, QLocale::system());
}

}  // namespace brenvik
