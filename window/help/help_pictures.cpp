// The pictures of the how-to-play page.
#include "window/help/help_pictures.h"

#include <QColor>
#include <QPainter>

#include "engine/celebration.h"
#include "engine/puzzle_state.h"
#include "window/row_layout.h"

namespace brenvik {

// Builds the help page's pictures in two stages. SwitchPicture and CelebrationPicture run the
// engine on a throwaway PuzzleState and record the result as sprite indexes, row by row;
// DrawPicture then turns such a grid into a pixmap, cell by cell from the strip. The grid carries
// no pixel sizes, so the strip alone decides those.
SpriteGrid SwitchPicture(std::int16_t type, int width, int height, int x, int y) {
  PuzzleState state;
  state.GameType = type;
  state.BoardWidth = static_cast<std::int16_t>(width);
  state.BoardHeight = static_cast<std::int16_t>(height);
  SetPlayRows(state);
  ApplySwitch(state, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));

  // The board's rows without type A's goal row: the lights above the switches.
  const int rows = state.PlayRows;
  SpriteGrid grid{width, 2 * rows, {}};
  grid.Cells.reserve(static_cast<std::size_t>(width * 2 * rows));
  for (int shown = 0; shown < grid.Rows; ++shown) {
    const ShownRow row = LightsAboveSwitches(rows, shown);
    for (int column = 0; column < width; ++column) {
      if (row.Kind == RowKind::Lights) {
        // The light's value is the offset from the unlit sprite, so the lit sprite must directly
        // follow it in the strip.
        grid.Cells.push_back(SpriteLightOff + state.Lights[row.GridRow][column]);
      } else {
        grid.Cells.push_back(column == x && row.GridRow == y ? SpriteSwitchOn : SpriteSwitchOff);
      }
    }
  }
  return grid;
}

SpriteGrid CelebrationPicture(std::int16_t celebration, int width, int height, int frames) {
  PuzzleState state;
  state.GameType = TypeB;
  state.BoardWidth = static_cast<std::int16_t>(width);
  state.BoardHeight = static_cast<std::int16_t>(height);
  SetPlayRows(state);
  state.Celebration = celebration;
  state.AnimPhase = 0;

  // Each frame takes width + 1 columns, less the gap after the last: two frames of width 4 give 2
  // * 5 - 1 = 9.
  const int columns = frames * (width + 1) - 1;
  SpriteGrid grid{columns, height,
                  std::vector<int>(static_cast<std::size_t>(columns * height), HelpBlank)};
  for (int frame = 0; frame < frames; ++frame) {
    // Stepping comes before copying, so the first frame shows the state after one step; the same
    // state carries on into the next frame.
    StepCelebration(state);
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width; ++column) {
        grid.Cells[static_cast<std::size_t>(row * columns + frame * (width + 1) + column)] =
            SpriteLightOff + state.AnimGrid[row][column];
      }
    }
  }
  return grid;
}

QPixmap DrawPicture(const SpriteGrid& grid, const QPixmap& strip) {
  const qreal ratio = strip.devicePixelRatio();
  const qreal cell = strip.deviceIndependentSize().height();
  QPixmap picture(qRound(grid.Columns * cell * ratio), qRound(grid.Rows * cell * ratio));
  picture.setDevicePixelRatio(ratio);
  // A new pixmap's pixels are uninitialised, and the blank cells skipped below would show them.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  CellCopier cells(painter, strip, cell);
  for (int row = 0; row < grid.Rows; ++row) {
    for (int column = 0; column < grid.Columns; ++column) {
      const int sprite = grid.At(row, column);
      if (sprite != HelpBlank) {
        cells.Copy(column, row, sprite);
      }
    }
  }
  return picture;
}

}  // namespace brenvik
