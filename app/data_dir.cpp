// Making, checking and entering the data folder, and moving an older save into it.
#include "app/data_dir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/folder_path.h"
#include "savegame/durable_write.h"
#include "savegame/save_file.h"
#include "savegame/save_words.h"

namespace brenvik {

namespace {

constexpr unsigned FolderMode = 0700;

// mkdir -p with mode 0700 for every folder it makes; an entry in the way that is not a folder
// fails with ENOTDIR.
int MakeFolders(const std::string& path, const DataDirCalls& calls) {
  struct stat info = {};
  if (stat(path.c_str(), &info) == 0) {
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
  }
  if (errno != ENOENT) {
    return errno;
  }
  const std::size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0) {
    if (const int error = MakeFolders(path.substr(0, slash), calls); error != 0) {
      return error;
    }
  }
  if (calls.MakeDirectory(path.c_str(), FolderMode) != 0) {
    // Another start of the game may have made it in between.
    if (errno == EEXIST && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
      return 0;
    }
    return errno;
  }
  // mkdir takes the umask off; the folder is the player's alone whatever the umask says.
  if (chmod(path.c_str(), FolderMode) != 0) {
    return errno;
  }
  return 0;
}

bool Exists(const std::string& path) {
  struct stat info = {};
  return lstat(path.c_str(), &info) == 0;
}

// Writes the old save's bytes beside to, flushes them to the disk, renames them into place and
// flushes the folder, so that to is whole on the disk before anyone removes the old file. The
// copy is the player's alone (0600). Returns 0 or the errno.
int CopySynced(std::string_view bytes, const std::string& to, const DataDirCalls& calls) {
  DurableWrite how;
  how.FirstFileMode = 0600;
  how.TemporarySuffix = ".moving";
  how.Calls = calls.Disk;
  return WriteFileDurably(to, bytes, how).Error;
}

}  // namespace

DataDirCalls SystemDataDirCalls() {
  return {SystemDurableWriteCalls(),
          [](const char* path, unsigned mode) { return mkdir(path, static_cast<mode_t>(mode)); }};
}

std::string DataDirPath(const std::optional<std::string>& xdgDataHome, const std::string& home) {
  if (xdgDataHome && IsAbsolute(*xdgDataHome)) {
    return Join(*xdgDataHome, "brenvik");
  }
  if (!IsAbsolute(home)) {
    return {};
  }
  return Join(home, ".local/share/brenvik");
}

DataDirResult EnterDataDir(const std::optional<std::string>& xdgDataHome, const std::string& home,
                           const DataDirCalls& calls, const DataDirWords& words) {
  DataDirResult result;
  result.Path = DataDirPath(xdgDataHome, home);
  if (result.Path.empty()) {
    result.Error = words.NoFolder;
    return result;
  }
  if (const int error = MakeFolders(result.Path, calls); error != 0) {
    result.Error = FillWords(words.CannotMake, {result.Path, SystemReason(error)});
    return result;
  }
  // Whoever else may write in the folder may replace the save in it.
  struct stat info = {};
  if (stat(result.Path.c_str(), &info) != 0) {
    const int error = errno;
    result.Error = FillWords(words.CannotEnter, {result.Path, SystemReason(error)});
    return result;
  }
  result.Owner = info.st_uid;
  result.Mode = info.st_mode & 07777;
  if (info.st_uid != geteuid()) {
    result.Fault = FolderFault::OwnedByAnother;
    return result;
  }
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    result.Fault = FolderFault::WritableByOthers;
    return result;
  }
  if (chdir(result.Path.c_str()) != 0) {
    const int error = errno;
    result.Error = FillWords(words.CannotEnter, {result.Path, SystemReason(error)});
    return result;
  }
  return result;
}

OldSaveResult MoveOldSave(const std::string& home, const std::string& folder,
                          const DataDirCalls& calls) {
  OldSaveResult result;
  if (!IsAbsolute(home)) {
    return result;
  }
  result.From = Join(home, SaveFileName);
  result.To = Join(folder, SaveFileName);
  struct stat old = {};
  if (lstat(result.From.c_str(), &old) != 0) {
    return result;
  }
  // Only a saved game moves, and a link to one only by its content.
  PuzzleState scratch;
  std::string bytes;
  const RestoreResult check = ReadSavedGame(scratch, result.From, &bytes);
  if (Exists(result.To)) {
    result.Outcome = check.Restored ? OldSave::LeftAlone : OldSave::None;
    return result;
  }
  if (!check.Restored) {
    result.Outcome = OldSave::NotASave;
    result.Problem = check.Problem;
    result.Error = check.Error;
    return result;
  }
  if (S_ISLNK(old.st_mode)) {
    result.Error = CopySynced(bytes, result.To, calls);
    result.Outcome = result.Error == 0 ? OldSave::Copied : OldSave::Failed;
    return result;
  }
  if (calls.Disk.Rename(result.From.c_str(), result.To.c_str()) == 0) {
    result.Outcome = OldSave::Moved;
    return result;
  }
  result.Error = errno;
  if (result.Error == EXDEV) {
    result.Error = CopySynced(bytes, result.To, calls);
    if (result.Error == 0) {
      // Should the old file stay, both copies are whole, and the next start takes the data
      // folder's and leaves the other alone.
      unlink(result.From.c_str());
      result.Outcome = OldSave::Moved;
      return result;
    }
  }
  result.Outcome = OldSave::Failed;
  return result;
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && IsAbsolute(home)) {
    return home;
  }
  // A relative HOME would name a folder below wherever the game was started.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
         buffer.size() < (1u << 20)) {
    buffer.resize(buffer.size() * 2);
  }
  if (found != nullptr && found->pw_dir != nullptr && IsAbsolute(found->pw_dir)) {
    return found->pw_dir;
  }
  return {};
}

}  // namespace brenvik
