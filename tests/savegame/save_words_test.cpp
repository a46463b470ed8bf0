// The lines of a failed save put together from their words, and the system's reasons in the
// game's language.
#include <locale.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "savegame/save_words.h"

extern char** environ;

// The C library's newlocale() never frees its copy of LOCPATH's folders (made with argz_add_sep,
// which only the library itself calls), so each locale made from the test's private folder
// leaves that list behind; no allocation of the game's own goes through it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:argz_add_sep\n";
}

namespace brenvik {
namespace {

struct LineCase {
  const char* Name;
  WriteStep Step;
  const char* Path;
  const char* Expected;
};

void PrintTo(const LineCase& line, std::ostream* out) {
  *out << line.Name;
}

// The English lines are the ones the game printed before its words could be translated.
const LineCase LineCases[] = {
    {"NothingWrittenBeforeTheTemporaryFile", WriteStep::CreateTemporary, "Brenvik.dat",
     "brenvik: Brenvik.dat: game not saved: cannot create a temporary file: Permission denied"},
    {"TheOldFileKeptAfterIt", WriteStep::Replace, "Brenvik.dat",
     "brenvik: Brenvik.dat: game not saved, the old file is kept: cannot replace: Permission "
     "denied"},
    {"EveryOtherStepNamed", WriteStep::Flush, "/saves/Brenvik.dat",
     "brenvik: /saves/Brenvik.dat: game not saved, the old file is kept: cannot flush to disk: "
     "Permission denied"},
    {"APathHoldingAPlaceholderStaysAsItIs", WriteStep::Write, "/odd %2 %1/Brenvik.dat",
     "brenvik: /odd %2 %1/Brenvik.dat: game not saved, the old file is kept: cannot write: "
     "Permission denied"},
};

class FailedSaveLines : public ::testing::TestWithParam<LineCase> {
 protected:
  void SetUp() override {
    setenv("LANGUAGE", "de", 1);
    ASSERT_NE(setlocale(LC_ALL, "C.UTF-8"), nullptr);
    SetSystemReasonsLanguage("");
  }
  void TearDown() override {
    setlocale(LC_ALL, "C");
    unsetenv("LANGUAGE");
  }
};

TEST_P(FailedSaveLines, ReadAsTheEnglishWordsSayThem) {
  const LineCase& c = GetParam();
  EXPECT_EQ(FailedSaveLine(SaveWords{}, c.Path, c.Step, EACCES), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedSaveLines, ::testing::ValuesIn(LineCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The player's locale and languages, the language the game speaks, and the reason the game
// gives. The C library has its German words in the libc-l10n package, which the tests' set-up
// installs; the German locale is the test's own (see SystemReasons below), and the machine's own
// locales are out of sight, so Swedish is one it lacks.
struct ReasonCase {
  const char* Name;
  const char* Locale;    // LC_ALL
  const char* Language;  // LANGUAGE, or nullptr for none
  const char* Speaks;    // the game's language, "" for English
  const char* Expected;
};

void PrintTo(const ReasonCase& reason, std::ostream* out) {
  *out << reason.Name;
}

const ReasonCase ReasonCases[] = {
    // A desktop's German player: the library's own choice, as in every other program.
    {"GermanDesktop", "de_DE.UTF-8", nullptr, "de_DE", "Keine Berechtigung"},
    {"GermanDesktopWithLanguage", "de_DE.UTF-8", "de", "de_DE", "Keine Berechtigung"},
    // LANGUAGE alone chose German, under the C locales, where the library itself would stay
    // English whatever LANGUAGE says: the reasons come from the German locale.
    {"LanguageUnderCUtf8", "C.UTF-8", "de", "de_DE", "Keine Berechtigung"},
    {"LanguageUnderC", "C", "de", "de_DE", "Keine Berechtigung"},
    // English beside a game that speaks English, whatever the player's language.
    {"EnglishGameOnAGermanDesktop", "de_DE.UTF-8", nullptr, "", "Permission denied"},
    {"EnglishGameUnderLanguage", "C.UTF-8", "de", "", "Permission denied"},
    // A language whose locale the machine lacks: English, never a stand-in's words.
    {"NoLocaleOfTheGamesLanguage", "C.UTF-8", "sv", "sv_SE", "Permission denied"},
};

// The locales are built once into a private folder (LOCPATH), so the test needs neither root
// nor locales generated on the machine, and the machine's own ones do not count.
class SystemReasons : public ::testing::TestWithParam<ReasonCase> {
 public:
  static void SetUpTestSuite() {
    std::string made = (std::filesystem::temp_directory_path() / "brenvik_reasons_XXXXXX").string();
    ASSERT_NE(mkdtemp(made.data()), nullptr) << made;
    root_ = made;
    const std::string target = (root_ / "de_DE.UTF-8").string();
    const char* const args[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", target.c_str(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, "/usr/bin/localedef", nullptr, nullptr,
                          const_cast<char* const*>(args), environ),
              0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // localedef warns (status 1) about details of some sources and still writes the locale.
    ASSERT_TRUE(std::filesystem::exists(root_ / "de_DE.UTF-8" / "LC_MESSAGES"))
        << "localedef could not build de_DE.UTF-8 (Debian package: locales)";
    setenv("LOCPATH", root_.c_str(), 1);
  }
  static void TearDownTestSuite() {
    unsetenv("LOCPATH");
    std::filesystem::remove_all(root_);
  }

 protected:
  void TearDown() override {
    SetSystemReasonsLanguage("");
    setlocale(LC_ALL, "C");
    unsetenv("LANGUAGE");
  }

  static inline std::filesystem::path root_;
};

TEST_P(SystemReasons, FollowTheLanguageTheGameSpeaks) {
  const ReasonCase& c = GetParam();
  ASSERT_NE(setlocale(LC_ALL, c.Locale), nullptr) << c.Locale;
  if (c.Language != nullptr) {
    setenv("LANGUAGE", c.Language, 1);
  } else {
    unsetenv("LANGUAGE");
  }
  SetSystemReasonsLanguage(c.Speaks);
  EXPECT_EQ(SystemReason(EACCES), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Players, SystemReasons, ::testing::ValuesIn(ReasonCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace brenvik
