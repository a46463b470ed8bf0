// The words of the lines the save prints on standard error, and the system's reasons in them.
#pragma once

#include <initializer_list>
#include <string>

#include "savegame/durable_write.h"

namespace brenvik {

// Each with %1, %2 where its parts go: English unless the game has them in the player's language.
struct SaveWords {
  // %1 is the save file, %2 the failed step with its reason. Before the temporary file exists
  // nothing was touched; after it, the old file is still there.
  std::string NotSaved = "brenvik: %1: game not saved: %2";
  std::string NotSavedOldKept = "brenvik: %1: game not saved, the old file is kept: %2";
  // The failed steps; %1 is the system's reason.
  std::string CreateTemporary = "cannot create a temporary file: %1";
  std::string SetPermissions = "cannot set permissions: %1";
  std::string Write = "cannot write: %1";
  std::string Flush = "cannot flush to disk: %1";
  std::string Close = "cannot close: %1";
  std::string Replace = "cannot replace: %1";
  // A file start-up could not restore is still in the save's place; %1 is the system's reason.
  std::string MoveAside = "cannot move the file that was not restored out of the way: %1";
};

// words with parts[0] in place of %1, parts[1] of %2 and so on, in one pass, so that a part
// that itself holds "%2" stays as it is.
std::string FillWords(const std::string& words, std::initializer_list<std::string> parts);

// The one line for a save to path that failed at step with errno error.
std::string FailedSaveLine(const SaveWords& words, const std::string& path, WriteStep step,
                           int error);

// The C library's words for errno error in the language the game speaks: English when the game
// speaks English (the player's language has no translation of the game); else, under the
// player's own locale, the library's translation as LANGUAGE and LC_MESSAGES choose it, as every
// other program of the player's says it; and where the process's messages are C's (LANGUAGE alone
// chose the game's language, which the C library then ignores), the library's translation in the
// locale of the game's language if the machine has it, else English. Where LANGUAGE lists first a
// language the library has and the game has not (ja:de), the reason comes in that one beside the
// game's German: only LANGUAGE chooses the library's language then, and the process cannot change
// its environment safely once other threads run.
std::string SystemReason(int error);

// Set once the game knows its language, before any reason is asked for: the language's name as
// a locale's without its code set ("de_DE", "pt_BR"), empty for English.
void SetSystemReasonsLanguage(const std::string& language);

}  // namespace brenvik
