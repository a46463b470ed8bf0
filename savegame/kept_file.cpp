// Moving an unusable save aside under a name of its own.
#include "savegame/kept_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace brenvik {

namespace {

// The failures that say a file system cannot do the call at all, rather than that it failed.
bool Unsupported(int error) {
  return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EPERM;
}

// rename(2) that fails with EEXIST rather than replace anything. File systems without
// RENAME_NOREPLACE get a hard link and an unlink; those without hard links either (or for a
// folder, which cannot be linked) a look before the rename. The look and the rename are two
// steps, but the save's folder is the player's: only the player's own programs could put
// something there between them.
int RenameWithoutReplacing(const std::string& from, const std::string& to, const KeepCalls& calls) {
  if (calls.RenameNoReplace(from.c_str(), to.c_str()) == 0) {
    return 0;
  }
  if (!Unsupported(errno)) {
    return errno;
  }
  if (calls.Link(from.c_str(), to.c_str()) == 0) {
    return calls.Unlink(from.c_str()) == 0 ? 0 : errno;
  }
  if (!Unsupported(errno)) {
    return errno;
  }
  if (calls.Look(to.c_str()) == 0) {
    return EEXIST;
  }
  if (errno != ENOENT) {
    return errno;
  }
  return calls.Rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

KeepCalls SystemKeepCalls() {
  return {
      [](const char* from, const char* to) {
        return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
      },
      [](const char* from, const char* to) { return link(from, to); },
      [](const char* path) { return unlink(path); },
      [](const char* path) {
        struct stat info = {};
        return lstat(path, &info);
      },
      [](const char* from, const char* to) { return std::rename(from, to); },
  };
}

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

KeptFile KeepUnusableFile(const std::string& path, Unusable problem, const KeepCalls& calls) {
  const std::string name = path + "." + KeptSuffix(problem);
  KeptFile kept;
  // A folder holds finitely many names, so a free one comes; no count of kept files is the
  // last after which nothing could be saved.
  for (unsigned long long number = 1;; ++number) {
    const std::string candidate = number == 1 ? name : name + "." + std::to_string(number);
    const int error = RenameWithoutReplacing(path, candidate, calls);
    if (error == 0) {
      kept.Path = candidate;
      return kept;
    }
    if (error != EEXIST) {
      kept.Error = error;
      return kept;
    }
  }
}

}  // namespace brenvik
