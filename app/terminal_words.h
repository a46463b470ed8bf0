// The words of the lines that the save and the data folder print, in the player's language.
#pragma once

#include "app/data_dir.h"
#include "savegame/save_words.h"

namespace brenvik {

// Worded once the translation is installed; the save's words stay with its keeper, so that a
// save at the process's exit, when no translation may be asked for any more, says them too.
SaveWords TranslatedSaveWords();
DataDirWords TranslatedDataDirWords();

}  // namespace brenvik
