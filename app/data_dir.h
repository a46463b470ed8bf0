// The game's own data folder for a start from the menu: $XDG_DATA_HOME/brenvik, checked to be
// the player's and entered before anything else, with a save left in the home folder by an
// older start moved into it once.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include "savegame/durable_write.h"
#include "savegame/save_file.h"

namespace brenvik {

// The calls that touch the disk where a test must stand in for the system or watch their order:
// a rename across file systems (EXDEV), a folder the player may not create, and the flush of a
// copy to the disk.
struct DataDirCalls {
  // The rename of the move, and the durable write's rename and flushes when it copies instead.
  DurableWriteCalls Disk;
  std::function<int(const char* path, unsigned mode)> MakeDirectory;
};

// The system's rename(2), fsync(2) and mkdir(2).
DataDirCalls SystemDataDirCalls();

// The folder for xdgDataHome and home: $XDG_DATA_HOME/brenvik, or ~/.local/share/brenvik when
// XDG_DATA_HOME is unset, empty or relative (as the XDG base directory rules say to ignore it).
// Empty when neither gives an absolute path.
std::string DataDirPath(const std::optional<std::string>& xdgDataHome, const std::string& home);

// What makes an existing data folder unfit to hold the player's save, as ssh judges its own.
enum class FolderFault { None, OwnedByAnother, WritableByOthers };

struct DataDirResult {
  // Empty when the folder is now the working directory, or when Fault says why it is not;
  // otherwise the one line to show.
  std::string Error;
  FolderFault Fault = FolderFault::None;
  // The folder's owner and permission bits, for a folder with a fault.
  uid_t Owner = 0;
  unsigned Mode = 0;
  std::string Path;
};

// The words of the lines for a data folder that cannot be used, each with %1, %2 where its parts
// go: English unless the caller has them in the player's language.
struct DataDirWords {
  std::string NoFolder =
      "brenvik: cannot find the data folder: neither XDG_DATA_HOME nor HOME is an absolute path";
  // %1 is the folder, %2 the system's reason.
  std::string CannotMake = "brenvik: cannot make the data folder %1: %2";
  std::string CannotEnter = "brenvik: cannot enter the data folder %1: %2";
};

// Creates the data folder (mode 0700, parents as needed) if it is missing, checks that it is
// the player's alone (owned by this user, writable by nobody else), and makes it the working
// directory. A folder with a fault is not entered.
DataDirResult EnterDataDir(const std::optional<std::string>& xdgDataHome, const std::string& home,
                           const DataDirCalls& calls = SystemDataDirCalls(),
                           const DataDirWords& words = {});

enum class OldSave {
  // No Brenvik.dat in the home folder.
  None,
  // Renamed, or across file systems copied and then removed.
  Moved,
  // A symbolic link to a save: its content copied, the link and the file it leads to left.
  Copied,
  // It is not a saved game (Problem says why) and stays where it is.
  NotASave,
  // Both folders hold a save: the data folder's is used, the home folder's left alone.
  LeftAlone,
  // The move failed (Error says why); the old save stays where it was.
  Failed,
};

struct OldSaveResult {
  OldSave Outcome = OldSave::None;
  Unusable Problem = Unusable::None;
  int Error = 0;
  // home/Brenvik.dat and folder/Brenvik.dat.
  std::string From;
  std::string To;
};

// Moves home/Brenvik.dat into folder when it reads as a saved game and folder holds no
// Brenvik.dat: a rename, or across file systems (or for a link) a copy (mode 0600) that is on
// the disk, folder entry included, before the old file goes. Anything else stays where it is.
OldSaveResult MoveOldSave(const std::string& home, const std::string& folder,
                          const DataDirCalls& calls = SystemDataDirCalls());

// The home folder: $HOME, or the password database's entry when HOME is unset, empty or
// relative. Empty when neither is an absolute path.
std::string HomeFolder();

}  // namespace brenvik
