// The data folder of a start from the menu: where it is, how it is made, checked and entered,
// and the move of an older save from the home folder, on a scratch tree per case.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/data_dir.h"
#include "tests/savegame/save_test_support.h"

namespace brenvik {
namespace {

namespace fs = std::filesystem;

// An empty or relative XDG_DATA_HOME counts as unset, and the slash at the end of "/srv/data/" is
// not doubled. With a relative home and no variable there is no usable base, and the result is an
// empty path.
TEST(DataDirPath, FollowsXdgDataHomeOnlyWhenAbsolute) {
  EXPECT_EQ(DataDirPath(std::nullopt, "/home/ann"), "/home/ann/.local/share/brenvik");
  EXPECT_EQ(DataDirPath(std::string(), "/home/ann"), "/home/ann/.local/share/brenvik");
  EXPECT_EQ(DataDirPath(std::string("data"), "/home/ann"), "/home/ann/.local/share/brenvik");
  EXPECT_EQ(DataDirPath(std::string("/srv/data/"), "/home/ann"), "/srv/data/brenvik");
  EXPECT_EQ(DataDirPath(std::nullopt, "relative/home"), "");
}

// Gives an empty string for a file that cannot be opened, the same as for an empty one.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so the bytes can be read back by
// the next one. The parent folder must exist already, as a failed open is not reported.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

unsigned Mode(const fs::path& path) {
  struct stat info = {};
  return stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// Both are saved games: only a file that reads as one is moved.
const std::string OldBytes(testing_support::TypeAExampleBytes);
const std::string NewBytes(testing_support::TypeBExampleBytes);

enum class RenameBy { System, CrossDevice, CrossDeviceCopyFails, Refused };

struct DataDirCase {
  const char* Name;
  // XDG_DATA_HOME below the scratch root ("" for unset; a relative value is given as is).
  std::optional<std::string> XdgDataHome;
  // Prepares the scratch tree: root holds home/ and whatever the case adds.
  std::function<void(const fs::path& root)> Prepare;
  RenameBy Rename = RenameBy::System;
  // Expected: the folder relative to root (empty: the game must not start), what became of
  // home's Brenvik.dat, and the save bytes in the data folder and in home afterwards ("" for no
  // file; home's is read through a link).
  std::string Folder;
  OldSave Outcome = OldSave::None;
  std::string DataSave;
  std::string HomeSave;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const DataDirCase& c, std::ostream* out) {
  *out << c.Name;
}

void Nothing(const fs::path&) {}

// A scratch home below a folder of the test's own, and the working directory put back and the
// folder removed afterwards. The folder is made under a name nobody can know beforehand, so
// that no other user of the machine can have made it first, and it is the test's own alone.
class ScratchHome {
 protected:
  void MakeScratch() {
    previous_ = fs::current_path();
    std::string made = (fs::temp_directory_path() / "brenvik_data_dir_XXXXXX").string();
    ASSERT_NE(mkdtemp(made.data()), nullptr) << made << ": " << std::strerror(errno);
    root_ = made;
    fs::create_directories(root_ / "home");
  }
  void RemoveScratch() {
    fs::current_path(previous_);
    // A folder made unwritable by a case must be writable again to be removed.
    std::error_code ignored;
    fs::permissions(root_ / "locked", fs::perms::owner_all, ignored);
    fs::remove_all(root_);
  }
  fs::path root_;
  fs::path previous_;
};

class EnterDataDirTest : public ::testing::TestWithParam<DataDirCase>, protected ScratchHome {
 protected:
  void SetUp() override { MakeScratch(); }
  void TearDown() override { RemoveScratch(); }
};

TEST_P(EnterDataDirTest, MakesEntersAndMoves) {
  const DataDirCase& c = GetParam();
  c.Prepare(root_);
  std::optional<std::string> xdg = c.XdgDataHome;
  if (xdg && !xdg->empty() && xdg->front() == '/') {
    xdg = (root_ / xdg->substr(1)).string();
  } else if (xdg && xdg->empty()) {
    xdg.reset();
  }
  DataDirCalls calls = SystemDataDirCalls();
  const std::string home = (root_ / "home").string();
  const auto system = calls.Disk.Rename;
  if (c.Rename == RenameBy::CrossDevice) {
    // The move out of home crosses file systems; the copy's own rename does not.
    calls.Disk.Rename = [system, home](const char* from, const char* to) {
      if (std::string(from).rfind(home + "/", 0) == 0) {
        errno = EXDEV;
        return -1;
      }
      return system(from, to);
    };
  } else if (c.Rename == RenameBy::CrossDeviceCopyFails) {
    // Across file systems, and the copy cannot be put in place either.
    calls.Disk.Rename = [](const char*, const char*) {
      errno = EXDEV;
      return -1;
    };
  } else if (c.Rename == RenameBy::Refused) {
    calls.Disk.Rename = [](const char*, const char*) {
      errno = EACCES;
      return -1;
    };
  }
  if (std::string(c.Name) == std::string("UnwritableParent") && geteuid() == 0) {
    // Root writes into any folder; the kernel refuses everyone else like this.
    const auto systemMkdir = calls.MakeDirectory;
    const std::string locked = (root_ / "locked").string();
    calls.MakeDirectory = [systemMkdir, locked](const char* path, unsigned mode) {
      if (std::string(path).rfind(locked + "/", 0) == 0) {
        errno = EACCES;
        return -1;
      }
      return systemMkdir(path, mode);
    };
  }

  const DataDirResult result = EnterDataDir(xdg, home, calls);
  OldSaveResult old;
  if (result.Error.empty() && result.Fault == FolderFault::None) {
    old = MoveOldSave(home, result.Path, calls);
  }

  if (c.Folder.empty()) {
    EXPECT_TRUE(!result.Error.empty() || result.Fault != FolderFault::None ||
                old.Outcome == OldSave::Failed)
        << "the game may start";
    EXPECT_EQ(result.Error.find('\n'), std::string::npos) << "one line";
    if (old.Outcome != OldSave::Failed) {
      EXPECT_EQ(result.Error.rfind("brenvik: ", 0), result.Error.empty() ? std::string::npos : 0u)
          << result.Error;
      EXPECT_EQ(fs::current_path(), previous_) << "the working directory changed";
    }
  } else {
    ASSERT_EQ(result.Error, "");
    EXPECT_EQ(result.Fault, FolderFault::None);
    EXPECT_EQ(result.Path, (root_ / c.Folder).string());
    EXPECT_EQ(fs::current_path(), root_ / c.Folder);
  }
  EXPECT_EQ(old.Outcome, c.Outcome);
  const fs::path dataSave = root_ / c.Folder / "Brenvik.dat";
  std::error_code loop;
  EXPECT_EQ(fs::is_regular_file(dataSave, loop) ? ReadFile(dataSave) : "", c.DataSave);
  const fs::path homeSave = root_ / "home" / "Brenvik.dat";
  EXPECT_EQ(fs::is_regular_file(homeSave, loop) ? ReadFile(homeSave) : "", c.HomeSave);
  if (!c.Folder.empty()) {
    EXPECT_FALSE(fs::exists(root_ / c.Folder / "Brenvik.dat.moving")) << "a partial copy is left";
  }
}

// Home's Brenvik.dat as something else than a saved game.
void HomeHolds(const fs::path& root, const std::function<void(const fs::path& at)>& make) {
  make(root / "home/Brenvik.dat");
}

const DataDirCase DataDirCases[] = {
    // name, XDG_DATA_HOME, tree, rename, folder entered, outcome, data folder's save, home's
    {"UnsetXdgMakesLocalShare", "", Nothing, RenameBy::System, "home/.local/share/brenvik",
     OldSave::None, "", ""},
    {"RelativeXdgIsIgnored", std::string("relative/data"), Nothing, RenameBy::System,
     "home/.local/share/brenvik", OldSave::None, "", ""},
    {"AbsoluteXdgWithMissingParents", std::string("/xdg/deep/data"), Nothing, RenameBy::System,
     "xdg/deep/data/brenvik", OldSave::None, "", ""},
    {"ExistingFolderIsEntered", std::string("/xdg"),
     [](const fs::path& root) {
       fs::create_directories(root / "xdg/brenvik");
       fs::permissions(root / "xdg/brenvik", fs::perms(0755));
       WriteFile(root / "xdg/brenvik/Brenvik.dat", NewBytes);
     },
     RenameBy::System, "xdg/brenvik", OldSave::None, NewBytes, ""},
    {"FileInTheWay", std::string("/xdg"),
     [](const fs::path& root) {
       fs::create_directories(root / "xdg");
       WriteFile(root / "xdg/brenvik", "not a folder");
       WriteFile(root / "home/Brenvik.dat", OldBytes);
     },
     RenameBy::System, "", OldSave::None, "", OldBytes},
    {"FileInTheWayOfAParent", std::string("/file/data"),
     [](const fs::path& root) { WriteFile(root / "file", "not a folder"); }, RenameBy::System, "",
     OldSave::None, "", ""},
    {"UnwritableParent", std::string("/locked/data"),
     [](const fs::path& root) {
       fs::create_directories(root / "locked");
       WriteFile(root / "home/Brenvik.dat", OldBytes);
       fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
     },
     RenameBy::System, "", OldSave::None, "", OldBytes},
    {"OldSaveIsMoved", std::string("/xdg"),
     [](const fs::path& root) { WriteFile(root / "home/Brenvik.dat", OldBytes); }, RenameBy::System,
     "xdg/brenvik", OldSave::Moved, OldBytes, ""},
    {"NoOldSaveNothingMoved", std::string("/xdg"), Nothing, RenameBy::System, "xdg/brenvik",
     OldSave::None, "", ""},
    {"BothPresentTheDataFoldersIsUsedAndTheOtherLeftAlone", std::string("/xdg"),
     [](const fs::path& root) {
       fs::create_directories(root / "xdg/brenvik");
       fs::permissions(root / "xdg/brenvik", fs::perms(0700));
       WriteFile(root / "xdg/brenvik/Brenvik.dat", NewBytes);
       WriteFile(root / "home/Brenvik.dat", OldBytes);
     },
     RenameBy::System, "xdg/brenvik", OldSave::LeftAlone, NewBytes, OldBytes},
    {"CrossDeviceCopiesThenRemoves", std::string("/xdg"),
     [](const fs::path& root) { WriteFile(root / "home/Brenvik.dat", OldBytes); },
     RenameBy::CrossDevice, "xdg/brenvik", OldSave::Moved, OldBytes, ""},
    {"FailedCopyAcrossFileSystemsKeepsTheOldSave", std::string("/xdg"),
     [](const fs::path& root) { WriteFile(root / "home/Brenvik.dat", OldBytes); },
     RenameBy::CrossDeviceCopyFails, "", OldSave::Failed, "", OldBytes},
    {"FailedMoveKeepsTheOldSave", std::string("/xdg"),
     [](const fs::path& root) { WriteFile(root / "home/Brenvik.dat", OldBytes); },
     RenameBy::Refused, "", OldSave::Failed, "", OldBytes},
    // Only a saved game moves; anything else stays where it is, and the game starts.
    {"DirectoryNamedLikeTheSaveStays", std::string("/xdg"),
     [](const fs::path& root) {
       HomeHolds(root, [](const fs::path& at) {
         fs::create_directory(at);
         WriteFile(at / "inside", OldBytes);
       });
     },
     RenameBy::System, "xdg/brenvik", OldSave::NotASave, "", ""},
    {"DamagedFileStays", std::string("/xdg"),
     [](const fs::path& root) { WriteFile(root / "home/Brenvik.dat", "1,1,1\r\n"); },
     RenameBy::System, "xdg/brenvik", OldSave::NotASave, "", "1,1,1\r\n"},
    {"EmptyFileStays", std::string("/xdg"),
     [](const fs::path& root) { WriteFile(root / "home/Brenvik.dat", ""); }, RenameBy::System,
     "xdg/brenvik", OldSave::NotASave, "", ""},
    {"FifoStays", std::string("/xdg"),
     [](const fs::path& root) {
       HomeHolds(root, [](const fs::path& at) { mkfifo(at.c_str(), 0600); });
     },
     RenameBy::System, "xdg/brenvik", OldSave::NotASave, "", ""},
    {"DanglingLinkStays", std::string("/xdg"),
     [](const fs::path& root) { fs::create_symlink(root / "gone", root / "home/Brenvik.dat"); },
     RenameBy::System, "xdg/brenvik", OldSave::NotASave, "", ""},
    {"LinkLoopStays", std::string("/xdg"),
     [](const fs::path& root) { fs::create_symlink("Brenvik.dat", root / "home/Brenvik.dat"); },
     RenameBy::System, "xdg/brenvik", OldSave::NotASave, "", ""},
    // A link to a save: its content is copied, and the link and its target stay as they were.
    {"RelativeLinkIsCopiedThrough", std::string("/xdg"),
     [](const fs::path& root) {
       fs::create_directories(root / "home/games");
       WriteFile(root / "home/games/real.dat", OldBytes);
       fs::create_symlink("games/real.dat", root / "home/Brenvik.dat");
     },
     RenameBy::System, "xdg/brenvik", OldSave::Copied, OldBytes, OldBytes},
    {"AbsoluteLinkIsCopiedThrough", std::string("/xdg"),
     [](const fs::path& root) {
       WriteFile(root / "real.dat", OldBytes);
       fs::create_symlink(root / "real.dat", root / "home/Brenvik.dat");
     },
     RenameBy::System, "xdg/brenvik", OldSave::Copied, OldBytes, OldBytes},
    // A data folder others may write in, or another user's, is not used.
    {"WorldWritableFolderIsRefused", std::string("/xdg"),
     [](const fs::path& root) {
       fs::create_directories(root / "xdg/brenvik");
       fs::permissions(root / "xdg/brenvik", fs::perms(0777));
       WriteFile(root / "home/Brenvik.dat", OldBytes);
     },
     RenameBy::System, "", OldSave::None, "", OldBytes},
    {"GroupWritableFolderIsRefused", std::string("/xdg"),
     [](const fs::path& root) {
       fs::create_directories(root / "xdg/brenvik");
       fs::permissions(root / "xdg/brenvik", fs::perms(0770));
     },
     RenameBy::System, "", OldSave::None, "", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, EnterDataDirTest, ::testing::ValuesIn(DataDirCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A scratch home with an old save and a data folder below it, removed afterwards.
class DataDirScratch : public ::testing::Test, protected ScratchHome {
 protected:
  void SetUp() override { MakeScratch(); }
  void TearDown() override { RemoveScratch(); }
};

TEST_F(DataDirScratch, AFolderOfAnotherUserIsRefusedSayingWhose) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "only root can give a folder to another user";
  }
  constexpr uid_t Nobody = 65534;
  fs::create_directories(root_ / "xdg/brenvik");
  fs::permissions(root_ / "xdg/brenvik", fs::perms(0700));
  ASSERT_EQ(chown((root_ / "xdg/brenvik").c_str(), Nobody, Nobody), 0);
  const DataDirResult result = EnterDataDir((root_ / "xdg").string(), (root_ / "home").string());
  EXPECT_EQ(result.Fault, FolderFault::OwnedByAnother);
  EXPECT_EQ(result.Owner, Nobody);
  EXPECT_EQ(fs::current_path(), previous_) << "the folder was entered";
}

// A copy (across file systems, or through a link) is the player's alone, and it is on the disk
// before its name is: the flush of the copy comes before its rename, that of the folder after.
// What stands where the copy's temporary goes before it is made: an earlier copy's leftover,
// longer than a save, or a link (to a file of the player's that must not be written).
enum class Leftover { Nothing, LongerFile, Link, DanglingLink };

struct CopyCase {
  const char* Name;
  bool ThroughALink;
  Leftover Before;

  friend void PrintTo(const CopyCase& row, std::ostream* out) { *out << row.Name; }
};

class CopiedSave : public DataDirScratch, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopiedSave, IsPrivateAndFlushedBeforeItIsRenamed) {
  const std::string home = (root_ / "home").string();
  if (GetParam().ThroughALink) {
    WriteFile(root_ / "real.dat", OldBytes);
    fs::create_symlink(root_ / "real.dat", root_ / "home/Brenvik.dat");
  } else {
    WriteFile(root_ / "home/Brenvik.dat", OldBytes);
  }
  std::vector<std::string> said;
  const DataDirCalls system = SystemDataDirCalls();
  DataDirCalls calls = system;
  calls.Disk.Rename = [&said, system, home](const char* from, const char* to) {
    if (std::string(from).rfind(home + "/", 0) == 0) {
      errno = EXDEV;
      return -1;
    }
    said.push_back("rename " + fs::path(from).filename().string() + " " +
                   fs::path(to).filename().string());
    return system.Disk.Rename(from, to);
  };
  calls.Disk.Sync = [&said, system](int fd) {
    said.push_back("fsync " +
                   fs::read_symlink("/proc/self/fd/" + std::to_string(fd)).filename().string());
    return system.Disk.Sync(fd);
  };
  const DataDirResult entered = EnterDataDir((root_ / "xdg").string(), home, calls);
  ASSERT_EQ(entered.Error, "");
  const fs::path moving = root_ / "xdg/brenvik/Brenvik.dat.moving";
  const std::string victimBytes = "the player's other file\n";
  WriteFile(root_ / "victim", victimBytes);
  switch (GetParam().Before) {
    case Leftover::Nothing:
      break;
    case Leftover::LongerFile:
      WriteFile(moving, std::string(300, 'x'));
      break;
    case Leftover::Link:
      fs::create_symlink(root_ / "victim", moving);
      break;
    case Leftover::DanglingLink:
      fs::create_symlink(root_ / "made-through-the-link", moving);
      break;
  }
  // Under the usual mask, a file made 0644 would stay 0644.
  const mode_t maskBefore = umask(022);
  const OldSaveResult old = MoveOldSave(home, entered.Path, calls);
  umask(maskBefore);

  EXPECT_EQ(old.Outcome, GetParam().ThroughALink ? OldSave::Copied : OldSave::Moved);
  EXPECT_EQ(ReadFile(root_ / "xdg/brenvik/Brenvik.dat"), OldBytes);
  EXPECT_EQ(Mode(root_ / "xdg/brenvik/Brenvik.dat"), 0600u);
  EXPECT_EQ(said,
            (std::vector<std::string>{"fsync Brenvik.dat.moving",
                                      "rename Brenvik.dat.moving Brenvik.dat", "fsync brenvik"}));
  EXPECT_EQ(ReadFile(root_ / "victim"), victimBytes) << "written through a link";
  EXPECT_FALSE(fs::exists(root_ / "made-through-the-link")) << "made through a link";
  EXPECT_FALSE(fs::exists(fs::symlink_status(moving))) << "the temporary is left";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CopiedSave,
    ::testing::Values(CopyCase{"AcrossFileSystems", false, Leftover::Nothing},
                      CopyCase{"ThroughALink", true, Leftover::Nothing},
                      CopyCase{"OverALongerLeftover", false, Leftover::LongerFile},
                      CopyCase{"NeverThroughALinkStandingThere", false, Leftover::Link},
                      CopyCase{"NeverThroughADanglingLink", true, Leftover::DanglingLink}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every folder it makes is 0700 whatever the mask: 022 would leave 0755 without the chmod, and
// 0277 a folder 0500 in which nothing could be saved.
class FolderMask : public DataDirScratch, public ::testing::WithParamInterface<mode_t> {};

TEST_P(FolderMask, MakesEveryFolderItCreatesPrivate) {
  const mode_t maskBefore = umask(GetParam());
  const DataDirResult result = EnterDataDir(std::nullopt, (root_ / "home").string());
  umask(maskBefore);
  EXPECT_EQ(result.Error, "");
  EXPECT_EQ(Mode(root_ / "home/.local"), 0700u);
  EXPECT_EQ(Mode(root_ / "home/.local/share"), 0700u);
  EXPECT_EQ(Mode(root_ / "home/.local/share/brenvik"), 0700u);
}

INSTANTIATE_TEST_SUITE_P(Masks, FolderMask,
                         ::testing::Values(mode_t{022}, mode_t{077}, mode_t{0277}),
                         [](const auto& info) { return "Mask0" + std::to_string(info.param); });

// HOME as it is when absolute; otherwise the password database's entry, never a folder below
// wherever the game was started.
TEST(HomeFolder, FallsBackToThePasswordDatabase) {
  const char* before = std::getenv("HOME");
  const std::optional<std::string> saved =
      before ? std::optional<std::string>(before) : std::nullopt;
  const passwd* entry = getpwuid(getuid());
  ASSERT_NE(entry, nullptr);
  const std::string database = entry->pw_dir;
  struct Row {
    const char* Home;
    std::string Expected;
  };
  const Row rows[] = {
      {"/srv/player", "/srv/player"}, {nullptr, database}, {"", database},
      {"relative/home", database},    {".", database},
  };
  for (const Row& row : rows) {
    if (row.Home == nullptr) {
      unsetenv("HOME");
    } else {
      setenv("HOME", row.Home, 1);
    }
    EXPECT_EQ(HomeFolder(), row.Expected) << (row.Home ? row.Home : "(unset)");
  }
  if (saved) {
    setenv("HOME", saved->c_str(), 1);
  } else {
    unsetenv("HOME");
  }
}

}  // namespace
}  // namespace brenvik
