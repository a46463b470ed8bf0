// A save file the game could not use, kept beside the save before anything replaces it.
#pragma once

#include <functional>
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

// The calls that move a file aside, each 0 or -1 with errno, where a test stands in for a file
// system that has neither RENAME_NOREPLACE nor hard links: renameat2(2) with RENAME_NOREPLACE,
// link(2), unlink(2), lstat(2) as "is there anything by that name" (0 when there is), and
// rename(2).
struct KeepCalls {
  std::function<int(const char* from, const char* to)> RenameNoReplace;
  std::function<int(const char* from, const char* to)> Link;
  std::function<int(const char* path)> Unlink;
  std::function<int(const char* path)> Look;
  std::function<int(const char* from, const char* to)> Rename;
};

KeepCalls SystemKeepCalls();

// Renames path to path.<suffix>, or path.<suffix>.2, .3 and on when that name is taken, with no
// last number: never over anything that is there, so a file kept at an earlier start stays as
// it is. Any failure other than a name that is taken ends the search with its errno.
KeptFile KeepUnusableFile(const std::string& path, Unusable problem,
                          const KeepCalls& calls = SystemKeepCalls());

}  // namespace brenvik
