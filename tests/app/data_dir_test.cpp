// The data folder of a start from the menu: where it is, how it is made and entered, and the
// move of an older save from the home folder, on a scratch tree per case.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "app/data_dir.h"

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

// Returns 0 when the path cannot be looked at, so a missing folder never passes for one of mode
// 0700.
unsigned Mode(const fs::path& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// The two saves differ so that a case can tell which one lies where. Neither would be restored:
// one row in play needs 16 digits on the second line, and "old" has 3. The move must therefore
// work without judging the contents.
constexpr char OldSave[] = "1,1,1,8,4,2,0,0,0\r\nold\r\n";
constexpr char NewSave[] = "1,2,1,8,4,2,0,0,0\r\nnew\r\n";

// System keeps the real call; the other two fail with EXDEV, which must lead to a copy, or with
// EACCES, which must stop the start.
enum class RenameBy { System, CrossDevice, Refused };

struct DataDirCase {
  const char* Name;
  // XDG_DATA_HOME below the scratch root ("" for unset; a relative value is given as is).
  std::optional<std::string> XdgDataHome;
  // Prepares the scratch tree: root holds home/ and whatever the case adds.
  std::function<void(const fs::path& root)> Prepare;
  RenameBy Rename = RenameBy::System;
  // Expected: the folder relative to root (empty: the game must not start), a notice, and the
  // save bytes in the data folder and in home afterwards ("" for no file).
  std::string Folder;
  // True just in the rows where an old save is moved, by rename or by copy.
  bool Notice = false;
  std::string DataSave;
  std::string HomeSave;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const DataDirCase& c, std::ostream* out) {
  *out << c.Name;
}

void Nothing(const fs::path&) {}

class EnterDataDirTest : public ::testing::TestWithParam<DataDirCase> {
 protected:
  void SetUp() override {
    // Process id and test name keep runs side by side apart. The name of a parameterised test
    // holds a slash, so the root lies two levels below the temporary folder; create_directories
    // makes them all.
    root_ = fs::temp_directory_path() /
            ("brenvik_data_dir_" + std::to_string(getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "home");
    // EnterDataDir changes the working directory of the whole process, so the old one is noted
    // here for TearDown.
    previous_ = fs::current_path();
  }
  void TearDown() override {
    // Leaves the tree before it is deleted; otherwise the next SetUp would ask for a working
    // directory that no longer exists.
    fs::current_path(previous_);
    // A folder made unwritable by a case must be writable again to be removed.
    std::error_code ignored;
    // Most cases have no such folder; the error_code overload lets that pass where the other would
    // throw.
    fs::permissions(root_ / "locked", fs::perms::owner_all, ignored);
    fs::remove_all(root_);
  }
  fs::path root_;
  fs::path previous_;
};

TEST_P(EnterDataDirTest, MakesEntersAndMoves) {
  const DataDirCase& c = GetParam();
  c.Prepare(root_);
  std::optional<std::string> xdg = c.XdgDataHome;
  if (xdg && !xdg->empty() && xdg->front() == '/') {
    // The leading slash has to go, because joining an absolute path with operator/ would discard
    // root_. "/xdg/deep/data" becomes xdg/deep/data below the scratch root.
    xdg = (root_ / xdg->substr(1)).string();
  } else if (xdg && xdg->empty()) {
    // The table writes "" for an unset variable; a relative value reaches EnterDataDir unchanged.
    xdg.reset();
  }
  // A copy of the real calls, in which a case replaces only the one it wants to fail.
  DataDirCalls calls = SystemDataDirCalls();
  if (c.Rename == RenameBy::CrossDevice) {
    calls.Rename = [](const char*, const char*) {
      errno = EXDEV;
      return -1;
    };
  } else if (c.Rename == RenameBy::Refused) {
    calls.Rename = [](const char*, const char*) {
      errno = EACCES;
      return -1;
    };
  }
  // The row is found by its name, so renaming it there means renaming it here. For other users the
  // folder's permissions cause the failure by themselves.
  if (std::string(c.Name) == std::string("UnwritableParent") && geteuid() == 0) {
    // Root writes into any folder; the kernel refuses everyone else like this.
    const auto system = calls.MakeDirectory;
    const std::string locked = (root_ / "locked").string();
    calls.MakeDirectory = [system, locked](const char* path, unsigned mode) {
      // The added slash limits this to what lies inside the folder: locked/data is refused, locked
      // itself is not.
      if (std::string(path).rfind(locked + "/", 0) == 0) {
        errno = EACCES;
        return -1;
      }
      // Calls the function saved before the replacement; going through calls.MakeDirectory would
      // call this lambda again.
      return system(path, mode);
    };
  }

  const DataDirResult result = EnterDataDir(xdg, (root_ / "home").string(), calls);

  if (c.Folder.empty()) {
    EXPECT_NE(result.Error, "");
    EXPECT_EQ(result.Error.find('\n'), std::string::npos) << "one line";
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(result.Error.rfind("brenvik: ", 0), 0u) << result.Error;
    EXPECT_EQ(fs::current_path(), previous_) << "the working directory changed";
  } else {
    // Without a folder the checks below mean nothing, so the body stops here; TearDown still runs.
    ASSERT_EQ(result.Error, "");
    EXPECT_EQ(result.Path, (root_ / c.Folder).string());
    EXPECT_EQ(fs::current_path(), root_ / c.Folder);
  }
  EXPECT_EQ(!result.Notice.empty(), c.Notice) << result.Notice;
  // For a refused start Folder is empty and this names Brenvik.dat in the root itself, where no
  // case puts a file, so the expected "" holds.
  const fs::path dataSave = root_ / c.Folder / "Brenvik.dat";
  EXPECT_EQ(fs::exists(dataSave) ? ReadFile(dataSave) : "", c.DataSave);
  const fs::path homeSave = root_ / "home" / "Brenvik.dat";
  EXPECT_EQ(fs::exists(homeSave) ? ReadFile(homeSave) : "", c.HomeSave);
  if (!c.Folder.empty()) {
    // Checked for every case that enters a folder, though it matters most after CrossDevice, where
    // the save is copied.
    EXPECT_FALSE(fs::exists(root_ / c.Folder / "Brenvik.dat.moving")) << "a partial copy is left";
  }
}

const DataDirCase DataDirCases[] = {
    // name, XDG_DATA_HOME, tree, rename, folder entered, notice, data folder's save, home's save
    {"UnsetXdgMakesLocalShare", "", Nothing, RenameBy::System, "home/.local/share/brenvik", false,
     "", ""},
    {"RelativeXdgIsIgnored", std::string("relative/data"), Nothing, RenameBy::System,
     "home/.local/share/brenvik", false, "", ""},
    {"AbsoluteXdgWithMissingParents", std::string("/xdg/deep/data"), Nothing, RenameBy::System,
     "xdg/deep/data/brenvik", false, "", ""},
    {"ExistingFolderIsEntered", std::string("/xdg"),
     [](const fs::path& root) {
       fs::create_directories(root / "xdg/brenvik");
       WriteFile(root / "xdg/brenvik/Brenvik.dat", NewSave);
     },
     RenameBy::System, "xdg/brenvik", false, NewSave, ""},
    {"FileInTheWay", std::string("/xdg"),
     [](const fs::path& root) {
       fs::create_directories(root / "xdg");
       WriteFile(root / "xdg/brenvik", "not a folder");
       // A refused start must leave the old save at home untouched.
       WriteFile(root / "home/Brenvik.dat", OldSave);
     },
     RenameBy::System, "", false, "", OldSave},
    {"FileInTheWayOfAParent", std::string("/file/data"),
     [](const fs::path& root) { WriteFile(root / "file", "not a folder"); }, RenameBy::System, "",
     false, "", ""},
    {"UnwritableParent", std::string("/locked/data"),
     [](const fs::path& root) {
       fs::create_directories(root / "locked");
       WriteFile(root / "home/Brenvik.dat", OldSave);
       // Comes last, once the folder exists. Mode 0500 lets the folder be entered and listed, but
       // nothing can be created in it.
       fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
     },
     RenameBy::System, "", false, "", OldSave},
    {"OldSaveIsMoved", std::string("/xdg"),
     [](const fs::path& root) { WriteFile(root / "home/Brenvik.dat", OldSave); }, RenameBy::System,
     "xdg/brenvik", true, OldSave, ""},
    {"NoOldSaveNothingMoved", std::string("/xdg"), Nothing, RenameBy::System, "xdg/brenvik", false,
     "", ""},
    {"BothPresentBothKept", std::string("/xdg"),
     [](const fs::path& root) {
       fs::create_directories(root / "xdg/brenvik");
       WriteFile(root / "xdg/brenvik/Brenvik.dat", NewSave);
       // With a save in both places neither may be overwritten or removed, and no notice is due.
       WriteFile(root / "home/Brenvik.dat", OldSave);
     },
     RenameBy::System, "xdg/brenvik", false, NewSave, OldSave},
    {"CrossDeviceCopiesThenRemoves", std::string("/xdg"),
     [](const fs::path& root) { WriteFile(root / "home/Brenvik.dat", OldSave); },
     RenameBy::CrossDevice, "xdg/brenvik", true, OldSave, ""},
    {"FailedMoveKeepsTheOldSave", std::string("/xdg"),
     [](const fs::path& root) { WriteFile(root / "home/Brenvik.dat", OldSave); }, RenameBy::Refused,
     "", false, "", OldSave},
};

INSTANTIATE_TEST_SUITE_P(Cases, EnterDataDirTest, ::testing::ValuesIn(DataDirCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(EnterDataDir, MakesEveryFolderItCreatesPrivate) {
  const fs::path root =
      fs::temp_directory_path() / ("brenvik_data_dir_mode_" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "home");
  const fs::path previous = fs::current_path();
  // Under this mask a folder asked for with 0777 would come out as 0755, so 0700 below must come
  // from the mode EnterDataDir asks for. The mask belongs to the whole process and is put back
  // right after the call.
  const mode_t umask_before = umask(0022);
  // Only home exists, so this one call has to create three nested folders, each checked below.
  const DataDirResult result = EnterDataDir(std::nullopt, (root / "home").string());
  umask(umask_before);
  fs::current_path(previous);
  EXPECT_EQ(result.Error, "");
  EXPECT_EQ(Mode(root / "home/.local"), 0700u);
  EXPECT_EQ(Mode(root / "home/.local/share"), 0700u);
  EXPECT_EQ(Mode(root / "home/.local/share/brenvik"), 0700u);
  fs::remove_all(root);
}

}  // namespace
}  // namespace brenvik
