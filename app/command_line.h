// The command line: --help, --version, --data-dir and Qt's own window options, read before the
// application object exists so that the answers need no display.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "app/display_check.h"

namespace brenvik {

enum class StartAction { Play, ShowHelp, ShowVersion, Refuse };

struct CommandLine {
  StartAction Action = StartAction::Play;
  bool DataDir = false;
  // The value of Qt's -platform option, which chooses the platform before QT_QPA_PLATFORM does.
  std::optional<std::string> Platform;
  // The value of Qt's -display option, the X server to use instead of $DISPLAY.
  std::optional<std::string> Display;
  // For Refuse: the one line that says what is wrong and how to get the usage.
  QString Error;
};

// Reads the arguments (the program's name first, as in argv).
CommandLine ParseCommandLine(const QStringList& arguments);

// The usage: the options, the keys one a line, and where the game keeps its save; dataDir is
// where --data-dir puts it, empty when it cannot be told.
QString HelpText(const QString& dataDir);

// "brenvik 1.0.0".
QString VersionText();

// The arguments of argv as Qt reads them.
QStringList Arguments(int argc, char* argv[]);

// Answers a command line that does not start the game: the usage or the version on standard
// output (status 0), or the error on standard error (status 2), in the system's language.
// Returns the exit status.
int AnswerCommandLine(const CommandLine& commandLine, int argc, char* argv[]);

// The line that says no display opens, in the language of the translation installed: the
// platforms tried and the settings they were tried with ("brenvik: cannot open the display
// (X11: DISPLAY is not set)").
QString DisplayProblemText(const Environment& environment, const DisplayOptions& options);

// Before the application is made: checks that a display opens. False, after one line on
// standard error, when the game cannot start. The save's folder is taken after that
// (TakeSaveFolder), once the lines can be in the player's language.
bool PrepareToPlay(const CommandLine& commandLine);

// The line that says the display does not open, for the platforms the command line and the
// environment choose: what the game prints when Qt cannot start the platform after all.
std::string DisplayFailureLine(const CommandLine& commandLine);

}  // namespace brenvik
