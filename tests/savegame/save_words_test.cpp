// The lines of a failed save put together from their words, and the system's reasons in the
// game's language.
#include <locale.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <ostream>
#include <string>

#include "savegame/save_words.h"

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
    SetSystemReasonsInEnglish(true);
  }
  void TearDown() override {
    SetSystemReasonsInEnglish(false);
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

// The C library has its German words in the libc-l10n package, which the tests' set-up installs.
TEST(SystemReason, FollowsTheLanguageTheGameSpeaks) {
  setenv("LANGUAGE", "de", 1);
  for (const char* locale : {"C.UTF-8", "C"}) {
    SCOPED_TRACE(locale);
    ASSERT_NE(setlocale(LC_ALL, locale), nullptr);
    SetSystemReasonsInEnglish(false);
    // Under LC_ALL=C too, where the library itself would stay English whatever LANGUAGE says.
    EXPECT_EQ(SystemReason(EACCES), "Keine Berechtigung");
    // English beside a game that speaks English, whatever the player's language.
    SetSystemReasonsInEnglish(true);
    EXPECT_EQ(SystemReason(EACCES), "Permission denied");
  }
  SetSystemReasonsInEnglish(false);
  setlocale(LC_ALL, "C");
  unsetenv("LANGUAGE");
}

}  // namespace
}  // namespace brenvik
