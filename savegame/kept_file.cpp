// Moving an unusable save aside under a name of its own.
#include "savegame/kept_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace brenvik {

namespace {

constexpr int MostKeptFiles = 1000;

// rename(2) that fails with EEXIST rather than replace anything. File systems without
// RENAME_NOREPLACE get a hard link and an unlink for what is not a folder, and a look before
// the rename for a folder.
int RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    return errno;
  }
  struct stat info = {};
  if (lstat(from.c_str(), &info) != 0) {
    return errno;
  }
  if (!S_ISDIR(info.st_mode)) {
    if (link(from.c_str(), to.c_str()) != 0) {
      return errno;
    }
    return unlink(from.c_str()) == 0 ? 0 : errno;
  }
  struct stat taken = {};
  if (lstat(to.c_str(), &taken) == 0) {
    return EEXIST;
  }
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

const char* KeptSuffix(Unusable problem) {
  switch (problem) {
    case Unusable::Unreadable:
      return "unreadable";
    case Unusable::NotAFile:
      return "not-a-file";
    case Unusable::None:
    case Unusable::Damaged:
    case Unusable::TooLarge:
      break;
  }
  return "damaged";
}

KeptFile KeepUnusableFile(const std::string& path, Unusable problem) {
  const std::string name = path + "." + KeptSuffix(problem);
  KeptFile kept;
  for (int number = 1; number <= MostKeptFiles; ++number) {
    const std::string candidate = number == 1 ? name : name + "." + std::to_string(number);
    const int error = RenameWithoutReplacing(path, candidate);
    if (error == 0) {
      kept.Path = candidate;
      return kept;
    }
    if (error != EEXIST) {
      kept.Error = error;
      return kept;
    }
  }
  kept.Error = EEXIST;
  return kept;
}

}  // namespace brenvik
