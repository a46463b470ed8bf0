// Reading the command line, and the translation that fits the system's languages.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/translation.h"
#include "window/key_list.h"

namespace brenvik {
namespace {

// Runs table rows through ParseCommandLine, InstallTranslations and DisplayProblemText, and checks
// the help text and the built-in translation files in plain tests. INSTANTIATE_TEST_SUITE_P makes
// one test of each table row, and GetParam() hands that row to the TEST_P body. A test that
// installs a translation makes its own local QCoreApplication first: Qt keeps the installed
// translators in that object, so no language carries over into the next test, and only one such
// object may exist at a time.
struct CommandLineCase {
  const char* Name;
  QStringList Arguments;
  StartAction Action;
  bool DataDir;
  // No value means the parser must report none, which differs from an empty string.
  std::optional<std::string> Platform;
  // For Refuse: a part the one line must hold.
  QString ErrorHolds;
  // Last and with a default, so that only a row about the display has to name it.
  std::optional<std::string> Display = std::nullopt;
};

// GoogleTest finds this through the argument's namespace and prints the row's name in its
// messages; without it a failure would show the struct's raw bytes.
void PrintTo(const CommandLineCase& row, std::ostream* out) {
  *out << row.Name;
}

class ParseCommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(ParseCommandLineTest, ChoosesTheAction) {
  const CommandLineCase& c = GetParam();
  // The program's name comes first, as in a real argument list, so the rows hold only what follows
  // it.
  QStringList arguments{QStringLiteral("brenvik")};
  arguments += c.Arguments;
  const CommandLine result = ParseCommandLine(arguments);
  EXPECT_EQ(result.Action, c.Action);
  EXPECT_EQ(result.DataDir, c.DataDir);
  EXPECT_EQ(result.Platform, c.Platform);
  EXPECT_EQ(result.Display, c.Display);
  if (c.Action == StartAction::Refuse) {
    EXPECT_TRUE(result.Error.contains(c.ErrorHolds)) << result.Error.toStdString();
    EXPECT_TRUE(result.Error.contains(QStringLiteral("--help"))) << result.Error.toStdString();
    // Counts the newlines in the whole message: a second one would split it, and none would leave
    // the line unended.
    EXPECT_EQ(result.Error.count(QLatin1Char('\n')), 1) << "one line";
  } else {
    // Qt compares a null and an empty QString as equal, so either passes here.
    EXPECT_EQ(result.Error, QString());
  }
}

// Where an option could win by its place, the order is chosen against it: "--version" stands
// before "--help", and help must still win. The rows for "-platform" and "-display" put
// "--data-dir" after the value, which shows that ":7", say, is taken as the option's value rather
// than refused as a stray argument, and that reading goes on behind it.
const CommandLineCase CommandLineCases[] = {
    {"NoArgumentsPlays", {}, StartAction::Play, false, std::nullopt, {}},
    {"DataDir", {"--data-dir"}, StartAction::Play, true, std::nullopt, {}},
    {"LongHelp", {"--help"}, StartAction::ShowHelp, false, std::nullopt, {}},
    {"ShortHelp", {"-h"}, StartAction::ShowHelp, false, std::nullopt, {}},
    {"HelpWinsOverVersion",
     {"--version", "--help"},
     StartAction::ShowHelp,
     false,
     std::nullopt,
     {}},
    {"LongVersion", {"--version"}, StartAction::ShowVersion, false, std::nullopt, {}},
    {"ShortVersion", {"-v"}, StartAction::ShowVersion, false, std::nullopt, {}},
    {"QtsPlatformOptionPasses",
     {"-platform", "offscreen", "--data-dir"},
     StartAction::Play,
     true,
     std::string("offscreen"),
     {}},
    {"QtsDisplayOptionTakesItsValue",
     {"-display", ":7", "--data-dir"},
     StartAction::Play,
     true,
     std::nullopt,
     {},
     std::string(":7")},
    {"QtsStyleOptionPasses",
     {"-style", "Fusion", "-reverse"},
     StartAction::Play,
     false,
     std::nullopt,
     {}},
    {"UnknownLongOption", {"--bogus"}, StartAction::Refuse, false, std::nullopt, "'--bogus'"},
    {"UnknownShortOption", {"-x"}, StartAction::Refuse, false, std::nullopt, "'-x'"},
    {"ValueForAFlag", {"--data-dir=/tmp"}, StartAction::Refuse, false, std::nullopt, "data-dir"},
    {"StrayArgument", {"Brenvik.dat"}, StartAction::Refuse, false, std::nullopt, "'Brenvik.dat'"},
};

// The row's name becomes the end of the test's name, as in
// Cases/ParseCommandLineTest.ChoosesTheAction/DataDir. GoogleTest accepts only letters, digits and
// underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(Cases, ParseCommandLineTest, ::testing::ValuesIn(CommandLineCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// No application object and no translator exist here, so the texts come back in their English
// source form, which the key names below rely on.
TEST(HelpText, NamesTheOptionsTheKeysAndTheSave) {
  const QString help = HelpText(QStringLiteral("/home/ann/.local/share/brenvik"));
  for (const char* part :
       {"--help", "--version", "--data-dir", "F1", "Left, Right, Up, Down", "Space", "Enter", "Esc",
        "Tab", "Alt+S", "Brenvik.dat", "/home/ann/.local/share/brenvik"}) {
    EXPECT_TRUE(help.contains(QString::fromLatin1(part))) << part;
  }
  EXPECT_EQ(VersionText(), QStringLiteral("brenvik " BRENVIK_VERSION));
}

// In every language: each key and all of what it does, the lines wrapped within 80 columns.
TEST(HelpText, WrapsEveryKeyOfTheListWithinEightyColumnsInEveryLanguage) {
  // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so both are
  // locals declared before it.
  int argc = 1;
  char name[] = "brenvik_app_tests";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  QStringList languages = QStringLiteral(BRENVIK_LANGUAGES).split(QLatin1Char(','));
  // English is the source language and has no file to load, so it is put in front of the list by
  // hand.
  languages.prepend(QStringLiteral("en"));
  for (const QString& language : languages) {
    SCOPED_TRACE(language.toStdString());
    QTranslator translator;
    if (language != QLatin1String("en")) {
      ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/brenvik_") + language));
      QCoreApplication::installTranslator(&translator);
    }
    const QString help = HelpText(QStringLiteral("/home/ann/.local/share/brenvik"));
    // Fetched while the translator is still installed, so that the rows and the help text are in
    // the same language.
    const QList<KeyListRow> keys = KeyList();
    QCoreApplication::removeTranslator(&translator);

    // From the line of the first key to the blank line after the last.
    const qsizetype first = help.indexOf(keys.first().Keys);
    ASSERT_GE(first, 0);
    // Goes back to the start of the line, so that the indent counts towards its width: with the
    // newline at 40 and the key at 43, the section starts at 41. With no newline before the key,
    // -1 + 1 gives the start of the text.
    const qsizetype from = help.lastIndexOf(QLatin1Char('\n'), first) + 1;
    const qsizetype to = help.indexOf(QStringLiteral("\n\n"), from);
    const QString section = help.mid(from, to - from);
    for (const QString& line : section.split(QLatin1Char('\n'))) {
      // One less than the 80 columns, which leaves the last one free.
      EXPECT_LE(line.size(), 79) << line.toStdString();
    }
    // Turns each line break and its indent into one space, so that a description wrapped over
    // several lines is found whole.
    const QString unwrapped = section.simplified();
    for (const KeyListRow& row : keys) {
      EXPECT_TRUE(unwrapped.contains(row.Keys + QLatin1Char(' '))) << row.Keys.toStdString();
      EXPECT_TRUE(unwrapped.contains(row.Does.simplified())) << row.Does.toStdString();
    }
  }
}

struct TranslationCase {
  const char* Name;
  const char* Locale;
  // The file that must be loaded ("" for none) and the menu entry's GenericName it gives.
  const char* File;
  const char* GenericName;
};

void PrintTo(const TranslationCase& row, std::ostream* out) {
  *out << row.Name;
}

class InstallTranslationsTest : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(InstallTranslationsTest, LoadsTheFileOfTheFirstFittingLanguage) {
  const TranslationCase& c = GetParam();
  int argc = 1;
  char name[] = "brenvik_app_tests";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  // The locale is passed in, so the result does not hang on the language of the machine that runs
  // the test.
  const QString loaded = InstallTranslations(app, QLocale(QString::fromLatin1(c.Locale)));
  EXPECT_EQ(loaded, QString::fromLatin1(c.File).isEmpty()
                        ? QString()
                        : QStringLiteral(":/i18n/") + QString::fromLatin1(c.File));
  // Without a loaded file translate() returns the source text, which is why the English and
  // Japanese rows expect the English name.
  EXPECT_EQ(QCoreApplication::translate("DesktopEntry", "Lights and Switches Puzzle"),
            QString::fromUtf8(c.GenericName));
  // A text the file has no translation for stays English, one text at a time.
  EXPECT_EQ(QCoreApplication::translate("brenvik::CommandLine", "A text no file translates."),
            QStringLiteral("A text no file translates."));
}

// "de_AT" and "fr_CA" must end at the file of the bare language, while "pt_BR" has a file named
// with its country.
const TranslationCase TranslationCases[] = {
    {"German", "de_DE", "brenvik_de.qm", "Lichter-und-Schalter-Rätsel"},
    {"AustrianFallsBackToGerman", "de_AT", "brenvik_de.qm", "Lichter-und-Schalter-Rätsel"},
    {"BrazilianPortuguese", "pt_BR", "brenvik_pt_BR.qm", "Quebra-cabeça de luzes e interruptores"},
    {"CanadianFrench", "fr_CA", "brenvik_fr.qm", "Casse-tête de lumières et d’interrupteurs"},
    {"Russian", "ru_RU", "brenvik_ru.qm", "Головоломка с лампочками и переключателями"},
    {"EnglishLoadsNothing", "en_US", "", "Lights and Switches Puzzle"},
    {"UnshippedLanguageStaysEnglish", "ja_JP", "", "Lights and Switches Puzzle"},
};

INSTANTIATE_TEST_SUITE_P(Cases, InstallTranslationsTest, ::testing::ValuesIn(TranslationCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The line said when no display opens, in the language of the translation: the words are
// translated, what was tried is named as it was set.
struct DisplayLineCase {
  const char* Name;
  const char* Locale;
  // The variables that are set for this row; one not listed counts as unset.
  std::vector<std::pair<const char*, const char*>> Environment;
  const char* Expected;
};

class DisplayProblemTextTest : public ::testing::TestWithParam<DisplayLineCase> {};

TEST_P(DisplayProblemTextTest, NamesWhatWasTriedInTheLanguage) {
  const DisplayLineCase& c = GetParam();
  int argc = 1;
  char name[] = "brenvik_app_tests";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  InstallTranslations(app, QLocale(QString::fromLatin1(c.Locale)));
  // Stands in for the process's environment, so the variables of the machine running the test play
  // no part. The names are compared as strings, since comparing the two pointers would not compare
  // their text.
  const Environment environment = [&c](const char* variable) -> std::optional<std::string> {
    for (const auto& [key, value] : c.Environment) {
      if (std::string(key) == variable) {
        return std::string(value);
      }
    }
    return std::nullopt;
  };
  EXPECT_EQ(DisplayProblemText(environment, {}).toStdString(), c.Expected);
}

// With nothing set only X11 is named; with a session type of "wayland" Wayland comes first and X11
// after it, each with its variable's value or the word that it is not set. The French row writes
// its no-break space as an escape because it would look like a plain one.
const DisplayLineCase DisplayLineCases[] = {
    {"EnglishNoDisplay", "en_US", {}, "brenvik: cannot open the display (X11: DISPLAY is not set)"},
    {"GermanNoDisplay",
     "de_DE",
     {},
     "brenvik: die Anzeige lässt sich nicht öffnen (X11: DISPLAY ist nicht gesetzt)"},
    {"FrenchWaylandThenX11",
     "fr_FR",
     {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":59999"}},
     "brenvik\u00a0: impossible d’ouvrir l’affichage (Wayland: WAYLAND_DISPLAY n’est pas définie; "
     "X11: DISPLAY=:59999)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DisplayProblemTextTest, ::testing::ValuesIn(DisplayLineCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Every language in the list has its file among the resources, and each file translates every
// text of the menu entry: a language added to the list without its .ts file, or a .ts file left
// out of the list, shows here.
TEST(ShippedTranslations, EveryListedLanguageIsBuiltIn) {
  int argc = 1;
  char name[] = "brenvik_app_tests";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  const QStringList languages = QStringLiteral(BRENVIK_LANGUAGES).split(QLatin1Char(','));
  // Written out as a number, so a language added or dropped has to be changed here too.
  EXPECT_EQ(languages.size(), 10);
  for (const QString& language : languages) {
    SCOPED_TRACE(language.toStdString());
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/brenvik_") + language));
    for (const char* text : {"Lights and Switches Puzzle",
                             "Set and clear switches until the lights show the goal again",
                             "puzzle;lights;switches;logic;"}) {
      // Asks the translator itself, which gives an empty result for a text it lacks;
      // QCoreApplication::translate() would fall back to the English and hide the gap.
      EXPECT_NE(translator.translate("DesktopEntry", text), QString()) << text;
    }
  }
}

}  // namespace
}  // namespace brenvik
