// Plays, saves and reloads a set of games under the locale its environment names, as the game
// runs (Qt sets the C locale from the environment at start-up); the test compares the files it
// writes under several locales.
//
// Usage: save_locale_probe OUT_DIR   (writes game_<n>.dat and again_<n>.dat, prints the locale's
// decimal point and thousands separator, so the test sees the locale was really in force)
#include <clocale>
#include <cstdio>
#include <string>

#include "engine/new_game.h"
#include "engine/play.h"
#include "engine/puzzle_state.h"
#include "engine/random_source.h"
#include "savegame/save_file.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: save_locale_probe OUT_DIR\n");
    return 2;
  }
  if (std::setlocale(LC_ALL, "") == nullptr) {
    std::fprintf(stderr, "save_locale_probe: the locale of the environment is not installed\n");
    return 3;
  }
  // Only the C locale, as Qt sets it: the game never makes the environment's locale the
  // global C++ one, so streams keep the classic locale unless a formatter imbues another.
  const std::lconv* numbers = std::localeconv();
  std::printf("decimal_point=%s thousands_sep=%s\n", numbers->decimal_point,
              numbers->thousands_sep);

  const std::string folder = argv[1];
  int failures = 0;
  // Every type on its largest board, so rows with codes of four digits (all ten columns lit:
  // 1023) and the largest targets are written; and a few switches set, some of them twice.
  for (std::int16_t type = brenvik::TypeA; type <= brenvik::TypeD; ++type) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      brenvik::PuzzleState state;
      brenvik::SetDefaults(state);
      state.GameType = type;
      state.BoardWidth = brenvik::MaxBoardSide;
      state.BoardHeight = brenvik::MaxBoardSide;
      state.PlayRows = type == brenvik::TypeA ? 1 : brenvik::MaxBoardSide;
      state.Level = type == brenvik::TypeA ? 3 : 8;
      brenvik::SeededRandom random(seed * 7919 + static_cast<std::uint64_t>(type));
      brenvik::NewGame(state, random);
      for (std::int16_t press = 0; press < static_cast<std::int16_t>(seed); ++press) {
        brenvik::PressSwitch(state, static_cast<std::int16_t>((press * 3) % brenvik::MaxBoardSide),
                             static_cast<std::int16_t>(press % state.PlayRows));
      }
      const std::string name = std::to_string(type * 100 + static_cast<int>(seed));
      const std::string first = folder + "/game_" + name + ".dat";
      if (!brenvik::SaveGame(state, 0, first)) {
        ++failures;
        continue;
      }
      brenvik::PuzzleState restored;
      brenvik::SetDefaults(restored);
      const brenvik::RestoreResult result = brenvik::RestoreGame(restored, first);
      if (!result.Restored) {
        std::fprintf(stderr, "save_locale_probe: %s was not read back\n", first.c_str());
        ++failures;
        continue;
      }
      if (!brenvik::SaveGame(restored, result.HiddenLevelIndex,
                             folder + "/again_" + name + ".dat")) {
        ++failures;
      }
    }
  }
  return failures == 0 ? 0 : 1;
}
