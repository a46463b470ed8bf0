// Reading and answering the command line before there is a window.
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <cstdio>

#include "app/data_dir.h"
#include "app/display_check.h"
#include "app/translation.h"
#include "window/key_list.h"

namespace brenvik {

namespace {

// Each text is translated in its own call with the context spelled out, as lupdate finds it.
// The window options QGuiApplication and QApplication take from argv themselves: the parser
// must let them through, and those with a value must take it along.
struct QtOption {
  const char* Name;
  // True makes ParseCommandLine give the option a value name, so that in "-platform xcb" the
  // second word is taken as its value. Marked false, xcb would be left over as a positional
  // argument and the start refused.
  bool TakesValue;
};
// Names stand without dashes, as QCommandLineOption wants them. A window option missing from this
// table is unknown to the parser and ends the start with an error.
constexpr QtOption QtOptions[] = {{"platform", true},      {"platformpluginpath", true},
                                  {"platformtheme", true}, {"plugin", true},
                                  {"display", true},       {"qwindowgeometry", true},
                                  {"geometry", true},      {"qwindowtitle", true},
                                  {"title", true},         {"qwindowicon", true},
                                  {"style", true},         {"stylesheet", true},
                                  {"session", true},       {"reverse", false},
                                  {"widgetcount", false},  {"nograb", false},
                                  {"dograb", false},       {"sync", false},
                                  {"qmljsdebugger", true}};

void Print(std::FILE* stream, const QString& text) {
  // The bytes go out by count in the locale's encoding, not as a format string, so a percent sign
  // in a text or in a user's argument is printed as it is.
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

// The keys' lines are wrapped to fit a terminal of 80 columns.
constexpr qsizetype HelpLineWidth = 79;

// text in lines of at most width characters, broken at spaces; a longer word stands alone.
QStringList Wrapped(const QString& text, qsizetype width) {
  QStringList lines;
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
      lines << line;
      line.clear();
    }
    line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
  }
  lines << line;
  return lines;
}

// Two columns, the first as wide as its longest entry; given a line width, the second column is
// wrapped to keep within it, each further line indented to the column.
QString Columns(const QList<QPair<QString, QString>>& rows, qsizetype lineWidth = 0) {
  qsizetype width = 0;
  for (const auto& row : rows) {
    width = std::max(width, row.first.size());
  }
  const qsizetype indent = 2 + width + 2;
  QString text;
  for (const auto& row : rows) {
    const QStringList lines = lineWidth > 0
                                  ? Wrapped(row.second, std::max<qsizetype>(lineWidth - indent, 20))
                                  : QStringList{row.second};
    text += QStringLiteral("  ") + row.first.leftJustified(width + 2) + lines.first() +
            QLatin1Char('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
      text += QString(indent, QLatin1Char(' ')) + lines[i] + QLatin1Char('\n');
    }
  }
  return text;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  // The program's name alone, the start from a menu or a plain command, says nothing the
  // defaults do not; the parser's code is paged in only where there is more to read.
  if (arguments.size() <= 1) {
    return {};
  }
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  const QCommandLineOption dataDir(QStringLiteral("data-dir"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(dataDir);
  for (const QtOption& option : QtOptions) {
    QCommandLineOption qtOption(QString::fromLatin1(option.Name));
    if (option.TakesValue) {
      qtOption.setValueName(QStringLiteral("value"));
    }
    parser.addOption(qtOption);
  }

  CommandLine result;
  const QString hint =
      QCoreApplication::translate("brenvik::CommandLine", "Try 'brenvik --help' for the options.");
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      const QString name = unknown.constFirst();
      const QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
      result.Error =
          QCoreApplication::translate("brenvik::CommandLine", "brenvik: unknown option '%1'. %2")
              .arg(dashes + name, hint) +
          QLatin1Char('\n');
    } else {
      result.Error =
          QStringLiteral("brenvik: %1. %2").arg(parser.errorText(), hint) + QLatin1Char('\n');
    }
    result.Action = StartAction::Refuse;
    return result;
  }
  if (!parser.positionalArguments().isEmpty()) {
    result.Error =
        QCoreApplication::translate("brenvik::CommandLine", "brenvik: unexpected argument '%1'. %2")
            .arg(parser.positionalArguments().constFirst(), hint) +
        QLatin1Char('\n');
    result.Action = StartAction::Refuse;
    return result;
  }
  if (parser.isSet(help)) {
    result.Action = StartAction::ShowHelp;
  } else if (parser.isSet(version)) {
    result.Action = StartAction::ShowVersion;
  }
  result.DataDir = parser.isSet(dataDir);
  if (parser.isSet(QStringLiteral("platform"))) {
    result.Platform = parser.value(QStringLiteral("platform")).toStdString();
  }
  if (parser.isSet(QStringLiteral("display"))) {
    result.Display = parser.value(QStringLiteral("display")).toStdString();
  }
  return result;
}

QString HelpText(const QString& dataDir) {
  QString text = QCoreApplication::translate("brenvik::CommandLine",
                                             "Usage: brenvik [options]\n"
                                             "A puzzle of lights and switches.\n");
  text += QLatin1Char('\n') + QCoreApplication::translate("brenvik::CommandLine", "Options:") +
          QLatin1Char('\n');
  text += Columns({
      {QStringLiteral("-h, --help"),
       QCoreApplication::translate("brenvik::CommandLine", "Show this help and exit.")},
      {QStringLiteral("-v, --version"),
       QCoreApplication::translate("brenvik::CommandLine", "Show the version and exit.")},
      {QStringLiteral("--data-dir"),
       QCoreApplication::translate(
           "brenvik::CommandLine",
           "Keep the saved game in the data folder (as the menu entry does).")},
  });
  text += QLatin1Char('\n') + QCoreApplication::translate("brenvik::CommandLine", "Keys:") +
          QLatin1Char('\n');
  QList<QPair<QString, QString>> keys;
  for (const KeyListRow& row : KeyList()) {
    keys.append({row.Keys, row.Does});
  }
  text += Columns(keys, HelpLineWidth);
  text += QLatin1Char('\n') + QCoreApplication::translate("brenvik::CommandLine", "Saved game:") +
          QLatin1Char('\n');
  text += QStringLiteral("  ") +
          QCoreApplication::translate("brenvik::CommandLine",
                                      "Brenvik.dat in the directory the game is started from;") +
          QLatin1Char('\n');
  text += QStringLiteral("  ") +
          QCoreApplication::translate("brenvik::CommandLine",
                                      "with --data-dir (as from the menu) in %1.")
              .arg(dataDir.isEmpty() ? QStringLiteral("$XDG_DATA_HOME/brenvik") : dataDir) +
          QLatin1Char('\n');
  return text;
}

QString VersionText() {
  // The macro is joined to the text as an adjacent literal, so it must be defined as a quoted
  // string.
  return QStringLiteral("brenvik " BRENVIK_VERSION);
}

QStringList Arguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    // The program's name at index 0 is kept, because the parser skips the first entry as not being
    // an option.
    arguments.append(QString::fromLocal8Bit(argv[i]));
  }
  return arguments;
}

int AnswerCommandLine(const CommandLine& commandLine, int argc, char* argv[]) {
  // A core application (it needs no display) only to read the system's language.
  QCoreApplication core(argc, argv);
  // This must come before the switch: HelpText and the second parse look up their translations
  // while they build their texts.
  InstallTranslations(core);
  switch (commandLine.Action) {
    case StartAction::ShowHelp: {
      // DataDirPath only puts the path together, so asking for help neither makes nor enters the
      // folder. XDG_DATA_HOME=/data shows /data/brenvik.
      const std::string dataDir = DataDirPath(ProcessEnvironment()("XDG_DATA_HOME"), HomeFolder());
      Print(stdout, HelpText(QString::fromStdString(dataDir)));
      return 0;
    }
    case StartAction::ShowVersion:
      Print(stdout, VersionText() + QLatin1Char('\n'));
      return 0;
    // main keeps Play to itself, so it is a refused command line that goes on to the second parse
    // below.
    case StartAction::Refuse:
    case StartAction::Play:
      break;
  }
  // The error was worded before the translation was there; word it again now that it is.
  Print(stderr, ParseCommandLine(Arguments(argc, argv)).Error);
  // Wrong usage ends with 2, which a script can tell from the 1 that main returns when
  // PrepareToPlay fails.
  return 2;
}

DisplayWords TranslatedDisplayWords() {
  DisplayWords words;
  //: The one line printed when no display opens; %1 names what was tried, as in
  //: "X11: DISPLAY is not set; Wayland: WAYLAND_DISPLAY=wayland-0".
  words.Line =
      QCoreApplication::translate("brenvik::CommandLine", "brenvik: cannot open the display (%1)")
          .toStdString();
  //: Said of an environment variable the game looked for a display in; %1 is its
  //: name (DISPLAY, WAYLAND_DISPLAY), which stays as it is.
  words.NotSet = QCoreApplication::translate("brenvik::CommandLine", "%1 is not set").toStdString();
  //: What was tried, for a platform of Qt's other than X11 and Wayland; %1 is its name, such
  //: as eglfs, which stays as it is.
  words.Platform = QCoreApplication::translate("brenvik::CommandLine", "platform %1").toStdString();
  return words;
}

QString DisplayProblemText(const Environment& environment, const DisplayOptions& options) {
  return QString::fromStdString(DisplayFailure(environment, options, TranslatedDisplayWords()));
}

bool PrepareToPlay(const CommandLine& commandLine) {
  const Environment environment = ProcessEnvironment();
  const DisplayOptions options{commandLine.Platform, commandLine.Display};
  if (DisplayProblem(environment, options)) {
    // Told in the player's language, as --help is: a core application, which needs no display,
    // only for the translation.
    int argc = 1;
    char name[] = "brenvik";
    char* argv[] = {name, nullptr};
    QCoreApplication core(argc, argv);
    InstallTranslations(core);
    Print(stderr, DisplayProblemText(environment, options) + QLatin1Char('\n'));
    return false;
  }
  return true;
}

std::string DisplayFailureLine(const CommandLine& commandLine) {
  // Worded before there is an application to install the translation into: the same words are
  // looked up in the translation itself, the English ones being their sources.
  DisplayWords words;
  QTranslator translator;
  if (LoadGameTranslation(translator, QLocale::system())) {
    for (std::string* word : {&words.Line, &words.NotSet, &words.Platform}) {
      const QString translated = translator.translate("brenvik::CommandLine", word->c_str());
      if (!translated.isEmpty()) {
        *word = translated.toStdString();
      }
    }
  }
  return DisplayFailure(ProcessEnvironment(), {commandLine.Platform, commandLine.Display}, words);
}

}  // namespace brenvik
