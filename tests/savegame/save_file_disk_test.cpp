// SaveGame and RestoreGame on a real directory: damaged files restore nothing, and a failed
// write keeps the previous game.
#include <fcntl.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "savegame/save_file.h"
#include "tests/savegame/save_test_support.h"

namespace brenvik {
namespace {

namespace fs = std::filesystem;
using testing_support::LivedInState;
using testing_support::SameState;

// The reading tests put something unusable where the save file belongs and check that RestoreGame
// refuses it and leaves the puzzle state untouched. The writing tests call SaveGame and then
// compare the file's bytes, its permissions and the directory's list of names, so that a forgotten
// temporary file shows up as an extra name. Saves that need a locked umask or fewer privileges run
// in a forked child, because neither can be taken back in the test process; the child reports
// through its exit status. Messages are checked by diverting standard error for the length of the
// call.
constexpr std::string_view ExampleA = testing_support::TypeAExampleBytes;
constexpr std::string_view ExampleB = testing_support::TypeBExampleBytes;

// ASSERT_TRUE returns from the function it stands in, so this one has to return void; a failure
// ends the helper but not the test that called it.
void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

// A file that cannot be opened reads as an empty string, which then fails the comparison with an
// example.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lists names of one level only, without looking into subdirectories; as a set, the result does
// not depend on the order in which the directory returns them.
std::set<std::string> Entries(const fs::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Collects what is written to standard error, through a pipe rather than a file so that a
// limit on file sizes cannot cut it short.
class StderrCapture {
 public:
  // Nothing reads the pipe before Finish(), so what is written meanwhile has to fit into the
  // pipe's buffer or the writer would block.
  StderrCapture() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    if (pipe(pipe_) == 0) {
      dup2(pipe_[1], STDERR_FILENO);
      // Descriptor 2 is now this process's only write end. Were this one left open, the read loop
      // in Finish() would never see the end of the data.
      close(pipe_[1]);
    }
  }
  // Puts standard error back even when a failed assertion leaves the test early.
  ~StderrCapture() { Finish(); }
  // May be called again: the first call restores standard error and collects the text, later ones
  // return the same text.
  std::string Finish() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      // Replacing descriptor 2 also closes the last write end here, which lets the loop below end.
      // A forked child holds a copy of that end, so it must have exited before this call.
      dup2(saved_, STDERR_FILENO);
      close(saved_);
      saved_ = -1;
      char buffer[4096];
      ssize_t got = 0;
      while ((got = read(pipe_[0], buffer, sizeof buffer)) > 0) {
        text_.append(buffer, static_cast<std::size_t>(got));
      }
      close(pipe_[0]);
    }
    return text_;
  }

 private:
  // At -1 there is nothing to restore, which is also how Finish() knows that it has already run.
  int saved_ = -1;
  int pipe_[2] = {-1, -1};
  std::string text_;
};

// A fresh directory per test, readable by everyone so an unprivileged child can reach it.
class SaveDirectory : public ::testing::Test {
 protected:
  // mkdtemp writes the chosen name over the six X's in the string's own buffer and creates the
  // directory with mode 0700, which is why the permissions are widened afterwards.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "brenvik-save-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::permissions(root_, fs::perms(0755));
  }
  // Entries cannot be removed from a directory without write permission, so the owner's rights are
  // given back to the subdirectories first. The iterator does not visit root_ itself, hence the
  // separate call for it.
  void TearDown() override {
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
      std::error_code ignored;
      if (entry.is_directory(ignored)) {
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
      }
    }
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root_);
  }
  fs::path SavePath() const { return root_ / SaveFileName; }

  fs::path root_;
};

// ---------------------------------------------------------------------------------------------
// Reading

enum class Kind { Bytes, Directory, Fifo, DeviceLink, DanglingLink, HugeSparseFile };

// Bytes is used by rows of Kind::Bytes alone; the other kinds build their obstacle in the test
// body.
struct DamagedFile {
  const char* Name;
  Kind What;
  std::string Bytes;

  // Makes a failure message show the row's name instead of a dump of its bytes.
  friend void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.Name; }
};

// Swaps the first line and keeps the example from its first CR on, so the line end and the grid
// stay as they were. The example must contain a CR, otherwise substr throws.
std::string WithSettings(std::string_view settings, std::string_view example) {
  return std::string(settings) + std::string(example.substr(example.find('\r')));
}
// Keeps the settings line with its line end and replaces everything after it, so grid has to bring
// its own line end, or deliberately a wrong one.
std::string WithGrid(std::string_view example, std::string_view grid) {
  return std::string(example.substr(0, example.find('\n') + 1)) + std::string(grid);
}

class DamagedFileTest : public SaveDirectory, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, RestoresNothingAndLeavesTheStateAsItWas) {
  const DamagedFile& row = GetParam();
  const fs::path path = SavePath();
  switch (row.What) {
    case Kind::Bytes:
      WriteFile(path, row.Bytes);
      break;
    case Kind::Directory:
      fs::create_directory(path);
      WriteFile(path / "inside", ExampleA);
      break;
    case Kind::Fifo:
      // Opening a FIFO for reading in the ordinary way waits for a writer, and there is none: a
      // restore that did so would hang this test instead of failing it.
      ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
      break;
    case Kind::DeviceLink:
      // This device never reports an end of file, so reading until the end would not finish.
      fs::create_symlink("/dev/zero", path);
      break;
    case Kind::DanglingLink:
      fs::create_symlink(root_ / "gone", path);
      break;
    case Kind::HugeSparseFile:
      WriteFile(path, ExampleA);
      // Grows the file to 1 GiB of zero bytes without writing them. Its beginning is still a valid
      // save, so the restore must not accept it on the strength of its first lines.
      fs::resize_file(path, std::uintmax_t{1} << 30);
      break;
  }
  PuzzleState state = LivedInState();
  // The copy is the reference for the whole state, so a restore that fills in some fields before
  // it finds the error is caught as well.
  const PuzzleState before = state;
  const RestoreResult result = RestoreGame(state, path.string());
  EXPECT_FALSE(result.Restored);
  EXPECT_EQ(result.HiddenLevelIndex, 0);
  EXPECT_TRUE(SameState(state, before));

  // The same bytes go straight to the parser too, which shows that it refuses them by itself and
  // not through a check made while reading the file.
  if (row.What == Kind::Bytes) {
    PuzzleState pure = LivedInState();
    EXPECT_FALSE(ParseSaveFile(row.Bytes, pure).Restored);
    EXPECT_TRUE(SameState(pure, before));
  }
}

// The data contains NUL bytes, so its length must come from the array, less the terminator, and
// not from a search for the first NUL.
constexpr char Garbage[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe\x80\x01,,\r\n\x7f\xc3\xa9";

// Each row breaks one thing in a file that is otherwise one of the two worked examples, so
// the row fails for its own reason and not for an earlier one.
const DamagedFile DamagedFiles[] = {
    {"Empty", Kind::Bytes, ""},
    {"OnlyTheSettingsLine", Kind::Bytes, "1,1,1,8,4,2,1,0,0\r\n"},
    {"OnlyTheSettingsLineWithoutEnd", Kind::Bytes, "1,1,1,8,4,2,1,0,0"},
    {"EmptyGridLine", Kind::Bytes, "1,1,1,8,4,2,1,0,0\r\n\r\n"},
    {"LinesSwapped", Kind::Bytes, "0776071200160144\r\n1,1,1,8,4,2,1,0,0\r\n"},
    {"NotNumbers", Kind::Bytes, WithSettings("a,b,c,d,e,f,g,h,i", ExampleA)},
    {"EightFields", Kind::Bytes, WithSettings("1,1,1,8,4,2,1,0", ExampleA)},
    {"TenFields", Kind::Bytes, WithSettings("1,1,1,8,4,2,1,0,0,0", ExampleA)},
    {"TrailingComma", Kind::Bytes, WithSettings("1,1,1,8,4,2,1,0,0,", ExampleA)},
    {"EmptyField", Kind::Bytes, WithSettings("1,1,,8,4,2,1,0,0", ExampleA)},
    {"SpaceBeforeField", Kind::Bytes, WithSettings("1, 1,1,8,4,2,1,0,0", ExampleA)},
    {"SpaceAtLineEnd", Kind::Bytes, WithSettings("1,1,1,8,4,2,1,0,0 ", ExampleA)},
    {"PlusSign", Kind::Bytes, WithSettings("+1,1,1,8,4,2,1,0,0", ExampleA)},
    {"MinusZero", Kind::Bytes, WithSettings("1,1,1,8,4,2,1,-0,0", ExampleA)},
    {"LeadingZero", Kind::Bytes, WithSettings("1,01,1,8,4,2,1,0,0", ExampleA)},
    {"DecimalPoint", Kind::Bytes, WithSettings("1,1,1,8.0,4,2,1,0,0", ExampleA)},
    {"GameType0", Kind::Bytes, WithSettings("0,1,1,8,4,2,1,0,0", ExampleA)},
    {"GameType5", Kind::Bytes, WithSettings("5,1,1,8,4,2,1,0,0", ExampleA)},
    {"GameTypeWrapsTo1In16Bits", Kind::Bytes, WithSettings("65537,1,1,8,4,2,1,0,0", ExampleA)},
    {"WidthWrapsTo8In16Bits", Kind::Bytes, WithSettings("1,1,1,65544,4,2,1,0,0", ExampleA)},
    {"LevelWrapsTo1In32Bits", Kind::Bytes, WithSettings("1,4294967297,1,8,4,2,1,0,0", ExampleA)},
    {"Level0", Kind::Bytes, WithSettings("1,0,1,8,4,2,1,0,0", ExampleA)},
    {"Level4ForTypeA", Kind::Bytes, WithSettings("1,4,1,8,4,2,1,0,0", ExampleA)},
    {"Level9ForTypeB", Kind::Bytes, WithSettings("2,9,4,4,4,1,0,0,0", ExampleB)},
    {"Width3", Kind::Bytes, WithSettings("2,1,4,3,4,1,0,0,0", ExampleB)},
    {"Width11", Kind::Bytes, WithSettings("2,1,4,11,4,1,0,0,0", ExampleB)},
    {"Height3", Kind::Bytes, WithSettings("1,1,1,8,3,2,1,0,0", ExampleA)},
    {"Height11", Kind::Bytes, WithSettings("1,1,1,8,11,2,1,0,0", ExampleA)},
    {"TargetCount0", Kind::Bytes, WithSettings("1,1,1,8,4,0,1,0,0", ExampleA)},
    {"TargetCount5ForTypeA", Kind::Bytes, WithSettings("1,1,1,8,4,5,1,0,0", ExampleA)},
    {"TargetCount51ForTypeB", Kind::Bytes, WithSettings("2,1,4,4,4,51,0,0,0", ExampleB)},
    {"PressCountBelowSwitchesSet", Kind::Bytes, WithSettings("1,1,1,8,4,2,0,0,0", ExampleA)},
    {"PressCountAboveSwitchesSet", Kind::Bytes, WithSettings("1,1,1,8,4,2,2,0,0", ExampleA)},
    {"PressCountCountsASwitchOffTheBoard", Kind::Bytes,
     "1,1,1,4,4,1,1,0,0\r\n0000000000160512\r\n"},
    {"Celebration4", Kind::Bytes, WithSettings("1,1,1,8,4,2,1,4,0", ExampleA)},
    {"HiddenLevelIndex8ForTypeA", Kind::Bytes, WithSettings("1,1,1,8,4,2,1,0,8", ExampleA)},
    {"HiddenLevelIndex3ForTypeB", Kind::Bytes, WithSettings("2,1,4,4,4,1,0,0,3", ExampleB)},
    {"PlayRows4ForTypeA", Kind::Bytes, WithSettings("1,1,4,4,4,1,0,0,0", ExampleB)},
    {"PlayRows0ForTypeA", Kind::Bytes, "1,1,0,8,4,2,0,0,0\r\n\r\n"},
    {"PlayRowsOtherThanHeightForTypeB", Kind::Bytes,
     "2,1,5,4,4,1,0,0,0\r\n" + std::string(80, '0') + "\r\n"},
    {"GridLineOneCharacterShort", Kind::Bytes, WithGrid(ExampleA, "077607120016014\r\n")},
    {"GridLineOneCharacterLong", Kind::Bytes, WithGrid(ExampleA, "07760712001601440\r\n")},
    {"GridLineOneCodeShortForHeight10", Kind::Bytes,
     "3,1,10,10,10,6,0,0,0\r\n" + std::string(156, '0') + "\r\n"},
    {"GridLineWithALetter", Kind::Bytes, WithGrid(ExampleA, "07a6071200160144\r\n")},
    {"GridLineWithASpace", Kind::Bytes, WithGrid(ExampleA, "0776 71200160144\r\n")},
    {"GridLineWithASign", Kind::Bytes, WithGrid(ExampleA, "+776071200160144\r\n")},
    {"RowCode1024", Kind::Bytes, WithGrid(ExampleA, "1024071200160144\r\n")},
    {"RowCode9999", Kind::Bytes, WithGrid(ExampleA, "0776071200169999\r\n")},
    {"CrAloneAsLineEnds", Kind::Bytes, "1,1,1,8,4,2,1,0,0\r0776071200160144\r"},
    {"CrWithoutLfAtTheEnd", Kind::Bytes, WithGrid(ExampleA, "0776071200160144\r")},
    {"DoubledCr", Kind::Bytes, "1,1,1,8,4,2,1,0,0\r\r\n0776071200160144\r\n"},
    {"EmptyThirdLine", Kind::Bytes, std::string(ExampleA) + "\r\n"},
    {"ThirdLine", Kind::Bytes, std::string(ExampleA) + "0\r\n"},
    {"ByteAfterTheLastLineEnd", Kind::Bytes, std::string(ExampleA) + "0"},
    {"ByteOrderMark", Kind::Bytes, "\xEF\xBB\xBF" + std::string(ExampleA)},
    {"NulInTheGridLine", Kind::Bytes,
     WithGrid(ExampleA, std::string("0776\0"
                                    "712001601440\r\n",
                                    19))},
    {"BinaryGarbage", Kind::Bytes, std::string(std::begin(Garbage), std::end(Garbage) - 1)},
    {"OversizedFile", Kind::Bytes, std::string(ExampleA) + std::string(MaxSaveFileBytes, '0')},
    {"HugeSparseFile", Kind::HugeSparseFile, ""},
    {"DirectoryOfThatName", Kind::Directory, ""},
    {"FifoOfThatName", Kind::Fifo, ""},
    {"LinkToADevice", Kind::DeviceLink, ""},
    {"DanglingLink", Kind::DanglingLink, ""},
};

// The grid line holds four grids of PlayRows codes with four digits each: 16 digits for one row,
// 80 for five, 160 for ten, so 156 is one code short. The wrapping rows hold numbers that look
// valid once narrowed: 65537 becomes 1 and 65544 becomes 8 in 16 bits, 4294967297 becomes 1 in 32
// bits. The row with a NUL passes its length, 5 + 14 = 19, because the string would otherwise end
// at the NUL. Names must be unique and made of letters, digits or underscores to serve as test
// names.
INSTANTIATE_TEST_SUITE_P(Table, DamagedFileTest, ::testing::ValuesIn(DamagedFiles),
                         [](const auto& info) { return std::string(info.param.Name); });

// Having no save is an ordinary case and not damage, so unlike a damaged file it must not cause a
// message.
TEST_F(SaveDirectory, NoFileRestoresNothingAndSaysNothing) {
  PuzzleState state = LivedInState();
  const PuzzleState before = state;
  StderrCapture capture;
  const RestoreResult result = RestoreGame(state, SavePath().string());
  EXPECT_EQ(capture.Finish(), "");
  EXPECT_FALSE(result.Restored);
  EXPECT_TRUE(SameState(state, before));
}

TEST_F(SaveDirectory, DamagedFileIsReportedInOneLine) {
  WriteFile(SavePath(), "1,1,1,8,4,2,1,0\r\n");
  PuzzleState state;
  StderrCapture capture;
  RestoreGame(state, SavePath().string());
  const std::string said = capture.Finish();
  // One line end in all, and that one as the last character, means exactly one complete line.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(said.back(), '\n');
}

// ---------------------------------------------------------------------------------------------
// Writing

TEST_F(SaveDirectory, SaveWritesTheExactBytesAndLeavesNothingElse) {
  ASSERT_TRUE(SaveGame(testing_support::TypeAExample(), 0, SavePath().string()));
  EXPECT_EQ(ReadFile(SavePath()), ExampleA);
  EXPECT_EQ(Entries(root_), std::set<std::string>{SaveFileName});
}

// Writing over the old file without cutting it would leave the tail of the longer example behind
// the new bytes.
TEST_F(SaveDirectory, SaveReplacesALongerFileWhole) {
  WriteFile(SavePath(), ExampleB);
  ASSERT_TRUE(SaveGame(testing_support::TypeAExample(), 0, SavePath().string()));
  EXPECT_EQ(ReadFile(SavePath()), ExampleA);
  EXPECT_EQ(Entries(root_), std::set<std::string>{SaveFileName});
}

TEST_F(SaveDirectory, SaveAndRestoreUseTheWorkingDirectoryByDefault) {
  const fs::path previous = fs::current_path();
  fs::current_path(root_);
  PuzzleState saved = testing_support::TypeBExample();
  // Celebration and the index 2 below differ from zero, so a field lost on the way to the file or
  // back is noticed.
  saved.Celebration = CelebrationWithinTarget;
  const bool written = SaveGame(saved, 2);
  PuzzleState restored;
  const RestoreResult result = RestoreGame(restored);
  // The working directory belongs to the whole process, so it is put back before the first
  // assertion that could leave the test; TearDown removes root_ afterwards.
  fs::current_path(previous);
  ASSERT_TRUE(written);
  EXPECT_TRUE(result.Restored);
  EXPECT_EQ(result.HiddenLevelIndex, 2);
  EXPECT_TRUE(SameState(restored, saved));
  // The name is spelled out here instead of taken from SaveFileName, so a change of that constant
  // fails the test.
  EXPECT_TRUE(fs::is_regular_file(root_ / "Brenvik.dat"));
}

// A first file gets 0666 less the umask, as any file the user makes; a replaced one keeps its
// own permissions, whatever the mask. The save runs in a child that the kernel ends should it
// set the umask at all, even only to read it: the mask is shared by every thread, and a file
// another thread makes in that instant would get the wrong permissions.
struct ModeCase {
  // An empty Replaced means that no file exists before the save; otherwise it is the mode of the
  // file to be replaced.
  const char* Name;
  mode_t Umask;
  std::optional<mode_t> Replaced;
  mode_t Expected;

  friend void PrintTo(const ModeCase& row, std::ostream* out) { *out << row.Name; }
};

class SaveMode : public SaveDirectory, public ::testing::WithParamInterface<ModeCase> {};

// The wait status of a child that saves under mask and may not call umask(2).
int SaveWithTheUmaskLocked(mode_t mask, const fs::path& path) {
  // Mask and filter are confined to the child. The -1 returned when fork or waitpid fails does not
  // read as a normal exit, so the caller's WIFEXITED check reports it.
  const pid_t child = fork();
  if (child < 0) {
    return -1;
  }
  if (child == 0) {
    // Has to come before the filter, which from then on kills the process for this very call.
    umask(mask);
    // The native system call numbers only: the save makes no other kind of call.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_umask, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    // The filter loads the call's number and compares it with umask's: when equal it jumps 0
    // instructions and reaches the kill, otherwise it skips one and reaches the allow.
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    // The kernel lets an unprivileged process install a filter only after it has given up gaining
    // new privileges, so the order of these two calls matters.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
      _exit(2);
    }
    // _exit leaves out the exit handlers and the flushing of stdio buffers copied from the parent,
    // which could otherwise print pending output twice. Status 0 is a save that succeeded, 1 one
    // that failed, and 2 above a lock that could not be set.
    _exit(SaveGame(testing_support::TypeAExample(), 0, path.string()) ? 0 : 1);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) {
    return -1;
  }
  return status;
}

TEST_P(SaveMode, FollowsTheUmaskOrTheReplacedFileWithoutSettingTheMask) {
  const ModeCase& row = GetParam();
  if (row.Replaced) {
    WriteFile(SavePath(), ExampleB);
    // Set only after the content is written, since an ordinary user could not open a file of mode
    // 0444 for writing.
    fs::permissions(SavePath(), fs::perms(*row.Replaced));
  }
  const int status = SaveWithTheUmaskLocked(row.Umask, SavePath());
  // A process killed by a seccomp filter ends with SIGSYS. The checks go from the most specific
  // cause to the plain failure, so the message names the right one.
  ASSERT_FALSE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS) << "the save set the umask";
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  ASSERT_NE(WEXITSTATUS(status), 2) << "the child could not lock the umask";
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the save failed";
  EXPECT_EQ(fs::status(SavePath()).permissions(), fs::perms(row.Expected));
  EXPECT_EQ(ReadFile(SavePath()), ExampleA);
  EXPECT_EQ(Entries(root_), std::set<std::string>{SaveFileName});
}

// For a first file the expected mode is 0666 with the mask's bits cleared: 022 gives 0644, 077
// gives 0600, and 0277 gives 0400, where the bytes must arrive although the owner may not write.
// For a replaced file the mask plays no part, so 0666 stays 0666 even under 077.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveMode,
    ::testing::Values(ModeCase{"FirstFileUnderTheUsualMask", 022, std::nullopt, 0644},
                      ModeCase{"FirstFileUnderAPrivateMask", 077, std::nullopt, 0600},
                      ModeCase{"FirstFileUnderAGroupMask", 002, std::nullopt, 0664},
                      ModeCase{"FirstFileUnderNoMask", 0, std::nullopt, 0666},
                      ModeCase{"FirstFileReadOnlyToItsOwnerIsStillWritten", 0277, std::nullopt,
                               0400},
                      ModeCase{"ReplacedFileKeepsACloserMode", 022, 0640, 0640},
                      ModeCase{"ReplacedFileKeepsAModeTheMaskWouldNarrow", 077, 0666, 0666},
                      ModeCase{"ReplacedReadOnlyFileStaysReadOnly", 022, 0444, 0444}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SaveDirectory, SaveOverAFifoDoesNotBlock) {
  // Opening a FIFO for writing would wait for a reader; the save only renames over it.
  ASSERT_EQ(mkfifo(SavePath().c_str(), 0644), 0);
  ASSERT_TRUE(SaveGame(testing_support::TypeAExample(), 0, SavePath().string()));
  // Reading would itself block if the FIFO were still there, so getting the bytes shows that a
  // regular file has taken its place.
  EXPECT_EQ(ReadFile(SavePath()), ExampleA);
}

// Runs the save as an ordinary user: root writes into a read-only directory regardless, so as
// root the save runs in a child that has given up its privileges. Returns false when that is
// impossible here.
bool SaveAsUnprivilegedUser(const fs::path& path, bool& saved) {
  // An ordinary user is already held to the directory's permissions, so the save can run in this
  // process.
  if (geteuid() != 0) {
    saved = SaveGame(testing_support::TypeAExample(), 0, path.string());
    return true;
  }
  const pid_t child = fork();
  if (child < 0) {
    return false;
  }
  if (child == 0) {
    constexpr uid_t Nobody = 65534;
    // The user is changed last: once root is given up, the process may no longer change its
    // groups.
    if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0) {
      // A status of its own, apart from the save's 0 and 1, so that the parent can tell that the
      // privileges could not be dropped and the test is skipped.
      _exit(77);
    }
    _exit(SaveGame(testing_support::TypeAExample(), 0, path.string()) ? 0 : 1);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 77) {
    return false;
  }
  saved = WEXITSTATUS(status) == 0;
  return true;
}

// The file layer's limit on file size stands in for a full disk: the write stops part way, as
// it does with ENOSPC, and root is held to it too.
bool SaveOnAFullDisk(const fs::path& path) {
  struct rlimit previous = {};
  getrlimit(RLIMIT_FSIZE, &previous);
  struct rlimit small = previous;
  // Only the soft limit is lowered. The hard one stays, so the old value can be restored without
  // privileges.
  small.rlim_cur = 10;
  // By default this signal would end the process at the limit; ignored, it lets the write fail
  // with an error that SaveGame can handle. It is therefore ignored before the limit is set and
  // restored after the limit is lifted.
  const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const bool saved = SaveGame(testing_support::TypeAExample(), 0, path.string());
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, previousHandler);
  return saved;
}

// The first two leave a valid older save in place; the other three make the target path itself
// unusable.
enum class Obstacle { ReadOnlyDirectory, DiskFull, DirectoryInTheWay, ParentIsAFile, NoParent };

struct FailedWrite {
  const char* Name;
  Obstacle What;

  friend void PrintTo(const FailedWrite& write, std::ostream* out) { *out << write.Name; }
};

class FailedWriteTest : public SaveDirectory, public ::testing::WithParamInterface<FailedWrite> {};

// The first switch prepares the obstacle, the second runs the save against it, and the third
// checks that what stood there before is unchanged.
TEST_P(FailedWriteTest, KeepsTheOldFileLeavesNoTemporaryAndSaysOneLine) {
  fs::path path = SavePath();
  switch (GetParam().What) {
    case Obstacle::ReadOnlyDirectory:
    case Obstacle::DiskFull:
      WriteFile(path, ExampleB);
      break;
    case Obstacle::DirectoryInTheWay:
      fs::create_directory(path);
      // Gives the directory some content, so that a save which cleared it out of the way would be
      // noticed.
      WriteFile(path / "inside", ExampleB);
      break;
    case Obstacle::ParentIsAFile:
      WriteFile(root_ / "file", ExampleB);
      path = root_ / "file" / SaveFileName;
      break;
    case Obstacle::NoParent:
      path = root_ / "missing" / SaveFileName;
      break;
  }
  // Taken after the preparation and before the save, so that any name left over or lost afterwards
  // is the save's doing.
  const std::set<std::string> entriesBefore = Entries(root_);

  // Starts as true so that a path which forgot to set it would fail the check below instead of
  // passing it.
  bool saved = true;
  StderrCapture capture;
  switch (GetParam().What) {
    case Obstacle::ReadOnlyDirectory: {
      // Write permission is withdrawn only around the save and given back at once, whether or not
      // the save could run, so the later steps find the directory usable.
      fs::permissions(root_, fs::perms(0555));
      const bool ran = SaveAsUnprivilegedUser(path, saved);
      fs::permissions(root_, fs::perms(0755));
      if (!ran) {
        capture.Finish();
        GTEST_SKIP() << "cannot run the save without write permission here";
      }
      break;
    }
    case Obstacle::DiskFull:
      saved = SaveOnAFullDisk(path);
      break;
    default:
      saved = SaveGame(testing_support::TypeAExample(), 0, path.string());
      break;
  }
  // Ends the capture before the checks, so that it holds only what was said during the save.
  const std::string said = capture.Finish();

  EXPECT_FALSE(saved);
  EXPECT_EQ(Entries(root_), entriesBefore);
  switch (GetParam().What) {
    case Obstacle::ReadOnlyDirectory:
    case Obstacle::DiskFull:
      EXPECT_EQ(ReadFile(path), ExampleB);
      break;
    case Obstacle::DirectoryInTheWay:
      EXPECT_TRUE(fs::is_directory(path));
      EXPECT_EQ(Entries(path), std::set<std::string>{"inside"});
      EXPECT_EQ(ReadFile(path / "inside"), ExampleB);
      break;
    case Obstacle::ParentIsAFile:
      EXPECT_EQ(ReadFile(root_ / "file"), ExampleB);
      break;
    // There is no old file to compare; that the missing directory was not created follows from the
    // list of entries above.
    case Obstacle::NoParent:
      break;
  }
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_TRUE(!said.empty() && said.back() == '\n') << said;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailedWriteTest,
    ::testing::Values(FailedWrite{"ReadOnlyDirectory", Obstacle::ReadOnlyDirectory},
                      FailedWrite{"DiskFull", Obstacle::DiskFull},
                      FailedWrite{"DirectoryInTheWay", Obstacle::DirectoryInTheWay},
                      FailedWrite{"ParentIsAFile", Obstacle::ParentIsAFile},
                      FailedWrite{"NoParent", Obstacle::NoParent}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace brenvik
