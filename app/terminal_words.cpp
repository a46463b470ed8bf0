// The save's and the data folder's lines in the player's language.
#include "app/terminal_words.h"

#include <QCoreApplication>

namespace brenvik {

namespace {

// The text in UTF-8, as QString::toStdString() gives it; made here, the string's memory is asked
// for by the game's own code, not through the C++ library's pages, which no other part of a
// start touches.
std::string Utf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

SaveWords TranslatedSaveWords() {
  SaveWords words;
  //: A line on standard error when the game could not be saved and nothing was written; %1 is
  //: the save file, %2 the step that failed with its reason ("cannot create a temporary file:
  //: Permission denied").
  words.NotSaved =
      Utf8(QCoreApplication::translate("brenvik::SaveWords", "brenvik: %1: game not saved: %2"));
  //: The same line when the write failed halfway: the save file from before is still whole.
  words.NotSavedOldKept =
      Utf8(QCoreApplication::translate("brenvik::SaveWords",
                                       "brenvik: %1: game not saved, the old file is "
                                       "kept: %2"));
  //: The steps of a save that can fail; %1 is the system's reason, such as "Permission denied".
  words.CreateTemporary =
      Utf8(QCoreApplication::translate("brenvik::SaveWords", "cannot create a temporary file: %1"));
  words.SetPermissions =
      Utf8(QCoreApplication::translate("brenvik::SaveWords", "cannot set permissions: %1"));
  words.Write = Utf8(QCoreApplication::translate("brenvik::SaveWords", "cannot write: %1"));
  words.Flush = Utf8(QCoreApplication::translate("brenvik::SaveWords", "cannot flush to disk: %1"));
  words.Close = Utf8(QCoreApplication::translate("brenvik::SaveWords", "cannot close: %1"));
  words.Replace = Utf8(QCoreApplication::translate("brenvik::SaveWords", "cannot replace: %1"));
  //: A save file that start-up could not restore is still in the saved game's place, so
  //: nothing is written over it; %1 is the system's reason.
  words.MoveAside =
      Utf8(QCoreApplication::translate("brenvik::SaveWords",
                                       "cannot move the file that was not restored out of "
                                       "the way: %1"));
  return words;
}

DataDirWords TranslatedDataDirWords() {
  DataDirWords words;
  //: XDG_DATA_HOME and HOME are environment variables and stay as they are.
  words.NoFolder = Utf8(QCoreApplication::translate("brenvik::SaveFolder",
                                                    "brenvik: cannot find the data folder: neither "
                                                    "XDG_DATA_HOME nor HOME is an absolute path"));
  //: %1 is the data folder, %2 the system's reason, such as "Permission denied".
  words.CannotMake = Utf8(QCoreApplication::translate(
      "brenvik::SaveFolder", "brenvik: cannot make the data folder %1: %2"));
  words.CannotEnter = Utf8(QCoreApplication::translate(
      "brenvik::SaveFolder", "brenvik: cannot enter the data folder %1: %2"));
  return words;
}

}  // namespace brenvik
