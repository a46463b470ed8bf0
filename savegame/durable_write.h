// Replacing a file on the disk so that a failure at any step leaves the previous one whole.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace brenvik {

// The calls of a durable write that a test may stand in for or watch: the rename into place,
// and the flushes to the disk of the new file and of its folder.
struct DurableWriteCalls {
  std::function<int(const char* from, const char* to)> Rename;
  std::function<int(int fd)> Sync;
};

// The system's rename(2) and fsync(2).
DurableWriteCalls SystemDurableWriteCalls();

struct DurableWrite {
  // The permissions of a first file, less the umask; a replaced file keeps its own whole.
  unsigned FirstFileMode = 0666;
  // The temporary file beside the target is path plus this suffix, made anew (whatever an
  // earlier run or anyone else left under that name is removed, never written through); when
  // empty, path plus a dot and six random letters or digits, a name no other file has.
  std::string TemporarySuffix;
  DurableWriteCalls Calls = SystemDurableWriteCalls();
};

enum class WriteStep : std::uint8_t {
  None,
  CreateTemporary,
  SetPermissions,
  Write,
  Flush,
  Close,
  Replace,
  // After the rename: the file is replaced, only its folder entry may not be on the disk yet.
  FlushFolder,
};

struct DurableWriteResult {
  // The step that failed, with its errno; None when the file holds the bytes, on the disk.
  WriteStep Failed = WriteStep::None;
  int Error = 0;
};

// Writes bytes to a temporary file beside path, flushes it to the disk, renames it over path and
// flushes the folder, so that path holds the previous file or all of bytes, whatever fails. A
// failure before the rename removes the temporary file. A write that takes no byte fails with
// ENOSPC. The umask is never read or set.
DurableWriteResult WriteFileDurably(const std::string& path, std::string_view bytes,
                                    const DurableWrite& how = {});

}  // namespace brenvik
