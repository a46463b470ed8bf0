// The save's and the data folder's lines in the player's language.
#include "app/terminal_words.h"

#include <QCoreApplication>

namespace brenvik {

SaveWords TranslatedSaveWords() {
  SaveWords words;
  //: A line on standard error when the game could not be saved and nothing was written; %1 is
  //: the save file, %2 the step that failed with its reason ("cannot create a temporary file:
  //: Permission denied").
  words.NotSaved =
      QCoreApplication::translate("brenvik::SaveWords", "brenvik: %1: game not saved: %2")
          .toStdString();
  //: The same line when the write failed halfway: the save file from before is still whole.
  words.NotSavedOldKept =
      QCoreApplication::translate("brenvik::SaveWords",
                                  "brenvik: %1: game not saved, the old file is "
                                  "kept: %2")
          .toStdString();
  //: The steps of a save that can fail; %1 is the system's reason, such as "Permission denied".
  words.CreateTemporary =
      QCoreApplication::translate("brenvik::SaveWords", "cannot create a temporary file: %1")
          .toStdString();
  words.SetPermissions =
      QCoreApplication::translate("brenvik::SaveWords", "cannot set permissions: %1").toStdString();
  words.Write = QCoreApplication::translate("brenvik::SaveWords", "cannot write: %1").toStdString();
  words.Flush =
      QCoreApplication::translate("brenvik::SaveWords", "cannot flush to disk: %1").toStdString();
  words.Close = QCoreApplication::translate("brenvik::SaveWords", "cannot close: %1").toStdString();
  words.Replace =
      QCoreApplication::translate("brenvik::SaveWords", "cannot replace: %1").toStdString();
  //: A save file that start-up could not restore is still in the saved game's place, so
  //: nothing is written over it; %1 is the system's reason.
  words.MoveAside = QCoreApplication::translate("brenvik::SaveWords",
                                                "cannot move the file that was not restored out of "
                                                "the way: %1")
                        .toStdString();
  return words;
}

DataDirWords TranslatedDataDirWords() {
  DataDirWords words;
  //: XDG_DATA_HOME and HOME are environment variables and stay as they are.
  words.NoFolder = QCoreApplication::translate("brenvik::SaveFolder",
                                               "brenvik: cannot find the data folder: neither "
                                               "XDG_DATA_HOME nor HOME is an absolute path")
                       .toStdString();
  //: %1 is the data folder, %2 the system's reason, such as "Permission denied".
  words.CannotMake = QCoreApplication::translate("brenvik::SaveFolder",
                                                 "brenvik: cannot make the data folder %1: %2")
                         .toStdString();
  words.CannotEnter = QCoreApplication::translate("brenvik::SaveFolder",
                                                  "brenvik: cannot enter the data folder %1: %2")
                          .toStdString();
  return words;
}

}  // namespace brenvik
