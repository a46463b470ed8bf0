// The pictures of the how-to-play page.
#include "window/help/help_pictures.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

#include "engine/celebration.h"
#include "engine/puzzle_state.h"

namespace brenvik {

// Builds a throwaway PuzzleState and lets ApplySwitch flip its lights, so the pattern comes from
// the engine. Type A keeps a single play row whatever the height.
SpriteGrid SwitchPicture(std::int16_t type, int width, int height, int x, int y) {
  PuzzleState state;
  state.GameType = type;
  state.BoardWidth = static_cast<std::int16_t>(width);
  state.BoardHeight = static_cast<std::int16_t>(height);
  state.PlayRows = static_cast<std::int16_t>(type == TypeA ? 1 : height);
  ApplySwitch(state, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));

  const int rows = state.PlayRows;
  SpriteGrid grid{width, 2 * rows, {}};
  grid.Cells.reserve(static_cast<std::size_t>(width * 2 * rows));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < width; ++column) {
      // Lights holds 0 or 1, so the sum picks HelpLightOff or HelpLightOn.
      grid.Cells.push_back(HelpLightOff + state.Lights[row][column]);
    }
  }
  // The switch rows follow the light rows, which is why the grid has 2 * rows rows.
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < width; ++column) {
      grid.Cells.push_back(column == x && row == y ? HelpSwitchOn : HelpSwitchOff);
    }
  }
  return grid;
}

SpriteGrid CelebrationPicture(std::int16_t celebration, int width, int height, int frames) {
  PuzzleState state;
  state.GameType = TypeB;
  state.BoardWidth = static_cast<std::int16_t>(width);
  state.BoardHeight = static_cast<std::int16_t>(height);
  state.PlayRows = static_cast<std::int16_t>(height);
  state.Celebration = celebration;
  state.AnimPhase = 0;

  // Two frames of width 4 take 2 * 5 - 1 = 9 columns, with column 4 blank. frames must be at least
  // 1, since 0 would give -1 columns.
  const int columns = frames * (width + 1) - 1;
  SpriteGrid grid{columns, height,
                  std::vector<int>(static_cast<std::size_t>(columns * height), HelpBlank)};
  for (int frame = 0; frame < frames; ++frame) {
    // Steps before copying, so the state's initial AnimGrid is never drawn; the same state carries
    // on from frame to frame.
    StepCelebration(state);
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width; ++column) {
        grid.Cells[static_cast<std::size_t>(row * columns + frame * (width + 1) + column)] =
            HelpLightOff + state.AnimGrid[row][column];
      }
    }
  }
  return grid;
}

QPixmap DrawPicture(const SpriteGrid& grid, const QPixmap& strip) {
  const qreal ratio = strip.devicePixelRatio();
  const qreal cell = strip.deviceIndependentSize().height();
  // The size is in device pixels: 9 x 2 cells of 16 logical pixels at ratio 2 make 288 x 64.
  QPixmap picture(qRound(grid.Columns * cell * ratio), qRound(grid.Rows * cell * ratio));
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (int row = 0; row < grid.Rows; ++row) {
    for (int column = 0; column < grid.Columns; ++column) {
      const int sprite = grid.At(row, column);
      if (sprite == HelpBlank) {
        continue;
      }
      // The target is in logical pixels, but the source is in the strip's device pixels, hence the
      // ratio only there.
      painter.drawPixmap(QRectF(column * cell, row * cell, cell, cell), strip,
                         QRectF(sprite * cell * ratio, 0.0, cell * ratio, cell * ratio));
    }
  }
  return picture;
}

}  // namespace brenvik
