// The save file's bytes, formatted and parsed on strings without touching the disk.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "engine/new_game.h"
#include "engine/random_source.h"
#include "savegame/save_file.h"
#include "tests/savegame/restore_oracle.h"
#include "tests/savegame/save_test_support.h"

namespace brenvik {
namespace {

using testing_support::ExpectedAfterRestore;
using testing_support::LivedInState;
using testing_support::RandomHiddenLevelIndex;
using testing_support::RandomSavableState;
using testing_support::RowPicture;
using testing_support::SameState;
using testing_support::SetRow;

// One hand-worked game and the file text it must give. Both parse and format tests take the same
// case, so writer and reader are held to fixed bytes and not merely to each other. Make is a
// function pointer, so each use builds a fresh state.
struct WorkedExample {
  const char* Name;
  PuzzleState (*Make)();
  std::int16_t HiddenLevelIndex;
  std::string_view Bytes;

  // GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
  // failure would dump the struct's raw bytes.
  friend void PrintTo(const WorkedExample& example, std::ostream* out) { *out << example.Name; }
};

class WorkedExampleTest : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExampleTest, FormatsToTheExactBytes) {
  EXPECT_EQ(FormatSaveFile(GetParam().Make(), GetParam().HiddenLevelIndex), GetParam().Bytes);
}

TEST_P(WorkedExampleTest, ParsesBackIntoTheSameGame) {
  PuzzleState state = LivedInState();
  // The copy must be taken before the parse, which changes state in place. ExpectedAfterRestore
  // needs the old values for what the file does not carry.
  const PuzzleState before = state;
  const RestoreResult result = ParseSaveFile(GetParam().Bytes, state);
  ASSERT_TRUE(result.Restored);
  // The hidden level index comes back in the result and is passed to the writer as a separate
  // argument, so it is checked apart from the state.
  EXPECT_EQ(result.HiddenLevelIndex, GetParam().HiddenLevelIndex);
  EXPECT_TRUE(SameState(state, ExpectedAfterRestore(GetParam().Make(), before)));
}

INSTANTIATE_TEST_SUITE_P(BothExamples, WorkedExampleTest,
                         ::testing::Values(WorkedExample{"TypeA8Wide",
                                                         testing_support::TypeAExample, 0,
                                                         testing_support::TypeAExampleBytes},
                                           WorkedExample{"TypeB4x4", testing_support::TypeBExample,
                                                         0, testing_support::TypeBExampleBytes}),
                         [](const auto& info) { return std::string(info.param.Name); });

// 17 characters of settings and CRLF make 19; four grids of one row at four digits make 16, and
// the last CRLF brings it to 37.
TEST(SaveFileFormat, TypeAExampleIsThirtySevenBytes) {
  EXPECT_EQ(FormatSaveFile(testing_support::TypeAExample(), 0).size(), 37u);
}

// Code is kept as text because one test pastes it into a file as it stands, leading zeros
// included; the other reads it as a number.
struct RowCodeCase {
  const char* Name;
  const char* Code;
  const char* Cells;  // columns 0..9

  friend void PrintTo(const RowCodeCase& row, std::ostream* out) { *out << row.Name; }
};

class RowCodeTest : public ::testing::TestWithParam<RowCodeCase> {};

// Column c weighs 2^(9-c): column 0 is 512 and column 9 is 1.
TEST_P(RowCodeTest, PacksColumnZeroAsTheTopBit) {
  GridRow row{};
  SetRow(row, GetParam().Cells);
  // stoi reads base 10 by default, so the leading zero of "0512" does not make it octal.
  EXPECT_EQ(RowCode(row), std::stoi(GetParam().Code));
}

TEST_P(RowCodeTest, RestoresEveryColumnOfTheRow) {
  // A type A file whose Lights row carries the code; the state starts with the opposite cells,
  // so a column the reader skips keeps the wrong value.
  const std::string bytes =
      std::string("1,1,1,8,4,1,0,0,0\r\n") + GetParam().Code + "000000000512\r\n";
  PuzzleState state;
  for (int column = 0; column < GridSize; ++column) {
    // The modulo keeps column 10 inside the ten-character string by wrapping it to Cells[0]; the
    // line after the loop then overwrites that value.
    state.Lights[0][column] = GetParam().Cells[column % MaxBoardSide] == '1' ? 0 : 1;
  }
  // Set after the loop, so column 10 is lit in every case and a reader that clears the whole row
  // is caught.
  state.Lights[0][MaxBoardSide] = 1;
  ASSERT_TRUE(ParseSaveFile(bytes, state).Restored);
  EXPECT_EQ(RowPicture(state.Lights[0]), GetParam().Cells);
  EXPECT_EQ(state.Lights[0][MaxBoardSide], 1) << "column 10 is not in the file";
}

// GoalOfTheExample lights columns 0, 2, 3 and 6: 512 + 128 + 64 + 8 = 712. AllTen gives the
// largest code, 1023, so four digits always suffice.
INSTANTIATE_TEST_SUITE_P(Codes, RowCodeTest,
                         ::testing::Values(RowCodeCase{"AllTen", "1023", "1111111111"},
                                           RowCodeCase{"OnlyColumn9", "0001", "0000000001"},
                                           RowCodeCase{"OnlyColumn0", "0512", "1000000000"},
                                           RowCodeCase{"GoalOfTheExample", "0712", "1011001000"},
                                           RowCodeCase{"OuterColumnsOnly", "0063", "0000111111"},
                                           RowCodeCase{"None", "0000", "0000000000"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SaveFileFormat, HeightTenWritesAndReadsA160CharacterGridLine) {
  std::mt19937 random(10);
  const PuzzleState saved = RandomSavableState(random, TypeC, 10, 10);
  const std::string bytes = FormatSaveFile(saved, 2);
  const std::size_t firstEnd = bytes.find("\r\n");
  ASSERT_NE(firstEnd, std::string::npos);
  // Four grids of ten rows at four digits are 160 characters; the other 2 are the closing CRLF.
  EXPECT_EQ(bytes.size() - (firstEnd + 2), 160u + 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

  PuzzleState state = LivedInState();
  const PuzzleState before = state;
  ASSERT_TRUE(ParseSaveFile(bytes, state).Restored);
  EXPECT_TRUE(SameState(state, ExpectedAfterRestore(saved, before)));
}

TEST(SaveFileFormat, OuterColumnsOfANarrowBoardAreWrittenAsTheyStand) {
  // Width 4 after a wider game: columns 4..9 still hold the old puzzle's cells.
  PuzzleState state = testing_support::TypeBExample();
  // 960 from columns 0..3 plus 16 + 8 + 1 from columns 5, 6 and 9 gives 0985. A writer that masked
  // to the board's width would give 0960.
  SetRow(state.Lights[0], "1111011001");
  SetRow(state.Goal[3], "1111000011");
  SetRow(state.Answer[2], "0100111111");
  const std::string bytes = FormatSaveFile(state, 0);
  // The grid line starts at 19 and holds 64 digits, 16 for each grid of four rows: Lights, Goal,
  // the switches, then Answer. The changed rows show up as 0985, 0963 and 0319.
  EXPECT_EQ(bytes.substr(19, 64),
            "0985070400640704"
            "0960096009600963"
            "0000000000000000"
            "0000000003190000");

  PuzzleState restored = LivedInState();
  ASSERT_TRUE(ParseSaveFile(bytes, restored).Restored);
  EXPECT_EQ(RowPicture(restored.Lights[0]), "1111011001");
  EXPECT_EQ(RowPicture(restored.Goal[3]), "1111000011");
  EXPECT_EQ(RowPicture(restored.Answer[2]), "0100111111");
}

TEST(SaveFileFormat, FirstStartWritesTheDefaultSettingsLine) {
  for (std::uint64_t seed : {1u, 2u, 3u, 99u, 12345u}) {
    SCOPED_TRACE(seed);
    PuzzleState state;
    SetDefaults(state);
    SeededRandom random(seed);
    NewGame(state, random);
    const std::string bytes = FormatSaveFile(state, 0);
    // Asserted, not expected, because the substr calls below rely on this length; a start past the
    // end would throw.
    ASSERT_EQ(bytes.size(), 19u + 18u);
    EXPECT_EQ(bytes.substr(0, 19), "1,1,1,8,4,2,0,0,0\r\n");
    // Four codes start at 0, 4, 8 and 12. Columns 8 and 9 weigh 2 and 1, so a code divisible by 4
    // has both off: 0712 passes, 0713 would not.
    const std::string grid = bytes.substr(19, 16);
    EXPECT_EQ(grid.substr(8, 4), "0000") << "no switch is set yet";
    // Columns 8 and 9 are off the board and a first start never set them.
    EXPECT_EQ(std::stoi(grid.substr(0, 4)) % 4, 0) << grid;
    EXPECT_EQ(std::stoi(grid.substr(4, 4)) % 4, 0) << grid;
    EXPECT_EQ(bytes.substr(35), "\r\n");
  }
}

// Every type, width and height, with random cells inside and outside the board: the nine
// numbers and rows 0..PlayRows-1 come back, and nothing else of the target changes.
TEST(SaveFileFormat, RoundTripOfRandomStatesOfEveryTypeAndSize) {
  // One seeded generator feeds every case in turn, so an added or removed draw changes all the
  // cases after it.
  std::mt19937 random(20240613);
  for (std::int16_t type = TypeA; type <= TypeD; ++type) {
    for (std::int16_t width = MinBoardSide; width <= MaxBoardSide; ++width) {
      for (std::int16_t height = MinBoardSide; height <= MaxBoardSide; ++height) {
        for (int sample = 0; sample < 8; ++sample) {
          const PuzzleState saved = RandomSavableState(random, type, width, height);
          const std::int16_t hidden = RandomHiddenLevelIndex(random, type);
          const std::string bytes = FormatSaveFile(saved, hidden);
          // The target has random cells and mostly another type and size, so a field or row the
          // reader leaves out, or touches wrongly, is likely to show.
          PuzzleState target = RandomSavableState(random, TypeD, 9, 7);
          const PuzzleState before = target;
          const RestoreResult result = ParseSaveFile(bytes, target);
          ASSERT_TRUE(result.Restored) << bytes;
          ASSERT_EQ(result.HiddenLevelIndex, hidden) << bytes;
          ASSERT_TRUE(SameState(target, ExpectedAfterRestore(saved, before))) << bytes;
          // Formatting the restored state again must give the same text, a check that does not
          // depend on SameState.
          ASSERT_EQ(FormatSaveFile(target, hidden), bytes);
        }
      }
    }
  }
}

struct LineEndCase {
  const char* Name;
  const char* FirstEnd;
  const char* SecondEnd;

  friend void PrintTo(const LineEndCase& ends, std::ostream* out) { *out << ends.Name; }
};

class LineEndTest : public ::testing::TestWithParam<LineEndCase> {};

// Files a text editor may leave behind: LF line ends, or no end after the grid line.
TEST_P(LineEndTest, RestoresLikeTheFileTheGameWrote) {
  // Offset 19 skips the example's own settings line and CRLF, and 64 stops before its last CRLF,
  // so the line ends are the only difference. The view is wrapped in std::string so it can be
  // joined with +.
  const std::string bytes = std::string("2,1,4,4,4,1,0,0,0") + GetParam().FirstEnd +
                            std::string(testing_support::TypeBExampleBytes.substr(19, 64)) +
                            GetParam().SecondEnd;
  PuzzleState state = LivedInState();
  // Copied before either parse, so both states start equal and any difference comes from the line
  // ends.
  PuzzleState canonical = state;
  ASSERT_TRUE(ParseSaveFile(testing_support::TypeBExampleBytes, canonical).Restored);
  ASSERT_TRUE(ParseSaveFile(bytes, state).Restored);
  EXPECT_TRUE(SameState(state, canonical));
}

// CRLF at both ends is not listed, since that is the file parsed into canonical.
INSTANTIATE_TEST_SUITE_P(Variants, LineEndTest,
                         ::testing::Values(LineEndCase{"LfOnly", "\n", "\n"},
                                           LineEndCase{"CrLfWithoutLastEnd", "\r\n", ""},
                                           LineEndCase{"LfWithoutLastEnd", "\n", ""},
                                           LineEndCase{"CrLfThenLf", "\r\n", "\n"},
                                           LineEndCase{"LfThenCrLf", "\n", "\r\n"}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace brenvik
