// Writing the save file so the previous game survives any failure, and reading it warily.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "savegame/save_file.h"

namespace brenvik {

namespace {

void Complain(const std::string& path, const std::string& what) {
  const std::string line = "brenvik: " + path + ": " + what + "\n";
  std::fputs(line.c_str(), stderr);
}

std::string SystemError(const char* step) {
  return std::string(step) + ": " + std::strerror(errno);
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A replaced file's permissions, which the new file keeps; none for a first file.
std::optional<mode_t> ModeToKeep(const std::string& path) {
  struct stat old {};
  if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    return old.st_mode & 0777;
  }
  return std::nullopt;
}

// Where the kernel has no random bytes to give, the clock and the process make the name; a
// name that is taken anyway is only tried again.
std::uint64_t RandomBits(int attempt) {
  std::uint64_t bits = 0;
  if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bits)) {
    return bits;
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(getpid()) << 32)) +
         static_cast<std::uint64_t>(attempt) * 0x9E3779B97F4A7C15u;
}

// Creates path plus a dot and six random letters or digits, a name no other file has. The file
// is made with the mode asked for, so the kernel takes the umask off a first file's 0666 as for
// any file the user makes; the mask is never read or set here, as it is shared by every thread
// and setting it, even for an instant, would change the files the others make meanwhile.
int CreateTemporary(const std::string& path, mode_t mode, std::string& temporary) {
  static constexpr char Letters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  constexpr std::uint64_t LetterCount = sizeof Letters - 1;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::uint64_t bits = RandomBits(attempt);
    temporary = path + ".";
    for (int i = 0; i < 6; ++i) {
      temporary += Letters[bits % LetterCount];
      bits /= LetterCount;
    }
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  return -1;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      if (written == 0) {
        errno = ENOSPC;
      }
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// Makes the rename itself durable. A failure here loses nothing: the rename has happened.
void SyncDirectory(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

}  // namespace

bool SaveGame(const PuzzleState& state, std::int16_t hiddenLevelIndex, const std::string& path,
              int* error) {
  int ignored = 0;
  int& failure = error != nullptr ? *error : ignored;
  const std::string bytes = FormatSaveFile(state, hiddenLevelIndex);
  // The temporary file sits next to the target, so the rename never crosses a file system.
  const std::optional<mode_t> keep = ModeToKeep(path);
  std::string temporary;
  const int fd = CreateTemporary(path, keep.value_or(0666), temporary);
  if (fd < 0) {
    failure = errno;
    Complain(path, "game not saved: " + SystemError("cannot create a temporary file"));
    return false;
  }
  const auto fail = [&](const char* step) {
    failure = errno;
    Complain(path, "game not saved, the old file is kept: " + SystemError(step));
    unlink(temporary.c_str());
    return false;
  };
  // The kernel took the umask off the kept mode too; it is given back whole.
  if (keep && fchmod(fd, *keep) != 0) {
    const int error = errno;
    close(fd);
    errno = error;
    return fail("cannot set permissions");
  }
  if (!WriteAll(fd, bytes)) {
    const int error = errno;
    close(fd);
    errno = error;
    return fail("cannot write");
  }
  if (fsync(fd) != 0) {
    const int error = errno;
    close(fd);
    errno = error;
    return fail("cannot flush to disk");
  }
  if (close(fd) != 0) {
    return fail("cannot close");
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    return fail("cannot replace");
  }
  SyncDirectory(DirectoryOf(path));
  return true;
}

RestoreResult ReadSavedGame(PuzzleState& state, const std::string& path) {
  const auto unusable = [](Unusable problem, int error = 0) {
    RestoreResult result;
    result.Problem = problem;
    result.Error = error;
    return result;
  };
  // Look before opening: a FIFO or a device of that name must not be opened at all.
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    const int error = errno;
    if (error == ENOENT) {
      // A symbolic link whose target is gone is there all the same.
      struct stat link {};
      return lstat(path.c_str(), &link) == 0 ? unusable(Unusable::NotAFile) : RestoreResult{};
    }
    return error == ENOTDIR ? RestoreResult{} : unusable(Unusable::Unreadable, error);
  }
  if (!S_ISREG(info.st_mode)) {
    return unusable(Unusable::NotAFile);
  }
  // O_NONBLOCK in case something else was put in its place since the look above.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return unusable(Unusable::Unreadable, errno);
  }
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return unusable(Unusable::NotAFile);
  }
  // One byte more than a file may hold tells an oversized file from one that just fits.
  std::string bytes(MaxSaveFileBytes + 1, '\0');
  std::size_t size = 0;
  while (size < bytes.size()) {
    const ssize_t got = read(fd, bytes.data() + size, bytes.size() - size);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      const int error = errno;
      close(fd);
      return unusable(Unusable::Unreadable, error);
    }
    if (got == 0) {
      break;
    }
    size += static_cast<std::size_t>(got);
  }
  close(fd);
  if (size > MaxSaveFileBytes) {
    return unusable(Unusable::TooLarge);
  }
  bytes.resize(size);
  const RestoreResult result = ParseSaveFile(bytes, state);
  return result.Restored ? result : unusable(Unusable::Damaged);
}

std::string UnusableReason(const RestoreResult& result) {
  switch (result.Problem) {
    case Unusable::None:
      break;
    case Unusable::Unreadable:
      return std::string("cannot read: ") + std::strerror(result.Error);
    case Unusable::Damaged:
      return "the file is damaged";
    case Unusable::TooLarge:
      return "the file is too large to be a saved game";
    case Unusable::NotAFile:
      return "not a regular file";
  }
  return {};
}

RestoreResult RestoreGame(PuzzleState& state, const std::string& path) {
  const RestoreResult result = ReadSavedGame(state, path);
  if (result.Problem != Unusable::None) {
    Complain(path, "no game restored: " + UnusableReason(result));
  }
  return result;
}

}  // namespace brenvik
