// Finding and installing the translations that fit the system's languages.
#include "app/translation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <string>

#include "savegame/save_words.h"

namespace brenvik {

bool LoadGameTranslation(QTranslator& translator, const QLocale& locale) {
  return translator.load(locale, QStringLiteral("brenvik"), QStringLiteral("_"),
                         QString::fromLatin1(TranslationsResource));
}

QString InstallTranslations(QCoreApplication& app, const QLocale& locale,
                            const QString& qtTranslations) {
  // Parented to app, so they live exactly as long as the texts they translate.
  auto* game = new QTranslator(&app);
  QString loaded;
  // load() walks locale.uiLanguages() in order, each from the full name down to the language
  // alone ("pt-BR", then "pt"), and takes the first file that exists.
  if (!LoadGameTranslation(*game, locale)) {
    delete game;
    game = nullptr;
  }
  // The language the game speaks, which Qt's own texts follow: a language the game does not
  // ship stays English throughout, also where the system has Qt's texts in it.
  const QLocale speaks = game != nullptr ? QLocale(game->language()) : QLocale::c();
  // The system's reasons in the lines follow: English beside English texts.
  SetSystemReasonsLanguage(game != nullptr ? speaks.name().toStdString() : std::string());
  if (game != nullptr) {
    QCoreApplication::installTranslator(game);
    loaded = game->filePath();
    // Qt's own texts (the standard buttons of a message box, say); Debian ships them apart.
    auto* qt = new QTranslator(&app);
    if (qt->load(speaks, QStringLiteral("qtbase"), QStringLiteral("_"), qtTranslations)) {
      QCoreApplication::installTranslator(qt);
    } else {
      delete qt;
    }
  }
  // Set once and for all, so that neither a translator installed later nor -reverse turns the
  // window around while its texts run left to right.
  if (qobject_cast<QGuiApplication*>(&app) != nullptr) {
    QGuiApplication::setLayoutDirection(speaks.textDirection());
  }
  return loaded;
}

QString InstallTranslations(QCoreApplication& app, const QLocale& locale) {
  return InstallTranslations(app, locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString InstallTranslations(QCoreApplication& app) {
  return InstallTranslations(app, QLocale::system());
}

}  // namespace brenvik
