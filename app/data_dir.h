// The game's own data folder for a start from the menu: $XDG_DATA_HOME/brenvik, entered before
// anything else, with a save left in the home folder by an older start moved into it once.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace brenvik {

// The calls that touch the disk where a test must stand in for the system: a rename across
// file systems (EXDEV) and a folder the player may not create.
struct DataDirCalls {
  std::function<int(const char* from, const char* to)> Rename;
  std::function<int(const char* path, unsigned mode)> MakeDirectory;
};

// The system's rename(2) and mkdir(2).
DataDirCalls SystemDataDirCalls();

// The folder for xdgDataHome and home: $XDG_DATA_HOME/brenvik, or ~/.local/share/brenvik when
// XDG_DATA_HOME is unset, empty or relative (as the XDG base directory rules say to ignore it).
// Empty when neither gives an absolute path.
std::string DataDirPath(const std::optional<std::string>& xdgDataHome, const std::string& home);

struct DataDirResult {
  // Empty when the folder is now the working directory; otherwise the one line to show.
  std::string Error;
  // The line that says a save was moved over; empty when nothing was moved.
  std::string Notice;
  std::string Path;
};

// Creates the data folder (mode 0700, parents as needed) if it is missing, makes it the working
// directory, and moves home/Brenvik.dat into it when it holds no Brenvik.dat yet: a rename, or
// across file systems a copy that is on the disk, folder entry included, before the old file
// goes. On any failure the old save stays where it was.
DataDirResult EnterDataDir(const std::optional<std::string>& xdgDataHome, const std::string& home,
                           const DataDirCalls& calls = SystemDataDirCalls());

// The home folder: $HOME, or the password database's entry when HOME is unset or empty.
std::string HomeFolder();

}  // namespace brenvik
