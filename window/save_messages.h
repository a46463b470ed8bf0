// What the window tells the player about the save file: a save that failed at the close, asked
// about in a dialog, and a file that start-up could not use, in its start-up line.
#pragma once

#include <QString>

#include <functional>

#include "savegame/kept_file.h"
#include "savegame/save_file.h"

class QMessageBox;
class QWidget;

namespace brenvik {

enum class FailedSaveAnswer { TryAgain, CloseWithoutSaving, GoOnPlaying };

// Asks over window what to do now that the game could not be written to file (a path, shown
// whole) for error (an errno): try again (Enter), close without saving, or go on playing (Esc,
// and the dialog's own close button). The dialog is modal to window and goes once answered;
// answered is called once, after it is gone from the screen.
QMessageBox* AskAfterFailedSave(QWidget& window, const QString& file, int error,
                                std::function<void(FailedSaveAnswer)> answered);

// The start-up line for a save file that was there but not restored, and where it was kept.
QString UnusableFileLine(const QString& file, const RestoreResult& restored, const KeptFile& kept);

}  // namespace brenvik
