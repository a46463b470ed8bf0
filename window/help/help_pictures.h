// The pictures of the how-to-play page: small boards drawn cell by cell from the game's own
// sprite strip, with cells worked out by the engine itself, so a picture can never show a
// pattern or a light show that the game does not play.
#pragma once

#include <QPixmap>

#include <cstdint>
#include <vector>

#include "window/sprites.h"

namespace brenvik {

// Nothing drawn: the gap between two frames of a light show.
inline constexpr int HelpBlank = -1;

// A picture in cells, row by row from the top.
struct SpriteGrid {
  int Columns = 0;
  int Rows = 0;
  std::vector<int> Cells;  // Rows * Columns sprite indexes (window/sprites.h) or HelpBlank

  int At(int row, int column) const {
    return Cells[static_cast<std::size_t>(row * Columns + column)];
  }
};

// One switch set, at column x and row y, on a board of width x height (height 1 for type A),
// and the lights it flips lit: the lights above the switches, as the board shows them.
SpriteGrid SwitchPicture(std::int16_t type, int width, int height, int x, int y);

// The first frames of a light show on lights of width x height, each made by StepCelebration,
// side by side with one blank column between two frames.
SpriteGrid CelebrationPicture(std::int16_t celebration, int width, int height, int frames);

// Copies the cells from strip, four square cells side by side, at the strip's device pixel
// ratio: from the strip drawn at twice the size, the picture has twice the pixels in the same
// logical size, and every cell is a plain copy of the strip's.
QPixmap DrawPicture(const SpriteGrid& grid, const QPixmap& strip);

}  // namespace brenvik
