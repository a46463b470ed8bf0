// The engine's hot paths: building the largest puzzle, a press on the largest board, a tick.
#include <benchmark/benchmark.h>

#include "engine/celebration.h"
#include "engine/new_game.h"
#include "engine/play.h"

namespace brenvik {
namespace {

PuzzleState LargestBoard(std::int16_t type) {
  PuzzleState state;
  state.GameType = type;
  state.BoardWidth = 10;
  state.BoardHeight = 10;
  state.PlayRows = 10;
  state.Level = 8;
  return state;
}

// Fifty picks out of a hundred switches, retries included.
void BM_NewGameLargestBoardLevel8(benchmark::State& bench) {
  PuzzleState state = LargestBoard(TypeC);
  SeededRandom random(42);
  for (auto _ : bench) {
    benchmark::DoNotOptimize(NewGame(state, random));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_NewGameLargestBoardLevel8);

// Type D flips a whole row and column, the widest pattern; the solved test scans the board.
void BM_PressSwitchTypeD(benchmark::State& bench) {
  PuzzleState state = LargestBoard(TypeD);
  SeededRandom random(42);
  NewGame(state, random);
  std::int16_t cell = 0;
  for (auto _ : bench) {
    // Pressing the same switch twice in a row keeps the puzzle unsolved and the state steady.
    benchmark::DoNotOptimize(PressSwitch(state, cell % 10, cell / 10));
    benchmark::DoNotOptimize(PressSwitch(state, cell % 10, cell / 10));
    cell = static_cast<std::int16_t>((cell + 1) % 100);
    benchmark::ClobberMemory();
  }
  bench.SetItemsProcessed(bench.iterations() * 2);
}
BENCHMARK(BM_PressSwitchTypeD);

void BM_StepCelebrationLargestBoard(benchmark::State& bench) {
  PuzzleState state = LargestBoard(TypeB);
  state.Celebration = CelebrationExact;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(StepCelebration(state));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StepCelebrationLargestBoard);

}  // namespace
}  // namespace brenvik
