// A save file the game could not use, kept beside the save before anything replaces it.
#pragma once

#include <string>

#include "savegame/save_file.h"

namespace brenvik {

// What a kept file's name ends in: "unreadable", "damaged" or "not-a-file".
const char* KeptSuffix(Unusable problem);

struct KeptFile {
  // Where the file is now; empty when it could not be kept.
  std::string Path;
  // The errno of the rename that failed.
  int Error = 0;
};

// Renames path to path.<suffix>, or path.<suffix>.2, .3 and on when that name is taken: never
// over anything that is there, so a file kept at an earlier start stays as it is.
KeptFile KeepUnusableFile(const std::string& path, Unusable problem);

}  // namespace brenvik
