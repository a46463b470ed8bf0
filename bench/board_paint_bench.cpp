// One full paint of a 10 x 10 board (200 cells of 32 x 32) into an offscreen image by the
// game's own board view, beside a plain memcpy of the same 200 * 32 * 32 * 4 bytes, so that the
// cost of a redraw reads as a multiple of the least any redraw could cost. The ratios are
// printed after the table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/puzzle_state.h"
#include "window/board_view.h"
#include "window/form1.h"

namespace brenvik {
namespace {

// The largest board the game offers.
constexpr int Side = MaxBoardSide;
constexpr int Cells = 2 * Side * Side;
constexpr std::size_t BoardBytes = std::size_t{Cells} * CellSize * CellSize * 4;

// A 10 x 10 type "B" game at level 1: six switches hidden, two of them set, the lights as those
// switches leave them, so that both sprites of each kind are on the board.
constexpr char SavedBoard[] =
    "2,1,10,10,10,6,2,0,0\r\n"
    "1021101705100958079909551009101910231023"  // lights
    "1023102310231023102310231023102310231023"  // goal
    "0512000000000000000000000000000000000001"  // switches
    "0512000200010000006400000004000000000001"  // answer
    "\r\n";

// The game's window, built offscreen from the saved board above, as the game builds it; the
// board view found by its name, the record it shows and the strip it draws with through it.
struct Game {
  QTemporaryDir dir;
  Form1* window = nullptr;
  BoardView* Pict = nullptr;

  Game() {
    const std::string path = dir.filePath(QStringLiteral("Brenvik.dat")).toStdString();
    std::ofstream(path, std::ios::binary) << SavedBoard;
    Form1Options options;
    options.SavePath = path;
    window = new Form1(std::move(options));
    Pict = window->findChild<BoardView*>(QStringLiteral("Pict"));
    const QRect board = Pict == nullptr ? QRect() : Pict->contentsRect();
    if (Pict == nullptr || Pict->Puzzle().PlayRows != Side || board.width() != Side * CellSize ||
        board.height() != 2 * Side * CellSize) {
      std::fprintf(stderr, "the saved 10 x 10 board did not load (%d rows, %d x %d pixels)\n",
                   Pict == nullptr ? 0 : Pict->Puzzle().PlayRows, board.width(), board.height());
      std::exit(1);
    }
  }
};

Game& TheGame() {
  static Game game;
  return game;
}

// The board view's paint path: a painter on a board-sized image and PaintBoard, the cells only.
void BM_PaintBoard(benchmark::State& bench) {
  const BoardView& pict = *TheGame().Pict;
  QImage image(Side * CellSize, 2 * Side * CellSize, QImage::Format_RGB32);
  for (auto _ : bench) {
    QPainter painter(&image);
    PaintBoard(painter, pict.Puzzle(), pict.Img());
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
  bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * BoardBytes));
}
BENCHMARK(BM_PaintBoard);

// The whole widget as a paint request draws it: the parent's background, the frame, the cells.
void BM_PictRender(benchmark::State& bench) {
  BoardView& pict = *TheGame().Pict;
  QImage image(pict.size(), QImage::Format_RGB32);
  for (auto _ : bench) {
    pict.render(&image);
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
  bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * BoardBytes));
}
BENCHMARK(BM_PictRender);

// Only the cells' rectangle, as a repaint of the interior alone asks for: no background, and the
// frame clipped away.
void BM_PictRenderInterior(benchmark::State& bench) {
  BoardView& pict = *TheGame().Pict;
  QImage image(pict.size(), QImage::Format_RGB32);
  const QRegion interior(pict.contentsRect());
  for (auto _ : bench) {
    pict.render(&image, interior.boundingRect().topLeft(), interior, QWidget::DrawChildren);
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
  bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * BoardBytes));
}
BENCHMARK(BM_PictRenderInterior);

void BM_Memcpy(benchmark::State& bench) {
  std::vector<std::byte> from(BoardBytes, std::byte{0x5a});
  std::vector<std::byte> to(BoardBytes);
  for (auto _ : bench) {
    std::memcpy(to.data(), from.data(), BoardBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * BoardBytes));
}
BENCHMARK(BM_Memcpy);

// The console table as usual, then each paint's time as a multiple of the memcpy's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the median stands for the benchmark, otherwise its one run does.
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median"
                                            : !medians_.contains(name)) {
        nanoseconds_[name] = run.GetAdjustedRealTime();
      }
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_.insert(name);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto copy = nanoseconds_.find("BM_Memcpy");
    if (copy == nanoseconds_.end() || copy->second <= 0.0) {
      return;
    }
    std::printf("\nAgainst a memcpy of the same %zu bytes (%.1f us):\n", BoardBytes,
                copy->second / 1000.0);
    for (const auto& [name, time] : nanoseconds_) {
      if (name != copy->first) {
        std::printf("  %-28s %8.1f us  %5.2f x\n", name.c_str(), time / 1000.0,
                    time / copy->second);
      }
    }
  }

 private:
  std::map<std::string, double> nanoseconds_;
  std::set<std::string> medians_;
};

}  // namespace
}  // namespace brenvik

int main(int argc, char** argv) {
  // No display is needed or used: the window is built and painted offscreen.
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  brenvik::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  delete brenvik::TheGame().window;
  return 0;
}
