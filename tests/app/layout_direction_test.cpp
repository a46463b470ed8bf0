// Which way the window's layout runs and whose texts Qt's own buttons speak: only the game's
// translation decides, also where the system has Qt's texts in a language the game does not
// ship, and also with Qt's -reverse option.
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QString>

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/translation.h"

namespace brenvik {
namespace {

struct DirectionCase {
  const char* Name;
  const char* Locale;
  std::vector<const char*> Arguments;
  // The game's translation that must be loaded, "" for none.
  const char* GameFile;
  // Qt's Cancel button as it must read.
  const char* Cancel;
};

void PrintTo(const DirectionCase& c, std::ostream* out) {
  *out << c.Name;
}

class LayoutDirectionTest : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(LayoutDirectionTest, ComesFromTheGamesOwnTranslation) {
  const DirectionCase& c = GetParam();
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  std::vector<std::string> words{"brenvik_layout_tests"};
  words.insert(words.end(), c.Arguments.begin(), c.Arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  int argc = static_cast<int>(words.size());
  QGuiApplication app(argc, argv.data());

  const QString loaded = InstallTranslations(app, QLocale(QString::fromLatin1(c.Locale)),
                                             QStringLiteral(BRENVIK_TEST_QT_TRANSLATIONS));
  EXPECT_EQ(loaded.section(QLatin1Char('/'), -1), QString::fromLatin1(c.GameFile));
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.Cancel));
  // Told again, as a translator installed later would tell it, the direction stays.
  QEvent languageChange(QEvent::LanguageChange);
  QCoreApplication::sendEvent(&app, &languageChange);
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

const DirectionCase DirectionCases[] = {
    // The system has Qt's Arabic texts, the game has none: English, left to right.
    {"UnshippedRightToLeftStaysEnglishLeftToRight", "ar_EG", {}, "", "Cancel"},
    {"ReverseOptionIsOverruled", "en_US", {"-reverse"}, "", "Cancel"},
    // A shipped language brings Qt's texts in the same language.
    {"GermanBringsQtsGermanTexts", "de_DE", {}, "brenvik_de.qm", "Abbrechen"},
    {"GermanWithReverseStaysLeftToRight", "de_DE", {"-reverse"}, "brenvik_de.qm", "Abbrechen"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LayoutDirectionTest, ::testing::ValuesIn(DirectionCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace brenvik
