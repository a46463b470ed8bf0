// The save file's bytes: formatting a state and checking a file before anything is restored.
#include "savegame/save_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>

#include "engine/new_game.h"

namespace brenvik {

namespace {

constexpr int SavedColumns = 10;
constexpr int MaxRowCode = 1023;
constexpr std::size_t RowCodeDigits = 4;
constexpr std::size_t SettingsFields = 9;
constexpr int GridsInFile = 4;

// The largest target the scramble can set for a type: its largest board at its last level.
constexpr std::int16_t LargestTarget(std::int16_t gameType) {
  return TargetCountFor(gameType, MaxBoardSide, RowsInPlay(gameType, MaxBoardSide),
                        LevelsOf(gameType));
}

// The grids in the order of the grid line.
constexpr std::array<Grid PuzzleState::*, GridsInFile> SavedGrids = {
    &PuzzleState::Lights, &PuzzleState::Goal, &PuzzleState::Switches, &PuzzleState::Answer};

void AppendNumber(std::string& out, int value) {
  out += std::to_string(value);
}

void AppendRowCode(std::string& out, std::int16_t code) {
  std::array<char, RowCodeDigits> digits{};
  int rest = code;
  for (std::size_t i = RowCodeDigits; i-- > 0;) {
    digits[i] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  out.append(digits.data(), digits.size());
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// One settings field as the writer makes it: decimal digits, no sign, no leading zero, and a
// value a 16-bit field holds. Anything else is damage, never a number wrapped into range.
std::optional<std::int16_t> ParseField(std::string_view text) {
  constexpr std::size_t MaxDigits = 5;  // 32767
  if (text.empty() || text.size() > MaxDigits || (text.size() > 1 && text.front() == '0')) {
    return std::nullopt;
  }
  int value = 0;
  for (char c : text) {
    if (!IsDigit(c)) {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
  }
  if (value > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(value);
}

std::optional<std::int16_t> ParseRowCode(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (!IsDigit(c)) {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
  }
  if (value > MaxRowCode) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(value);
}

// Takes the next line off rest. A line ends at LF, with one CR before it dropped, or at the end
// of the bytes, as an editor may leave the last line. A CR anywhere else stays in the line and
// fails it later.
std::optional<std::string_view> TakeLine(std::string_view& rest) {
  if (rest.empty()) {
    return std::nullopt;
  }
  const std::size_t end = rest.find('\n');
  std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  if (end != std::string_view::npos && !line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  return line;
}

std::optional<std::array<std::int16_t, SettingsFields>> ParseSettings(std::string_view line) {
  std::array<std::int16_t, SettingsFields> fields{};
  for (std::size_t i = 0; i < SettingsFields; ++i) {
    const std::size_t comma = line.find(',');
    const bool lastField = i + 1 == SettingsFields;
    if (lastField != (comma == std::string_view::npos)) {
      return std::nullopt;  // too few or too many fields
    }
    const std::optional<std::int16_t> value = ParseField(line.substr(0, comma));
    if (!value) {
      return std::nullopt;
    }
    fields[i] = *value;
    line.remove_prefix(lastField ? line.size() : comma + 1);
  }
  return fields;
}

bool InRange(std::int16_t value, std::int16_t low, std::int16_t high) {
  return value >= low && value <= high;
}

int SwitchesInPlay(const PuzzleState& state) {
  int count = 0;
  for (int row = 0; row < state.PlayRows; ++row) {
    for (int column = 0; column < state.BoardWidth; ++column) {
      count += state.Switches[row][column] != 0 ? 1 : 0;
    }
  }
  return count;
}

}  // namespace

std::int16_t RowCode(const GridRow& row) {
  int code = 0;
  for (int column = 0; column < SavedColumns; ++column) {
    code = 2 * code + (row[column] != 0 ? 1 : 0);
  }
  return static_cast<std::int16_t>(code);
}

void SetRowFromCode(GridRow& row, std::int16_t code) {
  int rest = code;
  for (int column = SavedColumns - 1; column >= 0; --column) {
    row[column] = static_cast<std::int16_t>(rest % 2);
    rest /= 2;
  }
}

std::string FormatSaveFile(const PuzzleState& state, std::int16_t hiddenLevelIndex) {
  std::string out;
  const std::array<std::int16_t, SettingsFields> fields = {
      state.GameType,    state.Level,      state.PlayRows,    state.BoardWidth, state.BoardHeight,
      state.TargetCount, state.PressCount, state.Celebration, hiddenLevelIndex};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) {
      out += ',';
    }
    AppendNumber(out, fields[i]);
  }
  out += "\r\n";
  // A state the game reached has 1..10 rows in play; the clamp only keeps the grids' bounds.
  const int rows = std::clamp<int>(state.PlayRows, 0, MaxBoardSide);
  for (const auto grid : SavedGrids) {
    for (int row = 0; row < rows; ++row) {
      AppendRowCode(out, RowCode((state.*grid)[row]));
    }
  }
  out += "\r\n";
  return out;
}

RestoreResult ParseSaveFile(std::string_view bytes, PuzzleState& state) {
  std::string_view rest = bytes;
  const std::optional<std::string_view> settingsLine = TakeLine(rest);
  if (!settingsLine) {
    return {};
  }
  const std::optional<std::string_view> gridLine = TakeLine(rest);
  if (!gridLine || !rest.empty()) {
    return {};
  }
  const auto fields = ParseSettings(*settingsLine);
  if (!fields) {
    return {};
  }

  // Everything lands in a copy first; the caller's state changes only once all checks pass.
  PuzzleState restored = state;
  restored.GameType = (*fields)[0];
  restored.Level = (*fields)[1];
  restored.PlayRows = (*fields)[2];
  restored.BoardWidth = (*fields)[3];
  restored.BoardHeight = (*fields)[4];
  restored.TargetCount = (*fields)[5];
  restored.PressCount = (*fields)[6];
  restored.Celebration = (*fields)[7];
  const std::int16_t hiddenLevelIndex = (*fields)[8];

  if (!InRange(restored.GameType, TypeA, TypeD) ||
      !InRange(restored.BoardWidth, MinBoardSide, MaxBoardSide) ||
      !InRange(restored.BoardHeight, MinBoardSide, MaxBoardSide) ||
      !InRange(restored.Celebration, CelebrationNone, CelebrationExact)) {
    return {};
  }
  const bool typeA = restored.GameType == TypeA;
  // Level selects in the visible selector, which offers the levels of the type, and
  // HiddenLevelIndex in the hidden one, which offers those of type A or of the others.
  const std::int16_t visibleItems = LevelsOf(restored.GameType);
  const std::int16_t hiddenItems = LevelsOf(typeA ? TypeB : TypeA);
  const std::int16_t maxTarget = LargestTarget(restored.GameType);
  if (!InRange(restored.Level, 1, visibleItems) ||
      !InRange(hiddenLevelIndex, 0, static_cast<std::int16_t>(hiddenItems - 1)) ||
      restored.PlayRows != RowsInPlay(restored.GameType, restored.BoardHeight) ||
      !InRange(restored.TargetCount, 1, maxTarget)) {
    return {};
  }

  const std::size_t codes = static_cast<std::size_t>(GridsInFile) * restored.PlayRows;
  if (gridLine->size() != codes * RowCodeDigits) {
    return {};
  }
  std::size_t position = 0;
  for (const auto grid : SavedGrids) {
    for (int row = 0; row < restored.PlayRows; ++row) {
      const std::optional<std::int16_t> code =
          ParseRowCode(gridLine->substr(position, RowCodeDigits));
      if (!code) {
        return {};
      }
      SetRowFromCode((restored.*grid)[row], *code);
      position += RowCodeDigits;
    }
  }
  // The count label and the verdict trust PressCount to count the switches that are set.
  if (restored.PressCount != SwitchesInPlay(restored)) {
    return {};
  }

  state = restored;
  return {true, hiddenLevelIndex};
}

}  // namespace brenvik
