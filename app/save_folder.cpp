// Entering the data folder, claiming the save for one game, and moving an older save in, each
// told in one line in the player's language.
#include "app/save_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QString>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/data_dir.h"
#include "app/display_check.h"
#include "app/terminal_words.h"
#include "platform/activation.h"
#include "savegame/save_file.h"

namespace brenvik {

namespace {

// Paths reach the terminal as the bytes they are, which need not be UTF-8 nor the locale's
// text: a translated line holds a mark for each, \x01, its index, \x01, that the bytes replace
// once the line is in the locale's encoding.
QString RawMark(int index) {
  return QStringLiteral("\x01%1\x01").arg(index);
}

void SayLine(const QString& line, const std::vector<std::string>& raw = {}) {
  const QByteArray text = line.toLocal8Bit();
  std::string bytes;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '\x01' && i + 2 < text.size() && text[i + 2] == '\x01' && text[i + 1] >= '0' &&
        static_cast<std::size_t>(text[i + 1] - '0') < raw.size()) {
      bytes += raw[static_cast<std::size_t>(text[i + 1] - '0')];
      i += 2;
    } else {
      bytes += text[i];
    }
  }
  bytes += '\n';
  std::fwrite(bytes.data(), 1, bytes.size(), stderr);
  std::fflush(stderr);
}

// A line made of bytes alone (the data folder's own messages, which carry raw paths).
void SayBytes(const std::string& line) {
  SayLine(RawMark(0), {line});
}

// The folder as a shell word: in single quotes, a quote in it written '\'', every other byte as
// it is, so that a command the line suggests can be pasted as it stands.
std::string ShellQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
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

// The one line for the data folder that is not the player's alone; empty when it is. The folder
// is RawMark(0).
QString FolderFaultLine(const DataDirResult& entered) {
  const QString folder = RawMark(0);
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

// The line for the move of an old save; empty when there is nothing to say. The old place is
// RawMark(0), the new one RawMark(1), the home folder RawMark(2).
QString OldSaveLine(const OldSaveResult& old) {
  const QString from = RawMark(0);
  const QString to = RawMark(1);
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
          .arg(from, to, Reason(old.Error), RawMark(2));
  }
  return {};
}

// The line for a game that cannot keep a second one off its save; the folder is RawMark(0).
QString UnguardedLine(const RuntimeFolder& runtime) {
  QString why;
  switch (runtime.Problem) {
    case RuntimeProblem::None:
      return {};
    case RuntimeProblem::UnsafeBase:
      //: %1 is a folder such as /tmp.
      why =
          QCoreApplication::translate("brenvik::SaveFolder", "other users may rename what is in %1")
              .arg(RawMark(0));
      break;
    case RuntimeProblem::CannotMake:
    case RuntimeProblem::NoLock:
      //: %1 is a folder, %2 the system's reason.
      why = QCoreApplication::translate("brenvik::SaveFolder", "%1 cannot be used (%2)")
                .arg(RawMark(0), Reason(runtime.Error));
      break;
    case RuntimeProblem::NotAFolder:
      why = QCoreApplication::translate("brenvik::SaveFolder", "%1 is not a folder, or is a link")
                .arg(RawMark(0));
      break;
    case RuntimeProblem::OwnedByAnother:
      //: %1 is a folder, %2 the number of the user who made it.
      why =
          QCoreApplication::translate("brenvik::SaveFolder", "%1 belongs to another user (user %2)")
              .arg(RawMark(0))
              .arg(runtime.Owner);
      break;
  }
  //: %1 says why, such as "/tmp/brenvik-1000 belongs to another user (user 1001)".
  return QCoreApplication::translate("brenvik::SaveFolder",
                                     "brenvik: %1; this game cannot tell whether another one "
                                     "runs with the same saved game")
      .arg(why);
}

// Another game holds the folder: it is asked to come forward, or the player told why not.
// Nothing when it ended meanwhile and this start is the game now.
std::optional<int> MeetRunningGame(SingleInstance& instance, const LaunchToken& token) {
  const std::string save = QDir::current().absoluteFilePath(SaveFileName).toStdString();
  switch (instance.AskRunningGame(token)) {
    case SingleInstance::Meeting::BecameFirst:
      return std::nullopt;
    case SingleInstance::Meeting::Forwarded:
      // This start shows no window, which is where the toolkit would end its launch: the
      // running game has used the startup id, and the desktop can stop showing it as busy.
      CompleteStartup(token.StartupId);
      if (token.Empty()) {
        //: %1 is the save file's full path. XDG_ACTIVATION_TOKEN and DESKTOP_STARTUP_ID are
        //: names of environment variables and stay as they are.
        SayLine(QCoreApplication::translate(
                    "brenvik::SaveFolder",
                    "brenvik: the game is already running with %1; it was asked to bring its "
                    "window forward, but this start has no launch token (XDG_ACTIVATION_TOKEN or "
                    "DESKTOP_STARTUP_ID), so the desktop may only mark the window as wanting "
                    "attention")
                    .arg(RawMark(0)),
                {save});
      } else {
        //: %1 is the save file's full path.
        SayLine(QCoreApplication::translate("brenvik::SaveFolder",
                                            "brenvik: the game is already running with %1; it "
                                            "was asked to bring its window forward")
                    .arg(RawMark(0)),
                {save});
      }
      return 0;
    case SingleInstance::Meeting::NoAnswer:
      break;
  }
  //: %1 is the save file's full path.
  const QString text =
      QCoreApplication::translate("brenvik::SaveFolder",
                                  "Brenvik is already running with the saved game %1, but it "
                                  "does not answer. Close that game, or end it, before you start "
                                  "another one with this saved game.");
  SayLine(QStringLiteral("brenvik: ") + text.arg(RawMark(0)), {save});
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Brenvik"),
                  text.arg(QString::fromLocal8Bit(save.c_str())), QMessageBox::Ok);
  box.exec();
  return 1;
}

}  // namespace

std::optional<int> TakeSaveFolder(const CommandLine& commandLine, const LaunchToken& token,
                                  std::unique_ptr<SingleInstance>& instance) {
  std::string folder;
  const std::string home = HomeFolder();
  if (commandLine.DataDir) {
    const DataDirResult entered = EnterDataDir(ProcessEnvironment()("XDG_DATA_HOME"), home,
                                               SystemDataDirCalls(), TranslatedDataDirWords());
    if (entered.Fault != FolderFault::None) {
      SayLine(FolderFaultLine(entered), {ShellQuoted(entered.Path)});
      return 1;
    }
    if (!entered.Error.empty()) {
      SayBytes(entered.Error);
      return 1;
    }
    folder = entered.Path;
  }
  // Taken before anything reads the save or moves one in, so a second start touches nothing.
  instance = std::make_unique<SingleInstance>();
  if (const QString line = UnguardedLine(instance->Runtime()); !line.isEmpty()) {
    SayLine(line, {instance->Runtime().Path});
  }
  if (!instance->First()) {
    if (const std::optional<int> status = MeetRunningGame(*instance, token)) {
      return status;
    }
  }
  if (commandLine.DataDir) {
    const OldSaveResult old = MoveOldSave(home, folder);
    if (const QString line = OldSaveLine(old); !line.isEmpty()) {
      SayLine(line, {old.From, old.To, home});
    }
    if (old.Outcome == OldSave::Failed) {
      return 1;
    }
  }
  return std::nullopt;
}

}  // namespace brenvik
