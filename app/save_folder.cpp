// Entering the data folder, claiming the save for one game, and moving an older save in, each
// told in one line in the player's language.
#include "app/save_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QString>

#include <cstdio>
#include <string>

#include "app/data_dir.h"
#include "app/display_check.h"
#include "app/terminal_words.h"
#include "savegame/save_file.h"

namespace brenvik {

namespace {

// How long a later start waits for the running game, which may itself be starting.
constexpr int AnswerWaitMs = 5000;

void SayLine(const QString& line) {
  const QByteArray bytes = (line + u'\n').toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
  std::fflush(stderr);
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

QString Reason(int error) {
  return QString::fromLocal8Bit(SystemReason(error));
}

QString WhyNotASave(const OldSaveResult& old) {
  switch (old.Problem) {
    case Unusable::Unreadable:
      return QCoreApplication::translate("brenvik::SaveFolder", "it cannot be read (%1)")
          .arg(Reason(old.Error));
    case Unusable::Damaged:
    case Unusable::TooLarge:
      return QCoreApplication::translate("brenvik::SaveFolder", "it is not a saved game");
    case Unusable::NotAFile:
    case Unusable::None:
      break;
  }
  return QCoreApplication::translate("brenvik::SaveFolder",
                                     "it is not a file, or a link that leads to one");
}

// The one line for the data folder that is not the player's alone; empty when it is.
QString FolderFaultLine(const DataDirResult& entered) {
  const QString folder = Text(entered.Path);
  switch (entered.Fault) {
    case FolderFault::None:
      break;
    case FolderFault::OwnedByAnother:
      //: %1 is the data folder, %2 the number of the user who owns it.
      return QCoreApplication::translate("brenvik::SaveFolder",
                                         "brenvik: the data folder %1 belongs to another user "
                                         "(user %2), who could replace the saved game in it; it "
                                         "is not used")
          .arg(folder)
          .arg(entered.Owner);
    case FolderFault::WritableByOthers:
      //: %1 is the data folder, %2 its permissions in octal, such as 0777. "chmod go-w" is a
      //: command and stays as it is.
      return QCoreApplication::translate("brenvik::SaveFolder",
                                         "brenvik: the data folder %1 can be written by other "
                                         "users (mode %2), who could replace the saved game in "
                                         "it; it is not used (chmod go-w %1 makes it yours alone)")
          .arg(folder, QStringLiteral("%1").arg(entered.Mode, 4, 8, QLatin1Char('0')));
  }
  return {};
}

// The line for the move of an old save; empty when there is nothing to say.
QString OldSaveLine(const OldSaveResult& old, const std::string& home) {
  const QString from = Text(old.From);
  const QString to = Text(old.To);
  switch (old.Outcome) {
    case OldSave::None:
      break;
    case OldSave::Moved:
      return QCoreApplication::translate("brenvik::SaveFolder",
                                         "brenvik: moved the saved game from %1 to %2")
          .arg(from, to);
    case OldSave::Copied:
      return QCoreApplication::translate("brenvik::SaveFolder",
                                         "brenvik: copied the saved game that the link %1 leads "
                                         "to into %2; the link and its file are left as they are")
          .arg(from, to);
    case OldSave::NotASave:
      //: %1 is the old place of the save in the home folder, %2 why it was not moved.
      return QCoreApplication::translate("brenvik::SaveFolder",
                                         "brenvik: %1 is left where it is: %2; the game starts "
                                         "from the data folder")
          .arg(from, WhyNotASave(old));
    case OldSave::LeftAlone:
      return QCoreApplication::translate("brenvik::SaveFolder",
                                         "brenvik: the saved game in %1 is used; the older one in "
                                         "%2 is left alone")
          .arg(to, from);
    case OldSave::Failed:
      return QCoreApplication::translate("brenvik::SaveFolder",
                                         "brenvik: cannot move the saved game %1 to %2: %3; it is "
                                         "still in %4")
          .arg(from, to, Reason(old.Error), Text(home));
  }
  return {};
}

// Another game holds the folder: it is asked to come forward, or the player told why not.
int MeetRunningGame(const SingleInstance& instance) {
  const QString save = QDir::toNativeSeparators(QDir::current().absoluteFilePath(SaveFileName));
  if (instance.AskRunningGame(AnswerWaitMs)) {
    SayLine(QCoreApplication::translate("brenvik::SaveFolder",
                                        "brenvik: the game is already running with %1; its "
                                        "window is brought forward")
                .arg(save));
    return 0;
  }
  //: %1 is the save file's full path.
  const QString text =
      QCoreApplication::translate("brenvik::SaveFolder",
                                  "Brenvik is already running with the saved game %1, but it "
                                  "does not answer. Close that game, or end it, before you start "
                                  "another one with this saved game.")
          .arg(save);
  SayLine(QStringLiteral("brenvik: ") + text);
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Brenvik"), text, QMessageBox::Ok);
  box.exec();
  return 1;
}

}  // namespace

std::optional<int> TakeSaveFolder(const CommandLine& commandLine,
                                  std::unique_ptr<SingleInstance>& instance) {
  std::string folder;
  const std::string home = HomeFolder();
  if (commandLine.DataDir) {
    const DataDirResult entered = EnterDataDir(ProcessEnvironment()("XDG_DATA_HOME"), home,
                                               SystemDataDirCalls(), TranslatedDataDirWords());
    if (entered.Fault != FolderFault::None) {
      SayLine(FolderFaultLine(entered));
      return 1;
    }
    if (!entered.Error.empty()) {
      SayLine(Text(entered.Error));
      return 1;
    }
    folder = entered.Path;
  }
  // Taken before anything reads the save or moves one in, so a second start touches nothing.
  instance = std::make_unique<SingleInstance>();
  if (!instance->First()) {
    return MeetRunningGame(*instance);
  }
  if (commandLine.DataDir) {
    const OldSaveResult old = MoveOldSave(home, folder);
    if (const QString line = OldSaveLine(old, home); !line.isEmpty()) {
      SayLine(line);
    }
    if (old.Outcome == OldSave::Failed) {
      return 1;
    }
  }
  return std::nullopt;
}

}  // namespace brenvik
