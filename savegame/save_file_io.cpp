// Writing the save file so the previous game survives any failure, and reading it warily.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "savegame/durable_write.h"
#include "savegame/save_file.h"
#include "savegame/save_words.h"

namespace brenvik {

namespace {

void Complain(const std::string& path, const std::string& what) {
  const std::string line = "brenvik: " + path + ": " + what + "\n";
  std::fputs(line.c_str(), stderr);
}

}  // namespace

bool WriteSaveFile(std::string_view bytes, const std::string& path, int* error,
                   const SaveWords& words) {
  const DurableWriteResult written = WriteFileDurably(path, bytes);
  // A folder entry that is not flushed loses nothing: the rename has happened.
  if (written.Failed == WriteStep::None || written.Failed == WriteStep::FlushFolder) {
    return true;
  }
  if (error != nullptr) {
    *error = written.Error;
  }
  const std::string line = FailedSaveLine(words, path, written.Failed, written.Error) + "\n";
  std::fputs(line.c_str(), stderr);
  return false;
}

bool SaveGame(const PuzzleState& state, std::int16_t hiddenLevelIndex, const std::string& path,
              int* error) {
  return WriteSaveFile(FormatSaveFile(state, hiddenLevelIndex), path, error);
}

RestoreResult ReadSavedGame(PuzzleState& state, const std::string& path,
                            std::string* restoredBytes) {
  const auto unusable = [](Unusable problem, int error = 0) {
    RestoreResult result;
    result.Problem = problem;
    result.Error = error;
    return result;
  };
  // Look before opening: a FIFO or a device of that name must not be opened at all.
  struct stat info = {};
  if (stat(path.c_str(), &info) != 0) {
    const int error = errno;
    if (error == ENOENT) {
      // A symbolic link whose target is gone is there all the same.
      struct stat link = {};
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
  if (!result.Restored) {
    return unusable(Unusable::Damaged);
  }
  if (restoredBytes != nullptr) {
    *restoredBytes = std::move(bytes);
  }
  return result;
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
