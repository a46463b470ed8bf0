// Making and entering the data folder, and moving an older save into it.
#include "app/data_dir.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "savegame/save_file.h"

namespace brenvik {

namespace {

constexpr unsigned FolderMode = 0700;

bool IsAbsolute(std::string_view path) {
  return !path.empty() && path.front() == '/';
}

std::string Reason(int error) {
  return std::strerror(error);
}

std::string Join(const std::string& folder, std::string_view name) {
  std::string path = folder;
  if (path.empty() || path.back() != '/') {
    path += '/';
  }
  path += name;
  return path;
}

// mkdir -p with mode 0700 for every folder it makes; an entry in the way that is not a folder
// fails with ENOTDIR.
int MakeFolders(const std::string& path, const DataDirCalls& calls) {
  struct stat info {};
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
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

// Writes all of data to fd; false with errno set on failure.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Copies from to a new file beside to, syncs it, renames it into place and syncs the folder, so
// that to is whole on the disk before anyone removes from. Returns 0 or the errno.
int CopySynced(const std::string& from, const std::string& to, const std::string& folder) {
  const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    return errno;
  }
  const std::string partial = to + ".moving";
  const int out = open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (out < 0) {
    const int error = errno;
    close(in);
    return error;
  }
  int error = 0;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t got = read(in, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      error = errno;
      break;
    }
    if (got == 0) {
      break;
    }
    if (!WriteAll(out, buffer.data(), static_cast<std::size_t>(got))) {
      error = errno;
      break;
    }
  }
  close(in);
  if (error == 0 && fsync(out) != 0) {
    error = errno;
  }
  if (close(out) != 0 && error == 0) {
    error = errno;
  }
  if (error == 0 && rename(partial.c_str(), to.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    unlink(partial.c_str());
    return error;
  }
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) {
    return errno;
  }
  if (fsync(dir) != 0) {
    error = errno;
  }
  close(dir);
  return error;
}

}  // namespace

DataDirCalls SystemDataDirCalls() {
  return {[](const char* from, const char* to) { return std::rename(from, to); },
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
                           const DataDirCalls& calls) {
  DataDirResult result;
  result.Path = DataDirPath(xdgDataHome, home);
  if (result.Path.empty()) {
    result.Error =
        "brenvik: cannot find the data folder: neither XDG_DATA_HOME nor HOME is an absolute path";
    return result;
  }
  if (const int error = MakeFolders(result.Path, calls); error != 0) {
    result.Error = "brenvik: cannot make the data folder " + result.Path + ": " + Reason(error);
    return result;
  }
  const std::string saved = Join(result.Path, SaveFileName);
  const std::string old = IsAbsolute(home) ? Join(home, SaveFileName) : std::string();
  int error = 0;
  bool moved = false;
  if (old.empty() || Exists(saved) || !Exists(old)) {
    // Nothing to move.
  } else if (calls.Rename(old.c_str(), saved.c_str()) == 0) {
    moved = true;
  } else {
    error = errno;
    if (error == EXDEV) {
      error = CopySynced(old, saved, result.Path);
      moved = error == 0;
      if (moved) {
        // Should the old file stay, both copies are whole, and the next start takes the data
        // folder's and leaves the other alone.
        unlink(old.c_str());
      }
    }
  }
  if (error != 0) {
    result.Error = "brenvik: cannot move the saved game " + old + " to " + saved + ": " +
                   Reason(error) + "; it is still in " + home;
    return result;
  }
  if (chdir(result.Path.c_str()) != 0) {
    result.Error = "brenvik: cannot enter the data folder " + result.Path + ": " + Reason(errno);
    return result;
  }
  if (moved) {
    result.Notice = "brenvik: moved the saved game from " + old + " to " + saved;
  }
  return result;
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return home;
  }
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return {};
}

}  // namespace brenvik
