// The temporary file, the flushes and the rename that make a replaced file durable.
#include "savegame/durable_write.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

namespace brenvik {

namespace {

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A replaced file's permissions, which the new file keeps; none for a first file.
std::optional<mode_t> ModeToKeep(const std::string& path) {
  struct stat old = {};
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
// is made with the mode asked for, so the kernel takes the umask off a first file's mode as for
// any file the user makes; the mask is never read or set here, as it is shared by every thread
// and setting it, even for an instant, would change the files the others make meanwhile.
int CreateRandomTemporary(const std::string& path, mode_t mode, std::string& temporary) {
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
    const int fd =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  return -1;
}

// A temporary of a fixed name is made anew: whatever stands there, a file an earlier run left
// or a link, is removed (the link itself, never what it leads to), and the new file is made
// with O_EXCL, so that nothing already there is written through or taken over.
int CreateTemporary(const std::string& path, const std::string& suffix, mode_t mode,
                    std::string& temporary) {
  if (suffix.empty()) {
    return CreateRandomTemporary(path, mode, temporary);
  }
  temporary = path + suffix;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (unlink(temporary.c_str()) != 0 && errno != ENOENT) {
      return -1;
    }
    const int fd =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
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

// Makes the rename itself durable; 0 or the errno.
int SyncDirectory(const std::string& directory, const DurableWriteCalls& calls) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    return errno;
  }
  const int error = calls.Sync(fd) == 0 ? 0 : errno;
  close(fd);
  return error;
}

}  // namespace

DurableWriteCalls SystemDurableWriteCalls() {
  return {[](const char* from, const char* to) { return std::rename(from, to); },
          [](int fd) { return fsync(fd); }};
}

DurableWriteResult WriteFileDurably(const std::string& path, std::string_view bytes,
                                    const DurableWrite& how) {
  // The temporary file sits next to the target, so the rename never crosses a file system.
  const std::optional<mode_t> keep = ModeToKeep(path);
  std::string temporary;
  const int fd = CreateTemporary(path, how.TemporarySuffix,
                                 keep.value_or(static_cast<mode_t>(how.FirstFileMode)), temporary);
  if (fd < 0) {
    return {WriteStep::CreateTemporary, errno};
  }
  const auto fail = [&](WriteStep step, int error) {
    unlink(temporary.c_str());
    return DurableWriteResult{step, error};
  };
  const auto closeAndFail = [&](WriteStep step) {
    const int error = errno;
    close(fd);
    return fail(step, error);
  };
  // The kernel took the umask off the kept mode too; it is given back whole.
  if (keep && fchmod(fd, *keep) != 0) {
    return closeAndFail(WriteStep::SetPermissions);
  }
  if (!WriteAll(fd, bytes)) {
    return closeAndFail(WriteStep::Write);
  }
  if (how.Calls.Sync(fd) != 0) {
    return closeAndFail(WriteStep::Flush);
  }
  if (close(fd) != 0) {
    return fail(WriteStep::Close, errno);
  }
  if (how.Calls.Rename(temporary.c_str(), path.c_str()) != 0) {
    return fail(WriteStep::Replace, errno);
  }
  if (const int error = SyncDirectory(DirectoryOf(path), how.Calls); error != 0) {
    return {WriteStep::FlushFolder, error};
  }
  return {};
}

}  // namespace brenvik
