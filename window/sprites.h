// The sprite strip's cells, which the board and the help's pictures are drawn from: four square
// cells side by side, and the copy of one of them into a cell of the picture.
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QRectF>

#include <array>
#include <cstddef>

namespace brenvik {

// A light cell shows SpriteLightOff plus its value, a switch cell SpriteSwitchOff plus its value.
inline constexpr int SpriteLightOff = 0;
inline constexpr int SpriteLightOn = 1;
inline constexpr int SpriteSwitchOff = 2;
inline constexpr int SpriteSwitchOn = 3;
inline constexpr int SpriteCount = 4;

// The cell of sprite index in strip, whose cells are cell logical pixels wide, in the strip's own
// pixels: a strip drawn at twice the size has a device pixel ratio of 2 and twice the pixels.
inline QRectF SpriteSource(const QPixmap& strip, int index, qreal cell) {
  const qreal scale = strip.devicePixelRatio();
  return {index * cell * scale, 0.0, cell * scale, cell * scale};
}

// Copies cells of strip onto painter, each cell logical pixels wide: a plain copy of the strip's
// pixels, nothing blended and nothing smoothed, so a cell shows exactly what the strip holds.
// The painter keeps that mode after the copier is gone. One picture draws from one strip, whose
// source rectangles are worked out once.
class CellCopier {
 public:
  CellCopier(QPainter& painter, const QPixmap& strip, qreal cell)
      : painter_(painter), strip_(strip), cell_(cell) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int sprite = 0; sprite < SpriteCount; ++sprite) {
      sources_[sprite] = SpriteSource(strip, sprite, cell);
    }
  }

  // Expects 0 <= sprite < SpriteCount.
  void Copy(int column, int row, int sprite) {
    painter_.drawPixmap(QRectF(column * cell_, row * cell_, cell_, cell_), strip_,
                        sources_[static_cast<std::size_t>(sprite)]);
  }

 private:
  QPainter& painter_;
  const QPixmap& strip_;
  qreal cell_;
  std::array<QRectF, SpriteCount> sources_{};
};

}  // namespace brenvik
