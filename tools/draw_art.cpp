// Draws the board's sprite strips and the window icons.
//
//   draw_art <output directory>
//
// writes the sprite strips sprites.bmp (128 x 32) and sprites@2x.bmp (256 x 64), and the icon
// at 16, 32, 64 and 128 pixels twice: icon_N.bmp for the window, icon_N.png for the desktop's
// icon theme. Every motif is drawn in a 32 x 32 unit square that the painter
// scales to the cell, so the 1x strip, the 2x strip and the icons share one drawing each, and
// every random value comes from fixed seeds, so a rerun writes the same files. drawn_with.txt
// beside them names what drew them: the toolkit's version, and a hash of this file.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "window/sprites.h"

namespace brenvik {
namespace {

constexpr double kUnits = 32.0;  // side of the square every motif is drawn in

// A square grid of random values in [0, 1) that wraps at its edges: noise sampled from it over
// one period repeats seamlessly, so cells laid edge to edge show no seams.
class Lattice {
 public:
  Lattice(int period, std::uint32_t seed)
      : period_(period), values_(static_cast<std::size_t>(period) * period) {
    // The engine of std::mt19937 is fixed by the standard, its distributions are not: scale the
    // raw 32-bit output by hand so every library gives the same values.
    std::mt19937 generator(seed);
    for (double& value : values_) {
      value = static_cast<double>(generator()) / 4294967296.0;
    }
  }

  // u and v run from 0 to 1 across one period; values between lattice points are blended with
  // a smooth step, so the noise has no creases.
  double Sample(double u, double v) const {
    const double x = u * period_;
    const double y = v * period_;
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int x0 = Wrap(static_cast<int>(fx));
    const int y0 = Wrap(static_cast<int>(fy));
    const int x1 = Wrap(x0 + 1);
    const int y1 = Wrap(y0 + 1);
    const double tx = Smooth(x - fx);
    const double ty = Smooth(y - fy);
    const double top = At(x0, y0) + (At(x1, y0) - At(x0, y0)) * tx;
    const double bottom = At(x0, y1) + (At(x1, y1) - At(x0, y1)) * tx;
    return top + (bottom - top) * ty;
  }

 private:
  static double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }
  int Wrap(int i) const { return ((i % period_) + period_) % period_; }
  double At(int x, int y) const { return values_[static_cast<std::size_t>(y) * period_ + x]; }

  int period_;
  std::vector<double> values_;
};

// Several lattices of rising frequency added with falling weights; the sum stays in [0, 1).
class Noise {
 public:
  struct Octave {
    int period;
    double weight;
  };

  Noise(std::initializer_list<Octave> octaves, std::uint32_t seed) {
    double total = 0.0;
    for (const Octave& octave : octaves) {
      lattices_.emplace_back(octave.period, seed++);
      weights_.push_back(octave.weight);
      total += octave.weight;
    }
    for (double& weight : weights_) {
      weight /= total;
    }
  }

  double Sample(double u, double v) const {
    double sum = 0.0;
    for (std::size_t i = 0; i < lattices_.size(); ++i) {
      sum += weights_[i] * lattices_[i].Sample(u, v);
    }
    return sum;
  }

 private:
  std::vector<Lattice> lattices_;
  std::vector<double> weights_;
};

enum class Ground { Mottled, Stone };

int Channel(double value) {
  return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

// Fills area with a background that repeats every `period` pixels across and down. The texture
// is a function of the position within the period, so at twice the period it is the same
// picture drawn with twice the detail.
void FillGround(QImage& image, const QRect& area, Ground ground, int period) {
  // Soft blotches behind the lights.
  static const Noise mottle({{2, 0.3}, {4, 0.8}, {8, 0.6}, {16, 0.3}, {64, 0.08}}, 11);
  // Stone behind the switches: a finer, grainier body with pale and dark flecks.
  static const Noise body({{4, 0.3}, {8, 0.7}, {16, 0.6}, {32, 0.35}, {128, 0.1}}, 101);
  static const Lattice flecks(48, 211);
  static const Lattice pits(40, 307);

  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      const double u = (x - area.left() + 0.5) / period;
      const double v = (y - area.top() + 0.5) / period;
      double r = 0.0;
      double g = 0.0;
      double b = 0.0;
      if (ground == Ground::Mottled) {
        const double grey = 134.0 + (mottle.Sample(u, v) - 0.5) * 120.0;
        r = grey - 1.0;
        g = grey;
        b = grey + 5.0;
      } else {
        double grey = 122.0 + (body.Sample(u, v) - 0.5) * 80.0;
        const double fleck = flecks.Sample(u, v);
        if (fleck > 0.78) {
          grey += (fleck - 0.78) * 260.0;
        }
        const double pit = pits.Sample(u, v);
        if (pit < 0.2) {
          grey -= (0.2 - pit) * 230.0;
        }
        r = grey + 4.0;
        g = grey + 1.0;
        b = grey - 4.0;
      }
      line[x] = qRgb(Channel(r), Channel(g), Channel(b));
    }
  }
}

// Maps the painter to the 32 x 32 unit square of `cell` and clips to it, so nothing a motif
// draws (its shadow, for one) spills into the neighbouring cell.
class CellPainter {
 public:
  CellPainter(QPainter& painter, const QRectF& cell) : painter_(painter) {
    painter_.save();
    painter_.setClipRect(cell);
    painter_.translate(cell.topLeft());
    painter_.scale(cell.width() / kUnits, cell.height() / kUnits);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(Qt::NoPen);
    // Outlines stay at least one device pixel wide however small the cell.
    line_ = std::max(1.0, kUnits / cell.width());
  }
  ~CellPainter() { painter_.restore(); }
  CellPainter(const CellPainter&) = delete;
  CellPainter& operator=(const CellPainter&) = delete;

  QPainter& operator*() { return painter_; }
  QPainter* operator->() { return &painter_; }
  double Line() const { return line_; }

  void Disc(const QPointF& centre, double radius, const QBrush& brush) {
    painter_.setBrush(brush);
    painter_.drawEllipse(centre, radius, radius);
  }

 private:
  QPainter& painter_;
  double line_ = 1.0;
};

// Metal lit from the upper left: bright there, dark at the lower right. `inverted` turns it
// round, which reads as a surface sloping inwards.
QLinearGradient Metal(const QPointF& centre, double radius, bool inverted) {
  QLinearGradient gradient(centre + QPointF(-radius, -radius) * 0.75,
                           centre + QPointF(radius, radius) * 0.75);
  const std::array<QColor, 4> stops = {QColor(250, 250, 252), QColor(212, 214, 220),
                                       QColor(150, 152, 160), QColor(92, 94, 104)};
  const std::array<double, 4> at = {0.0, 0.35, 0.7, 1.0};
  for (std::size_t i = 0; i < stops.size(); ++i) {
    gradient.setColorAt(inverted ? 1.0 - at[i] : at[i], stops[i]);
  }
  return gradient;
}

// A soft dark patch under a round part, falling to the lower right. It fades out within
// `reach` of the part's edge, which callers keep inside the cell: a shadow reaching the edge
// would show as a seam between neighbouring cells.
void RoundShadow(CellPainter& cell, const QPointF& centre, double radius, double reach) {
  const QPointF offset(reach * 0.5, reach * 0.5);
  const double outer = radius + reach * 0.5;
  QRadialGradient shadow(centre + offset, outer);
  shadow.setColorAt(0.0, QColor(0, 0, 0, 120));
  shadow.setColorAt((radius - reach * 0.5) / outer, QColor(0, 0, 0, 100));
  shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
  cell.Disc(centre + offset, outer, shadow);
}

// A glint of white, brightest at its middle.
void Glint(CellPainter& cell, const QPointF& centre, double rx, double ry, double angle,
           int alpha) {
  cell->save();
  cell->translate(centre);
  cell->rotate(angle);
  QRadialGradient glint(QPointF(0, 0), rx);
  glint.setColorAt(0.0, QColor(255, 255, 255, alpha));
  glint.setColorAt(0.45, QColor(255, 255, 255, alpha * 3 / 4));
  glint.setColorAt(1.0, QColor(255, 255, 255, 0));
  cell->scale(1.0, ry / rx);
  cell->setBrush(glint);
  cell->drawEllipse(QPointF(0, 0), rx, rx);
  cell->restore();
}

// A red glass dome on a silver ring base: dark when off; bright red with an orange-yellow glow
// in its lower middle when on.
void DrawLight(QPainter& painter, const QRectF& area, bool on) {
  CellPainter cell(painter, area);
  const QPointF centre(16.0, 16.0);
  const double line = cell.Line();
  constexpr double kRing = 14.0;  // whole numbers keep the outline on the pixel grid
  constexpr double kDome = 9.2;

  RoundShadow(cell, centre, kRing, 31.5 - 16.0 - kRing);

  // The base: outline, a bevelled silver ring, and a dark seat for the glass.
  cell.Disc(centre, kRing, QColor(0, 0, 0));
  cell.Disc(centre, kRing - line, Metal(centre, kRing, false));
  cell.Disc(centre, kDome + 2.0, Metal(centre, kDome + 2.0, true));
  if (on) {
    // Light from the dome reddens the metal next to it.
    QRadialGradient spill(centre, kDome + 2.4);
    spill.setColorAt(kDome / (kDome + 2.4), QColor(255, 40, 16, 200));
    spill.setColorAt(1.0, QColor(255, 40, 16, 0));
    cell.Disc(centre, kRing - line, spill);
  }
  // A hairline at small sizes: a full pixel there would swallow the ring.
  cell.Disc(centre, kDome + 1.0, QColor(0, 0, 0));

  // The glass, lit from the upper left.
  QRadialGradient glass(centre, kDome, centre + QPointF(-3.2, -3.6));
  if (on) {
    glass.setColorAt(0.0, QColor(255, 170, 140));
    glass.setColorAt(0.3, QColor(255, 60, 40));
    glass.setColorAt(0.75, QColor(228, 14, 10));
    glass.setColorAt(1.0, QColor(165, 0, 0));
  } else {
    glass.setColorAt(0.0, QColor(128, 26, 26));
    glass.setColorAt(0.35, QColor(88, 10, 12));
    glass.setColorAt(0.8, QColor(50, 2, 5));
    glass.setColorAt(1.0, QColor(30, 0, 2));
  }
  cell.Disc(centre, kDome, glass);

  cell->save();
  QPainterPath dome;
  dome.addEllipse(centre, kDome, kDome);
  cell->setClipPath(dome, Qt::IntersectClip);
  if (on) {
    // The filament's glow, low in the dome.
    const QPointF heart = centre + QPointF(0.0, 3.4);
    QRadialGradient glow(heart, 7.0);
    glow.setColorAt(0.0, QColor(255, 250, 190, 255));
    glow.setColorAt(0.25, QColor(255, 225, 90, 240));
    glow.setColorAt(0.6, QColor(255, 140, 20, 150));
    glow.setColorAt(1.0, QColor(255, 80, 0, 0));
    cell.Disc(heart, 7.0, glow);
  } else {
    // A faint reflection along the lower right rim keeps the dark glass round.
    QRadialGradient rim(centre + QPointF(-2.0, -2.0), kDome + 2.0);
    rim.setColorAt(0.75, QColor(255, 90, 80, 0));
    rim.setColorAt(0.95, QColor(255, 90, 80, 70));
    rim.setColorAt(1.0, QColor(255, 90, 80, 0));
    cell.Disc(centre, kDome, rim);
  }
  cell->restore();

  Glint(cell, centre + QPointF(-3.6, -3.9), 3.4, 2.2, -40.0, on ? 255 : 215);
  Glint(cell, centre + QPointF(-3.6, -3.9), 1.3, 1.0, -40.0, 255);
}

// A round silver socket set in the stone; lever down shows the lever's end as a knob at its
// centre, lever up shows the lever standing out of it towards the top of the cell.
void DrawSwitch(QPainter& painter, const QRectF& area, bool up) {
  CellPainter cell(painter, area);
  // Set a little below the middle, leaving room above for the lever.
  const QPointF centre(16.0, 18.0);
  const double line = cell.Line();
  constexpr double kSocket = 11.0;  // whole numbers keep the outline on the pixel grid
  constexpr double kHole = 5.9;

  RoundShadow(cell, centre, kSocket, 31.5 - 18.0 - kSocket);

  // A silver nut with a chamfer sloping into a dark hole.
  cell.Disc(centre, kSocket, QColor(0, 0, 0));
  cell.Disc(centre, kSocket - line, Metal(centre, kSocket, false));
  cell.Disc(centre, kHole + 1.6, Metal(centre, kHole + 1.6, true));
  QRadialGradient hole(centre, kHole, centre + QPointF(1.5, 1.5));
  hole.setColorAt(0.0, QColor(58, 58, 62));
  hole.setColorAt(0.7, QColor(28, 28, 31));
  hole.setColorAt(1.0, QColor(8, 8, 10));
  cell.Disc(centre, kHole, hole);

  const QPen outline(QColor(0, 0, 0), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  if (!up) {
    // The lever seen end on: a short round knob, lit from the upper left.
    constexpr double kKnob = 4.2;
    QRadialGradient knob(centre, kKnob, centre + QPointF(-1.6, -1.8));
    knob.setColorAt(0.0, QColor(250, 250, 252));
    knob.setColorAt(0.4, QColor(190, 191, 196));
    knob.setColorAt(1.0, QColor(88, 89, 96));
    QRadialGradient shade(centre + QPointF(1.2, 1.4), kKnob + 1.2);
    shade.setColorAt(0.7, QColor(0, 0, 0, 150));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    cell.Disc(centre + QPointF(1.2, 1.4), kKnob + 1.2, shade);
    cell->setPen(outline);
    cell.Disc(centre, kKnob, knob);
    cell->setPen(Qt::NoPen);
    Glint(cell, centre + QPointF(-1.5, -1.7), 1.5, 1.1, -40.0, 230);
    return;
  }

  // The lever standing up: a round bar that widens towards its end, pivoting in the hole.
  const double foot = centre.y();  // where it leaves the hole
  constexpr double kTop = 3.2;     // centre of its end face
  constexpr double kFootHalf = 2.1;
  constexpr double kTopHalf = 3.4;
  constexpr double kEnd = 1.4;  // half height of the end face, seen a little from above
  QPainterPath lever;
  lever.moveTo(16.0 - kFootHalf, foot);
  lever.lineTo(16.0 - kTopHalf, kTop);
  lever.arcTo(QRectF(16.0 - kTopHalf, kTop - kEnd, 2 * kTopHalf, 2 * kEnd), 180.0, -180.0);
  lever.lineTo(16.0 + kFootHalf, foot);
  lever.arcTo(QRectF(16.0 - kFootHalf, foot - 1.0, 2 * kFootHalf, 2.0), 0.0, -180.0);
  lever.closeSubpath();

  // Its shadow on the nut and the stone, to the right and below.
  cell->save();
  cell->translate(3.0, 1.4);
  cell->setBrush(QColor(0, 0, 0, 120));
  cell->drawPath(lever);
  cell->restore();

  // The pivot's collar, dark in the hole.
  cell.Disc(QPointF(16.0, foot - 0.4), kFootHalf + 1.4, QColor(18, 18, 20));

  QLinearGradient bar(QPointF(16.0 - kTopHalf, 0.0), QPointF(16.0 + kTopHalf, 0.0));
  bar.setColorAt(0.0, QColor(92, 93, 100));
  bar.setColorAt(0.3, QColor(232, 232, 236));
  bar.setColorAt(0.55, QColor(168, 169, 176));
  bar.setColorAt(1.0, QColor(70, 71, 78));
  cell->setPen(outline);
  cell->setBrush(bar);
  cell->drawPath(lever);

  // The end face, catching the light.
  QLinearGradient face(QPointF(16.0 - kTopHalf, kTop), QPointF(16.0 + kTopHalf, kTop));
  face.setColorAt(0.0, QColor(200, 200, 205));
  face.setColorAt(0.4, QColor(252, 252, 253));
  face.setColorAt(1.0, QColor(160, 161, 168));
  cell->setBrush(face);
  cell->drawEllipse(QPointF(16.0, kTop), kTopHalf, kEnd);
  cell->setPen(Qt::NoPen);
}

// One strip of the sprites, each `side` pixels square, in the order the board reads them by.
QImage DrawStrip(int side) {
  QImage strip(SpriteCount * side, side, QImage::Format_ARGB32_Premultiplied);
  const auto cell = [side](int sprite) { return QRect(sprite * side, 0, side, side); };
  FillGround(strip, cell(SpriteLightOff), Ground::Mottled, side);
  FillGround(strip, cell(SpriteLightOn), Ground::Mottled, side);
  FillGround(strip, cell(SpriteSwitchOff), Ground::Stone, side);
  FillGround(strip, cell(SpriteSwitchOn), Ground::Stone, side);
  QPainter painter(&strip);
  DrawLight(painter, QRectF(cell(SpriteLightOff)), false);
  DrawLight(painter, QRectF(cell(SpriteLightOn)), true);
  DrawSwitch(painter, QRectF(cell(SpriteSwitchOff)), false);
  DrawSwitch(painter, QRectF(cell(SpriteSwitchOn)), true);
  painter.end();
  return strip.convertToFormat(QImage::Format_RGB32);
}

// The small icon: one lit light, drawn a little larger than its cell so it fills the image.
QImage DrawSingleLightIcon(int side) {
  QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
  FillGround(icon, icon.rect(), Ground::Mottled, side);
  QPainter painter(&icon);
  const double grow = side / 16.0;
  DrawLight(painter, QRectF(-grow, -grow, side + 2 * grow, side + 2 * grow), true);
  painter.end();
  return icon.convertToFormat(QImage::Format_RGB32);
}

// The full icon: lit and unlit light above, lever up and lever down below, on stone.
QImage DrawBoardIcon(int side) {
  QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
  FillGround(icon, icon.rect(), Ground::Stone, side);
  QPainter painter(&icon);
  const double half = side / 2.0;
  DrawLight(painter, QRectF(0, 0, half, half), true);
  DrawLight(painter, QRectF(half, 0, half, half), false);
  DrawSwitch(painter, QRectF(0, half, half, half), true);
  DrawSwitch(painter, QRectF(half, half, half, half), false);
  painter.end();
  return icon.convertToFormat(QImage::Format_RGB32);
}

using Rgb = std::array<int, 3>;

int Distance(const Rgb& a, const Rgb& b) {
  const int dr = a[0] - b[0];
  const int dg = a[1] - b[1];
  const int db = a[2] - b[2];
  // Green counts most and blue least to the eye.
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

std::size_t Nearest(const std::vector<Rgb>& palette, const Rgb& colour) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < palette.size(); ++i) {
    if (Distance(palette[i], colour) < Distance(palette[best], colour)) {
      best = i;
    }
  }
  return best;
}

// Median cut: split the box of colours with the widest spread at its median along that
// spread, until there are `count` boxes; each box gives its mean colour.
std::vector<Rgb> MedianCut(std::vector<Rgb> pixels, std::size_t count) {
  struct Box {
    std::size_t begin;
    std::size_t end;
  };
  const auto spread = [&pixels](const Box& box, std::size_t& axis) {
    int widest = -1;
    for (std::size_t c = 0; c < 3; ++c) {
      const auto [low, high] =
          std::minmax_element(pixels.begin() + box.begin, pixels.begin() + box.end,
                              [c](const Rgb& a, const Rgb& b) { return a[c] < b[c]; });
      if ((*high)[c] - (*low)[c] > widest) {
        widest = (*high)[c] - (*low)[c];
        axis = c;
      }
    }
    return widest;
  };

  std::vector<Box> boxes = {{0, pixels.size()}};
  while (boxes.size() < count) {
    std::size_t pick = boxes.size();
    std::size_t axis = 0;
    long best = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      std::size_t box_axis = 0;
      const long size = static_cast<long>(boxes[i].end - boxes[i].begin);
      const long score = spread(boxes[i], box_axis) * size;
      if (score > best) {
        best = score;
        pick = i;
        axis = box_axis;
      }
    }
    if (pick == boxes.size()) {
      break;  // every box holds a single colour
    }
    const Box box = boxes[pick];
    std::sort(pixels.begin() + box.begin, pixels.begin() + box.end,
              [axis](const Rgb& a, const Rgb& b) {
                return a[axis] != b[axis] ? a[axis] < b[axis] : a < b;
              });
    // Cut between two different values near the middle, so both halves are non-empty.
    std::size_t cut = box.begin + (box.end - box.begin) / 2;
    while (cut > box.begin + 1 && pixels[cut - 1][axis] == pixels[cut][axis]) {
      --cut;
    }
    if (pixels[cut - 1][axis] == pixels[cut][axis]) {
      cut = box.begin + (box.end - box.begin) / 2;
      while (cut + 1 < box.end && pixels[cut - 1][axis] == pixels[cut][axis]) {
        ++cut;
      }
    }
    boxes[pick] = {box.begin, cut};
    boxes.push_back({cut, box.end});
  }

  std::vector<Rgb> palette;
  for (const Box& box : boxes) {
    std::array<long, 3> sum = {0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i) {
      for (std::size_t c = 0; c < 3; ++c) {
        sum[c] += pixels[i][c];
      }
    }
    const long n = static_cast<long>(box.end - box.begin);
    palette.push_back({static_cast<int>((sum[0] + n / 2) / n),
                       static_cast<int>((sum[1] + n / 2) / n),
                       static_cast<int>((sum[2] + n / 2) / n)});
  }
  return palette;
}

// A palette image of at most 256 opaque colours. An image with that few colours keeps them all;
// a larger one gets a median-cut palette refined by a few rounds of k-means, and each pixel
// takes its nearest entry, undithered, so edges stay clean.
QImage ToPalette(const QImage& image) {
  std::vector<Rgb> pixels;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb rgb = image.pixel(x, y);
      pixels.push_back({qRed(rgb), qGreen(rgb), qBlue(rgb)});
    }
  }
  std::vector<Rgb> palette = pixels;
  std::sort(palette.begin(), palette.end());
  palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
  if (palette.size() > 256) {
    palette = MedianCut(pixels, 256);
    for (int round = 0; round < 8; ++round) {
      std::vector<std::array<long, 4>> sums(palette.size(), {0, 0, 0, 0});
      for (const Rgb& pixel : pixels) {
        auto& sum = sums[Nearest(palette, pixel)];
        for (std::size_t c = 0; c < 3; ++c) {
          sum[c] += pixel[c];
        }
        ++sum[3];
      }
      for (std::size_t i = 0; i < palette.size(); ++i) {
        if (const long n = sums[i][3]; n > 0) {
          for (std::size_t c = 0; c < 3; ++c) {
            palette[i][c] = static_cast<int>((sums[i][c] + n / 2) / n);
          }
        }
      }
    }
    std::sort(palette.begin(), palette.end());
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
  }

  QList<QRgb> table;
  for (const Rgb& colour : palette) {
    table.append(qRgb(colour[0], colour[1], colour[2]));
  }
  QImage indexed(image.size(), QImage::Format_Indexed8);
  indexed.setColorTable(table);
  std::size_t i = 0;
  for (int y = 0; y < image.height(); ++y) {
    uchar* line = indexed.scanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      line[x] = static_cast<uchar>(Nearest(palette, pixels[i++]));
    }
  }
  return indexed;
}

// The strips keep the look they had when they were stored as JPEG at quality 100: each is
// encoded so in memory and decoded again, and those pixels are stored losslessly.
QImage ThroughJpeg(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(100);
  if (!writer.write(image)) {
    std::fprintf(stderr, "draw_art: cannot encode a strip: %s\n", qPrintable(writer.errorString()));
    return {};
  }
  return QImage::fromData(bytes, "jpeg");
}

bool Write(const QImage& image, const QDir& directory, const QByteArray& name, const char* format,
           int quality) {
  QImageWriter writer(directory.filePath(QString::fromLatin1(name)), format);
  writer.setQuality(quality);
  if (writer.write(image)) {
    return true;
  }
  std::fprintf(stderr, "draw_art: cannot write %s: %s\n", qPrintable(writer.fileName()),
               qPrintable(writer.errorString()));
  return false;
}

// Another version of the toolkit draws the gradients a little differently; the art test
// compares a fresh drawing with the committed files pixel for pixel only where both the toolkit
// and this program are those that drew them.
bool WriteDrawnWith(const QDir& directory) {
  QFile source(QStringLiteral(BRENVIK_DRAW_ART_SOURCE));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "draw_art: cannot read %s: %s\n", qPrintable(source.fileName()),
                 qPrintable(source.errorString()));
    return false;
  }
  const QByteArray hash =
      QCryptographicHash::hash(source.readAll(), QCryptographicHash::Sha256).toHex();
  QFile stamp(directory.filePath(QStringLiteral("drawn_with.txt")));
  const QByteArray text =
      "Qt " + QByteArray(qVersion()) + "\ntools/draw_art.cpp sha256 " + hash + "\n";
  if (stamp.open(QIODevice::WriteOnly | QIODevice::Truncate) && stamp.write(text) == text.size() &&
      stamp.flush()) {
    return true;
  }
  std::fprintf(stderr, "draw_art: cannot write %s: %s\n", qPrintable(stamp.fileName()),
               qPrintable(stamp.errorString()));
  return false;
}

}  // namespace
}  // namespace brenvik

int main(int argc, char** argv) {
  // The program draws into images only; it needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_art <output directory>\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.exists() && !QDir().mkpath(out.path())) {
    std::fprintf(stderr, "draw_art: cannot create %s\n", argv[1]);
    return 1;
  }

  using namespace brenvik;
  constexpr int kPngCompression = 0;  // QImageWriter's quality for PNG: 0 is the smallest file
  // The window reads BMP, which the toolkit decodes itself, without an image library and
  // with next to no work; the small icons keep 256 colours in both formats.
  constexpr int kBmp = -1;
  const QImage icons[] = {ToPalette(DrawSingleLightIcon(16)), ToPalette(DrawBoardIcon(32)),
                          DrawBoardIcon(64), DrawBoardIcon(128)};
  bool ok = Write(ThroughJpeg(DrawStrip(32)), out, "sprites.bmp", "bmp", kBmp) &&
            Write(ThroughJpeg(DrawStrip(64)), out, "sprites@2x.bmp", "bmp", kBmp);
  for (const QImage& icon : icons) {
    const QByteArray name = "icon_" + QByteArray::number(icon.width());
    ok = ok && Write(icon, out, name + ".bmp", "bmp", kBmp) &&
         Write(icon, out, name + ".png", "png", kPngCompression);
  }
  ok = ok && WriteDrawnWith(out);
  return ok ? 0 : 1;
}
