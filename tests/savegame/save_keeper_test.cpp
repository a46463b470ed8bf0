// The keeper of the game's end on a real folder: a file start-up could not use is kept aside
// before anything replaces it, and a save that failed is never taken for one that was made.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "savegame/kept_file.h"
#include "savegame/save_file.h"
#include "savegame/save_keeper.h"
#include "tests/savegame/save_test_support.h"

namespace brenvik {
namespace {

namespace fs = std::filesystem;

// The bytes TypeAExample() is saved as, so a save equal to them was written whole and owes nothing
// to the file planted before it.
constexpr std::string_view ExampleA = testing_support::TypeAExampleBytes;

// Binary mode keeps the "\r\n" of the save format as it stands, and trunc drops whatever the file
// held before.
void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as "", just like an empty one, so a missing file fails any
// comparison with non-empty text.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The entry itself, not what a link leads to: the same inode means the very thing was kept.
std::optional<ino_t> Inode(const fs::path& path) {
  // With stat() instead, a dangling link or a link to itself would give an error and no inode.
  struct stat info = {};
  return lstat(path.c_str(), &info) == 0 ? std::optional<ino_t>(info.st_ino) : std::nullopt;
}

// Gives each test a fresh folder of its own under the system's temporary one. The save and the
// files kept beside it stay inside, so removing root_ clears up after a test whatever names it
// produced.
class KeeperFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "brenvik-keeper-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place, so pattern has to be a writable
    // string and root_ can be set only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // An unprivileged child must be able to work in it.
    fs::permissions(root_, fs::perms::all);
  }
  // Removing an entry needs rights on the folder that holds it, not on the entry. The owner's
  // rights are therefore put back on folders first, while files of mode none need no such help.
  // Errors on the way are ignored so that the walk does not end the cleaning up.
  void TearDown() override {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root_, ignored)) {
      if (entry.is_directory(ignored)) {
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
      }
    }
    fs::remove_all(root_);
  }
  fs::path SavePath() const { return root_ / SaveFileName; }

  fs::path root_;
};

// ---------------------------------------------------------------------------------------------
// A file that could not be restored

enum class Plant { Bytes, Unreadable, Directory, Fifo, DanglingLink, LinkLoop, HugeSparseFile };

// One row: what to plant at the save's path, the problem the reader must report for it and the
// ending, without its dot, that the kept file must get. Bytes counts only for Plant::Bytes; the
// other kinds bring their own content.
struct UnusableCase {
  const char* Name;
  Plant What;
  std::string Bytes;
  Unusable Problem;
  const char* Suffix;

  // GoogleTest finds this by argument-dependent lookup and shows the row's name in messages
  // instead of a dump of its bytes.
  friend void PrintTo(const UnusableCase& row, std::ostream* out) { *out << row.Name; }
};

void PlantFile(const UnusableCase& row, const fs::path& path, const fs::path& root) {
  switch (row.What) {
    case Plant::Bytes:
      WriteFile(path, row.Bytes);
      break;
    case Plant::Unreadable:
      WriteFile(path, ExampleA);
      // The content is a valid save, so only the mode can make the reader refuse it. Root is not
      // stopped by the mode, which is why the test below has a separate path for it.
      fs::permissions(path, fs::perms::none);
      break;
    case Plant::Directory:
      fs::create_directory(path);
      WriteFile(path / "inside", ExampleA);
      break;
    case Plant::Fifo:
      // No process holds the other end, so a plain blocking open for reading would hang here
      // rather than fail.
      mkfifo(path.c_str(), 0644);
      break;
    case Plant::DanglingLink:
      // Nothing creates "gone", so the link exists while its target does not.
      fs::create_symlink(root / "gone", path);
      break;
    case Plant::LinkLoop:
      // The target is the link's own name, relative to its folder, so following it never reaches a
      // file and ends in an error.
      fs::create_symlink(path.filename(), path);
      break;
    case Plant::HugeSparseFile:
      WriteFile(path, ExampleA);
      // 100 << 20 is 104,857,600 bytes. The file still begins with a valid save and the rest reads
      // as zeros, normally without taking up disk space.
      fs::resize_file(path, std::uintmax_t{100} << 20);
      break;
  }
}

// Start-up as the window runs it, then the end: what was there is kept, under its name, and
// the game is written in its place. Returns a failure message, or "" when all held.
std::string StartAndEnd(const UnusableCase& row, const fs::path& path) {
  // Filled with random cells rather than defaults, so a reader that resets or half fills the state
  // before giving up is noticed by the comparison with the copy.
  PuzzleState state = testing_support::LivedInState();
  const PuzzleState before = state;
  // Taken before the reader and the keeper run; later checks compare with this inode to tell a
  // rename from a copy, which would have a new one.
  const std::optional<ino_t> planted = Inode(path);
  const RestoreResult restored = ReadSavedGame(state, path.string());
  if (restored.Restored || restored.Problem != row.Problem) {
    return "the file was not found unusable as expected";
  }
  if (!testing_support::SameState(state, before)) {
    return "an unusable file changed the state";
  }
  SaveKeeper keeper(state, path.string());
  const KeptFile kept = keeper.KeepUnusable(restored.Problem);
  // Nothing was kept in this folder before, so the name must be the plain one, without a number.
  if (kept.Path != path.string() + "." + row.Suffix) {
    return "kept as '" + kept.Path + "'";
  }
  if (Inode(kept.Path) != planted) {
    return "what was kept is not the file that was there";
  }
  keeper.SaveAtEnd();
  if (!keeper.SavedAtEnd() || ReadFile(path) != FormatSaveFile(state, 0)) {
    return "the game was not saved in its place";
  }
  // Looked up again after the save, since the check above only covers the time before the new file
  // was written.
  return Inode(kept.Path) == planted ? "" : "the save touched the kept file";
}

class UnusableFile : public KeeperFolder, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableFile, IsKeptBesideTheSaveUnderANameThatSaysWhatItIs) {
  const UnusableCase& row = GetParam();
  // Root reads a file whatever its mode: the reader then runs as nobody.
  if (row.What == Plant::Unreadable && geteuid() == 0) {
    PlantFile(row, SavePath(), root_);
    // Rights given up cannot be taken back, so a child gives them up while the parent stays root
    // and can clean the folder. The child can still rename root's file, because that takes write
    // permission on the folder, which SetUp gives to all.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      constexpr uid_t Nobody = 65534;
      // The group goes first: once the user is no longer root, the process may not change its
      // group.
      if (setgid(Nobody) != 0 || setuid(Nobody) != 0) {
        // 77 tells the parent to skip the test; 0 means that all held and 1 that a check failed.
        // _exit leaves at once, so the child does not run the rest of the test program or remove
        // the folder.
        _exit(77);
      }
      const std::string failure = StartAndEnd(row, SavePath());
      // stderr is unbuffered, so the message gets out although _exit flushes no streams.
      std::fputs(failure.c_str(), stderr);
      _exit(failure.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit status to read, and fails the test here.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
      GTEST_SKIP() << "cannot give up root here";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's line above";
    // Without this return the case would be planted and run a second time, as root.
    return;
  }
  PlantFile(row, SavePath(), root_);
  EXPECT_EQ(StartAndEnd(row, SavePath()), "");
}

// The "Damaged" row has eight numbers in its first line where the valid example has nine.
// "TooLarge" is a problem of its own to the reader but shares the "damaged" ending, and the last
// three rows share "not-a-file".
const UnusableCase UnusableCases[] = {
    {"Empty", Plant::Bytes, "", Unusable::Damaged, "damaged"},
    {"Damaged", Plant::Bytes, "1,1,1,8,4,2,1,0\r\n0776071200160144\r\n", Unusable::Damaged,
     "damaged"},
    {"TooLarge", Plant::HugeSparseFile, "", Unusable::TooLarge, "damaged"},
    {"ModeNone", Plant::Unreadable, "", Unusable::Unreadable, "unreadable"},
    {"LinkLoop", Plant::LinkLoop, "", Unusable::Unreadable, "unreadable"},
    {"Directory", Plant::Directory, "", Unusable::NotAFile, "not-a-file"},
    {"Fifo", Plant::Fifo, "", Unusable::NotAFile, "not-a-file"},
    {"DanglingLink", Plant::DanglingLink, "", Unusable::NotAFile, "not-a-file"},
};

// The row's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, UnusableFile, ::testing::ValuesIn(UnusableCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(KeeperFolder, AFileKeptBeforeIsNeverReplaced) {
  WriteFile(root_ / "Brenvik.dat.damaged", "first");
  WriteFile(root_ / "Brenvik.dat.damaged.2", "second");
  WriteFile(SavePath(), "third");
  PuzzleState state = testing_support::TypeAExample();
  SaveKeeper keeper(state, SavePath().string());
  // Numbering starts at 2: the first kept file has no number, the second is ".2", so the third
  // gets ".3".
  EXPECT_EQ(keeper.KeepUnusable(Unusable::Damaged).Path, SavePath().string() + ".damaged.3");
  EXPECT_EQ(ReadFile(root_ / "Brenvik.dat.damaged"), "first");
  EXPECT_EQ(ReadFile(root_ / "Brenvik.dat.damaged.2"), "second");
  EXPECT_EQ(ReadFile(root_ / "Brenvik.dat.damaged.3"), "third");
}

// However many files were kept before, the next one is kept too, and the game saved.
TEST_F(KeeperFolder, NoNumberOfKeptFilesStopsTheSave) {
  WriteFile(root_ / "Brenvik.dat.damaged", "kept");
  // With the unnumbered file this makes 1000 names taken, so the next free one is ".1001".
  for (int number = 2; number <= 1000; ++number) {
    WriteFile(root_ / ("Brenvik.dat.damaged." + std::to_string(number)), "kept");
  }
  WriteFile(SavePath(), "damaged");
  PuzzleState state = testing_support::TypeAExample();
  SaveKeeper keeper(state, SavePath().string());
  EXPECT_EQ(keeper.KeepUnusable(Unusable::Damaged).Path, SavePath().string() + ".damaged.1001");
  EXPECT_EQ(ReadFile(root_ / "Brenvik.dat.damaged.1001"), "damaged");
  ASSERT_TRUE(keeper.SaveForClose());
  EXPECT_EQ(ReadFile(SavePath()), ExampleA);
}

// Stand-ins for the calls that keep a file aside: the system's, or one that fails with errno.
int Fails(int error) {
  // The same convention as the system's calls: -1 is returned and the reason is left in errno.
  errno = error;
  return -1;
}

enum class Refuse { Nothing, NoReplaceAndLinks, TwiceThenWorks };

// Starts from the system's calls and replaces only those the case refuses. When calls is given, it
// counts each attempt to rename without replacing, failed ones included; it must outlive the
// returned calls, which keep the pointer.
KeepCalls KeepCallsThat(Refuse refuse, int* calls = nullptr) {
  KeepCalls keep = SystemKeepCalls();
  // The copy keeps the real rename within reach once keep's own has been overwritten.
  const KeepCalls system = keep;
  switch (refuse) {
    case Refuse::Nothing:
      break;
    case Refuse::NoReplaceAndLinks:
      // A file system with neither RENAME_NOREPLACE nor hard links, as FAT and some network
      // file systems are.
      keep.RenameNoReplace = [](const char*, const char*) { return Fails(EINVAL); };
      keep.Link = [](const char*, const char*) { return Fails(EPERM); };
      break;
    case Refuse::TwiceThenWorks:
      // An input/output error that passes: the start and the first close fail, the next works.
      keep.RenameNoReplace = [system, failures = std::make_shared<int>(2)](const char* from,
                                                                           const char* to) {
        // The count goes 2, 1, 0: two calls fail, and those after reach the system. It sits behind
        // a shared pointer so that copies of this function use up the same two failures.
        return (*failures)-- > 0 ? Fails(EIO) : system.RenameNoReplace(from, to);
      };
      break;
  }
  if (calls != nullptr) {
    // Copied out first, because a wrapper that looked up keep.RenameNoReplace when called would
    // find itself.
    const auto counted = keep.RenameNoReplace;
    keep.RenameNoReplace = [counted, calls](const char* from, const char* to) {
      ++*calls;
      return counted(from, to);
    };
  }
  return keep;
}

// One row: which calls are refused, which names are already taken, and the outcome. Kept chooses
// the branch of the test: a name means the file was moved at once, "" means the first attempt
// failed with Error.
struct KeepCase {
  const char* Name;
  Refuse Refusing;
  // Names taken before: ".damaged" and ".damaged.2" when true.
  bool TwoKeptBefore;
  // Expected: the kept file's name after "Brenvik.dat", or "" with Error.
  const char* Kept;
  int Error;

  friend void PrintTo(const KeepCase& row, std::ostream* out) { *out << row.Name; }
};

class KeepingAside : public KeeperFolder, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepingAside, KeepsWithoutReplacingOrSaysWhy) {
  const KeepCase& row = GetParam();
  if (row.TwoKeptBefore) {
    WriteFile(root_ / "Brenvik.dat.damaged", "first");
    WriteFile(root_ / "Brenvik.dat.damaged.2", "second");
  }
  WriteFile(SavePath(), "damaged");
  // Declared before the keeper, whose calls hold a pointer to it.
  int renames = 0;
  PuzzleState state = testing_support::TypeAExample();
  SaveKeeper keeper(state, SavePath().string(), KeepCallsThat(row.Refusing, &renames));
  const KeptFile kept = keeper.KeepUnusable(Unusable::Damaged);
  if (*row.Kept != '\0') {
    EXPECT_EQ(kept.Path, SavePath().string() + row.Kept);
    EXPECT_EQ(ReadFile(kept.Path), "damaged");
    EXPECT_TRUE(keeper.SaveForClose());
    EXPECT_EQ(ReadFile(SavePath()), ExampleA);
  } else {
    EXPECT_EQ(kept.Path, "");
    EXPECT_EQ(kept.Error, row.Error);
    // Checked before any close, as each further try adds to the count.
    EXPECT_EQ(renames, 1) << "the search went on past a failure that was not a name taken";
    // Nothing replaces a file that could not be kept; the next close tries again.
    EXPECT_FALSE(keeper.SaveForClose());
    EXPECT_EQ(ReadFile(SavePath()), "damaged");
    // Both failures are used up, by the start and by the first close. The search now really runs,
    // finds ".damaged" and ".damaged.2" taken and keeps the file as ".damaged.3", after which the
    // game can be written.
    ASSERT_TRUE(keeper.SaveForClose());
    EXPECT_EQ(ReadFile(SavePath().string() + ".damaged.3"), "damaged");
    EXPECT_EQ(ReadFile(SavePath()), ExampleA);
  }
  if (row.TwoKeptBefore) {
    EXPECT_EQ(ReadFile(root_ / "Brenvik.dat.damaged"), "first");
    EXPECT_EQ(ReadFile(root_ / "Brenvik.dat.damaged.2"), "second");
  }
}

// In the first two rows neither call that refuses to overwrite is available, so a free name has to
// be found by checking; the second row shows that the check respects names already taken.
const KeepCase KeepCases[] = {
    {"WithoutNoReplaceOrLinksByACheckedRename", Refuse::NoReplaceAndLinks, false, ".damaged", 0},
    {"CheckedRenameNeverReplaces", Refuse::NoReplaceAndLinks, true, ".damaged.3", 0},
    {"AnyOtherFailureEndsTheSearch", Refuse::TwiceThenWorks, true, "", EIO},
};

INSTANTIATE_TEST_SUITE_P(Table, KeepingAside, ::testing::ValuesIn(KeepCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------------------------
// How the end went

enum class Step { CommitSession, SaveForClose, SaveAtEnd, EndUnsaved, MakeFolder, RemoveSave };

// Steps run in order on one keeper. The two expectations are separate because a file on disk and
// an end that counts as saved can differ, as in the last row.
struct EndingCase {
  const char* Name;
  std::vector<Step> Steps;
  bool FileAtTheEnd;
  bool SavedAtEnd;

  friend void PrintTo(const EndingCase& row, std::ostream* out) { *out << row.Name; }
};

class Endings : public KeeperFolder, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(Endings, ASaveThatFailedIsNeverTakenForOneThatWasMade) {
  const EndingCase& row = GetParam();
  // The save's folder is missing until MakeFolder, so every write before it fails.
  const fs::path folder = root_ / "later";
  const fs::path path = folder / SaveFileName;
  PuzzleState state = testing_support::TypeAExample();
  SaveKeeper keeper(state, path.string());
  for (const Step step : row.Steps) {
    switch (step) {
      case Step::CommitSession:
        keeper.CommitSessionData();
        break;
      case Step::SaveForClose:
        // The result is not looked at here, since the rows judge only what stands after the last
        // step.
        keeper.SaveForClose();
        break;
      case Step::SaveAtEnd:
        keeper.SaveAtEnd();
        break;
      case Step::EndUnsaved:
        keeper.EndUnsaved();
        break;
      case Step::MakeFolder:
        fs::create_directory(folder);
        break;
      case Step::RemoveSave:
        // Takes away a save already made, so that a file found at the end could only come from a
        // later write.
        fs::remove(path);
        break;
    }
  }
  EXPECT_EQ(fs::exists(path), row.FileAtTheEnd);
  if (row.FileAtTheEnd) {
    EXPECT_EQ(ReadFile(path), ExampleA);
  }
  // Holds for every row, including those that end without a save.
  EXPECT_TRUE(keeper.Ended());
  EXPECT_EQ(keeper.SavedAtEnd(), row.SavedAtEnd);
}

// A failed CommitSession or SaveForClose leaves the end open, and a later save still writes. A
// failed SaveAtEnd or a call to EndUnsaved settles it: later calls write nothing even though the
// folder now exists. In the last row the session save succeeded and the state has not changed
// since, so SaveAtEnd counts as saved without writing the removed file again.
const EndingCase EndingCases[] = {
    {"FailedSessionSaveThenTheEndingWrites",
     {Step::CommitSession, Step::MakeFolder, Step::SaveAtEnd},
     true,
     true},
    {"FailedSessionSaveThenTheCloseWrites",
     {Step::CommitSession, Step::MakeFolder, Step::SaveForClose},
     true,
     true},
    {"FailedCloseSettlesNothingAndTheEndingWrites",
     {Step::SaveForClose, Step::MakeFolder, Step::SaveAtEnd},
     true,
     true},
    {"FailedCloseThenTheCloseAgain",
     {Step::SaveForClose, Step::MakeFolder, Step::SaveForClose},
     true,
     true},
    {"ClosedWithoutSavingWritesNothingAfter",
     {Step::SaveForClose, Step::MakeFolder, Step::EndUnsaved, Step::SaveAtEnd, Step::SaveForClose},
     false,
     false},
    {"FailedEndingIsSettledUnsaved",
     {Step::SaveAtEnd, Step::MakeFolder, Step::SaveAtEnd, Step::SaveForClose},
     false,
     false},
    {"SessionSaveThenTheUnchangedEndWritesNothing",
     {Step::MakeFolder, Step::CommitSession, Step::RemoveSave, Step::SaveAtEnd},
     false,
     true},
};

INSTANTIATE_TEST_SUITE_P(Table, Endings, ::testing::ValuesIn(EndingCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace brenvik
