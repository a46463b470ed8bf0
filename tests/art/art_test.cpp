// The committed sprite strips and icons, and what tools/draw_art draws now with this build's Qt:
// their sizes and formats and probe pixels that pin down the layout of each motif, for both;
// that the committed files were drawn by the committed program; and, with the Qt that drew
// them, that a fresh drawing is exactly these files.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace brenvik {
namespace {

// The files in resources/, or those tools/draw_art draws now with this build's Qt.
enum class Source { Committed, Fresh };
constexpr Source kSources[] = {Source::Committed, Source::Fresh};

std::ostream& operator<<(std::ostream& out, Source source) {
  return out << (source == Source::Committed ? "committed " : "freshly drawn ");
}

// The fresh drawing, made once in a temporary folder on first use and removed when the tests
// end.
class FreshDrawing : public testing::Environment {
 public:
  static QString Folder() {
    if (!folder_) {
      folder_ = std::make_unique<QTemporaryDir>();
      EXPECT_TRUE(folder_->isValid());
      QProcess process;
      process.start(QStringLiteral(BRENVIK_DRAW_ART), {folder_->path()});
      EXPECT_TRUE(process.waitForFinished(60000)) << process.errorString().toStdString();
      EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }
    return folder_->path();
  }
  void TearDown() override { folder_.reset(); }

 private:
  static std::unique_ptr<QTemporaryDir> folder_;
};

std::unique_ptr<QTemporaryDir> FreshDrawing::folder_;

QString FilePath(Source source, const char* name) {
  const QString folder =
      source == Source::Committed ? QStringLiteral(BRENVIK_RESOURCES_DIR) : FreshDrawing::Folder();
  return QDir(folder).filePath(QString::fromLatin1(name));
}

QImage Load(Source source, const char* name) {
  QImage image(FilePath(source, name));
  EXPECT_FALSE(image.isNull()) << source << name << " does not load";
  return image;
}

struct Colour {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;

  double Luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
  double Spread() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

std::ostream& operator<<(std::ostream& out, const Colour& c) {
  return out << "rgb(" << std::lround(c.r) << ", " << std::lround(c.g) << ", " << std::lround(c.b)
             << ")";
}

// Every motif is drawn in a 32 x 32 unit square scaled to its cell. Probes name the unit pixel
// (x, y) of that square; on a larger cell the sample is the mean of the pixels it covers, on a
// smaller one the pixel it falls in.
Colour Sample(const QImage& image, int cell_left, int cell_top, int side, int x, int y) {
  const double scale = side / 32.0;
  const int x0 = static_cast<int>(std::floor(x * scale));
  const int y0 = static_cast<int>(std::floor(y * scale));
  const int x1 = std::max(x0 + 1, static_cast<int>(std::floor((x + 1) * scale)));
  const int y1 = std::max(y0 + 1, static_cast<int>(std::floor((y + 1) * scale)));
  Colour sum;
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      const QRgb rgb = image.pixel(cell_left + px, cell_top + py);
      sum.r += qRed(rgb);
      sum.g += qGreen(rgb);
      sum.b += qBlue(rgb);
    }
  }
  const double n = static_cast<double>((x1 - x0) * (y1 - y0));
  return {sum.r / n, sum.g / n, sum.b / n};
}

// What a probe pixel must look like.
enum class Look {
  Black,      // an outline
  DarkRed,    // the unlit glass
  BrightRed,  // the lit glass
  Glow,       // orange-yellow, low in the lit glass
  White,      // the highlight on the glass
  Silver,     // bright, neutral metal
  Grey,       // a background, or a dark-free bit of metal: neutral, neither black nor white
};

bool Matches(Look look, const Colour& c) {
  switch (look) {
    case Look::Black:
      return c.Luma() < 40.0;
    case Look::DarkRed:
      return c.r < 140.0 && c.r > c.g + 40.0 && c.r > c.b + 40.0;
    case Look::BrightRed:
      return c.r > 210.0 && c.g < 110.0 && c.b < 90.0;
    case Look::Glow:
      return c.r > 235.0 && c.g > 160.0 && c.b < c.g - 50.0;
    case Look::White:
      return std::min({c.r, c.g, c.b}) > 200.0;
    case Look::Silver:
      return c.Luma() > 170.0 && c.Spread() < 25.0;
    case Look::Grey:
      return c.Luma() > 70.0 && c.Luma() < 200.0 && c.Spread() < 25.0;
  }
  return false;
}

const char* Name(Look look) {
  switch (look) {
    case Look::Black:
      return "black";
    case Look::DarkRed:
      return "dark red";
    case Look::BrightRed:
      return "bright red";
    case Look::Glow:
      return "orange-yellow";
    case Look::White:
      return "white";
    case Look::Silver:
      return "silver";
    case Look::Grey:
      return "grey";
  }
  return "?";
}

// Sprite indexes, as the board uses them.
constexpr int kLightOff = 0;
constexpr int kLightOn = 1;
constexpr int kSwitchDown = 2;
constexpr int kSwitchUp = 3;

struct Probe {
  const char* name;
  int cell;
  int x;
  int y;
  Look look;
};

std::ostream& operator<<(std::ostream& out, const Probe& p) {
  return out << p.name;
}

const Probe kProbes[] = {
    // The glass: dark when off, bright red with the glow low in the middle when on.
    {"unlit_glass_upper_middle", kLightOff, 16, 10, Look::DarkRed},
    {"unlit_glass_lower_middle", kLightOff, 16, 20, Look::DarkRed},
    {"lit_glass_upper_middle", kLightOn, 16, 10, Look::BrightRed},
    {"lit_glass_glows_lower_middle", kLightOn, 16, 20, Look::Glow},
    {"unlit_highlight_upper_left", kLightOff, 12, 12, Look::White},
    {"lit_highlight_upper_left", kLightOn, 12, 12, Look::White},
    // The ring base and its black outline, the same for both lights.
    {"unlit_ring_top_is_silver", kLightOff, 16, 3, Look::Silver},
    {"lit_ring_top_is_silver", kLightOn, 16, 3, Look::Silver},
    {"unlit_ring_outline_top", kLightOff, 16, 2, Look::Black},
    {"unlit_ring_outline_left", kLightOff, 2, 16, Look::Black},
    {"lit_ring_outline_top", kLightOn, 16, 2, Look::Black},
    {"lit_ring_outline_right", kLightOn, 29, 16, Look::Black},
    // The socket: outlined, the knob at its centre when down, the empty hole below the lever
    // and the lever above the socket when up.
    {"down_socket_outline_left", kSwitchDown, 5, 16, Look::Black},
    {"up_socket_outline_left", kSwitchUp, 5, 16, Look::Black},
    {"down_knob_at_centre", kSwitchDown, 16, 18, Look::Silver},
    {"up_hole_below_lever", kSwitchUp, 16, 20, Look::Black},
    {"down_stone_above_socket", kSwitchDown, 16, 3, Look::Grey},
    {"up_lever_end_above_socket", kSwitchUp, 16, 3, Look::Silver},
    {"up_lever_bar_above_socket", kSwitchUp, 16, 6, Look::Grey},
    // Grey backgrounds in every corner, so neighbouring cells meet on grey.
    {"unlit_corner_top_left", kLightOff, 0, 0, Look::Grey},
    {"unlit_corner_bottom_right", kLightOff, 31, 31, Look::Grey},
    {"lit_corner_top_right", kLightOn, 31, 0, Look::Grey},
    {"lit_corner_bottom_left", kLightOn, 0, 31, Look::Grey},
    {"down_corner_top_left", kSwitchDown, 0, 0, Look::Grey},
    {"down_corner_bottom_right", kSwitchDown, 31, 31, Look::Grey},
    {"up_corner_top_right", kSwitchUp, 31, 0, Look::Grey},
    {"up_corner_bottom_left", kSwitchUp, 0, 31, Look::Grey},
};

struct Strip {
  const char* file;
  int side;
};

const Strip kStrips[] = {{"sprites.bmp", 32}, {"sprites@2x.bmp", 64}};

class StripProbeTest : public testing::TestWithParam<Probe> {};

// Each probe is checked on both strips, committed and drawn now: the 2x strip must show the
// same layout, and so must whatever this build's Qt makes of the drawing.
TEST_P(StripProbeTest, LooksRight) {
  const Probe& probe = GetParam();
  for (const Source source : kSources) {
    for (const Strip& strip : kStrips) {
      const QImage image = Load(source, strip.file);
      ASSERT_EQ(image.size(), QSize(4 * strip.side, strip.side)) << source << strip.file;
      const Colour colour = Sample(image, probe.cell * strip.side, 0, strip.side, probe.x, probe.y);
      EXPECT_TRUE(Matches(probe.look, colour))
          << source << strip.file << " cell " << probe.cell << " at (" << probe.x << ", " << probe.y
          << ") is " << colour << ", expected " << Name(probe.look);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Art, StripProbeTest, testing::ValuesIn(kProbes),
                         [](const auto& info) { return std::string(info.param.name); });

// Cells sit edge to edge on the board, and every cell is a copy of one of four: a cell's
// right edge meets its own left edge, its bottom its own top. Across those seams the
// background must change no more than it does between neighbouring pixels inside the cell.
TEST(Strips, CellsTileWithoutSeams) {
  for (const Source source : kSources) {
    for (const Strip& strip : kStrips) {
      const QImage image = Load(source, strip.file);
      ASSERT_EQ(image.size(), QSize(4 * strip.side, strip.side)) << source << strip.file;
      const int last = strip.side - 1;
      for (int cell = 0; cell < 4; ++cell) {
        const int left = cell * strip.side;
        const auto luma = [&](int x, int y) { return qGray(image.pixel(left + x, y)); };
        double seam = 0.0;
        double inside = 0.0;
        for (int i = 0; i < strip.side; ++i) {
          seam += std::abs(luma(last, i) - luma(0, i)) + std::abs(luma(i, last) - luma(i, 0));
          inside +=
              (std::abs(luma(0, i) - luma(1, i)) + std::abs(luma(last - 1, i) - luma(last, i)) +
               std::abs(luma(i, 0) - luma(i, 1)) + std::abs(luma(i, last - 1) - luma(i, last))) /
              2.0;
        }
        EXPECT_LT(seam, 1.5 * inside + 2.0 * strip.side)
            << source << strip.file << " cell " << cell << ": steps of " << seam / (2 * strip.side)
            << " across the seams, " << inside / (2 * strip.side) << " inside";
      }
    }
  }
}

// The 2x strip is drawn at its own size. A strip blown up from the 1x one would show its
// pixels in pairs: far smaller steps inside each pair than between pairs.
TEST(HiDpiStrip, IsNotPixelDoubled) {
  for (const Source source : kSources) {
    const QImage image = Load(source, "sprites@2x.bmp");
    ASSERT_EQ(image.size(), QSize(256, 64)) << source;
    const auto luma = [&image](int x, int y) { return qGray(image.pixel(x, y)); };
    double inside = 0.0;
    double between = 0.0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x + 2 < image.width(); x += 2) {
        inside += std::abs(luma(x, y) - luma(x + 1, y));
        between += std::abs(luma(x + 1, y) - luma(x + 2, y));
      }
    }
    EXPECT_GT(inside, 0.7 * between) << source;
  }
}

// A pair of cells that must differ at one unit pixel: the first clearly brighter.
struct Contrast {
  const char* name;
  int brighter;
  int darker;
  int x;
  int y;
  double margin;  // in luma, 0 to 255
};

std::ostream& operator<<(std::ostream& out, const Contrast& c) {
  return out << c.name;
}

const Contrast kContrasts[] = {
    {"lit_glass_top_outshines_unlit", kLightOn, kLightOff, 16, 10, 60.0},
    {"lit_glass_centre_outshines_unlit", kLightOn, kLightOff, 16, 16, 100.0},
    {"lit_glass_glow_outshines_unlit", kLightOn, kLightOff, 16, 20, 150.0},
    {"raised_lever_stands_over_the_stone", kSwitchUp, kSwitchDown, 16, 6, 30.0},
    {"lowered_knob_fills_the_hole", kSwitchDown, kSwitchUp, 16, 18, 70.0},
};

// The 2 x 2 icons hold the motifs in this order: lit light, unlit light, lever up, lever down.
int IconQuadrant(int cell) {
  switch (cell) {
    case kLightOn:
      return 0;
    case kLightOff:
      return 1;
    case kSwitchUp:
      return 2;
    default:
      return 3;
  }
}

struct Sheet {
  const char* file;
  int side;
  bool icon;  // a 2 x 2 icon of `side`-pixel motifs, else a strip of four
};

const Sheet kSheets[] = {{"sprites.bmp", 32, false},
                         {"sprites@2x.bmp", 64, false},
                         {"icon_32.png", 16, true},
                         {"icon_64.png", 32, true},
                         {"icon_128.png", 64, true}};

Colour SampleMotif(const QImage& image, const Sheet& sheet, int cell, int x, int y) {
  if (!sheet.icon) {
    return Sample(image, cell * sheet.side, 0, sheet.side, x, y);
  }
  const int quadrant = IconQuadrant(cell);
  return Sample(image, (quadrant % 2) * sheet.side, (quadrant / 2) * sheet.side, sheet.side, x, y);
}

class ContrastTest : public testing::TestWithParam<Contrast> {};

// On from off and lever up from down must be told apart at a glance, on the strips and in
// every 2 x 2 icon alike.
TEST_P(ContrastTest, StandsOut) {
  const Contrast& contrast = GetParam();
  for (const Source source : kSources) {
    for (const Sheet& sheet : kSheets) {
      const QImage image = Load(source, sheet.file);
      const Colour brighter = SampleMotif(image, sheet, contrast.brighter, contrast.x, contrast.y);
      const Colour darker = SampleMotif(image, sheet, contrast.darker, contrast.x, contrast.y);
      EXPECT_GT(brighter.Luma() - darker.Luma(), contrast.margin)
          << source << sheet.file << " at (" << contrast.x << ", " << contrast.y
          << "): " << brighter << " against " << darker;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Art, ContrastTest, testing::ValuesIn(kContrasts),
                         [](const auto& info) { return std::string(info.param.name); });

struct IconFile {
  const char* file;
  int side;
  bool palette;  // 256 colours at most, as older window systems want for the small sizes
};

std::ostream& operator<<(std::ostream& out, const IconFile& i) {
  return out << i.file;
}

// The window's icon (BMP) and the desktop's (PNG) are the same images.
const IconFile kIcons[] = {{"icon_16.bmp", 16, true},  {"icon_32.bmp", 32, true},
                           {"icon_64.bmp", 64, false}, {"icon_128.bmp", 128, false},
                           {"icon_16.png", 16, true},  {"icon_32.png", 32, true},
                           {"icon_64.png", 64, false}, {"icon_128.png", 128, false}};

class IconTest : public testing::TestWithParam<IconFile> {};

TEST_P(IconTest, SizeAndColours) {
  const IconFile& icon = GetParam();
  for (const Source source : kSources) {
    const QImage image = Load(source, icon.file);
    ASSERT_EQ(image.size(), QSize(icon.side, icon.side)) << source;
    if (icon.palette) {
      ASSERT_EQ(image.format(), QImage::Format_Indexed8) << source;
      EXPECT_LE(image.colorCount(), 256) << source;
      for (const QRgb entry : image.colorTable()) {
        EXPECT_EQ(qAlpha(entry), 255) << source << "a see-through palette entry";
      }
    }
    EXPECT_FALSE(image.hasAlphaChannel()) << source;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << source << "pixel (" << x << ", " << y << ")";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Art, IconTest, testing::ValuesIn(kIcons), [](const auto& info) {
  std::string name = info.param.file;
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
});

TEST(SmallIcon, IsOneLitLightOnGrey) {
  for (const Source source : kSources) {
    const QImage image = Load(source, "icon_16.png");
    ASSERT_EQ(image.size(), QSize(16, 16)) << source;
    const struct {
      int x;
      int y;
      Look look;
    } probes[] = {{8, 5, Look::BrightRed},
                  {8, 10, Look::Glow},
                  {0, 0, Look::Grey},
                  {15, 0, Look::Grey},
                  {0, 15, Look::Grey}};
    for (const auto& probe : probes) {
      const QRgb rgb = image.pixel(probe.x, probe.y);
      const Colour colour{static_cast<double>(qRed(rgb)), static_cast<double>(qGreen(rgb)),
                          static_cast<double>(qBlue(rgb))};
      EXPECT_TRUE(Matches(probe.look, colour))
          << source << "(" << probe.x << ", " << probe.y << ") is " << colour << ", expected "
          << Name(probe.look);
    }
  }
}

// The committed files must be what the committed program draws: a change to the drawing that
// was not followed by `cmake --build <dir> --target art` fails here, on any Qt. drawn_with.txt
// names the Qt and the hash of tools/draw_art.cpp that drew them.
struct DrawnWith {
  QString Qt;
  QString Program;
};

DrawnWith ReadDrawnWith(Source source) {
  QFile file(FilePath(source, "drawn_with.txt"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << source << "drawn_with.txt does not open";
  QTextStream text(&file);
  DrawnWith drawn;
  drawn.Qt = text.readLine();
  drawn.Program = text.readLine();
  EXPECT_TRUE(drawn.Qt.startsWith(QLatin1String("Qt 6."))) << drawn.Qt.toStdString();
  EXPECT_TRUE(drawn.Program.startsWith(QLatin1String("tools/draw_art.cpp sha256 ")))
      << drawn.Program.toStdString();
  return drawn;
}

const char* const kDrawnFiles[] = {"sprites.bmp", "sprites@2x.bmp", "icon_16.bmp", "icon_32.bmp",
                                   "icon_64.bmp", "icon_128.bmp",   "icon_16.png", "icon_32.png",
                                   "icon_64.png", "icon_128.png"};

TEST(RedrawTest, CommittedFilesAreDrawnByTheCommittedProgram) {
  EXPECT_EQ(ReadDrawnWith(Source::Fresh).Program.toStdString(),
            ReadDrawnWith(Source::Committed).Program.toStdString())
      << "tools/draw_art.cpp changed since resources/ was drawn: `cmake --build <dir> --target "
         "art` redraws it";
}

// With the Qt that drew them, a fresh drawing is the committed files pixel for pixel. Another
// Qt draws the gradients a little differently (Qt 6.11 by up to 50 levels in places), and no
// tolerance that lets that through would stop a real change of the art: there the fresh drawing
// is judged by the probes above, as the committed files are, and must have their sizes and
// formats.
TEST(RedrawTest, MatchesTheCommittedFiles) {
  const QString committedQt = ReadDrawnWith(Source::Committed).Qt;
  const QString freshQt = ReadDrawnWith(Source::Fresh).Qt;
  const bool sameQt = committedQt == freshQt;
  if (!sameQt) {
    std::cout << "resources/ was drawn with " << committedQt.toStdString() << ", this build has "
              << freshQt.toStdString() << ": the probes judge the fresh drawing\n";
  }
  for (const char* file : kDrawnFiles) {
    const QImage committed = Load(Source::Committed, file);
    const QImage fresh = Load(Source::Fresh, file);
    ASSERT_EQ(fresh.size(), committed.size()) << file;
    EXPECT_EQ(fresh.format(), committed.format()) << file;
    if (!sameQt) {
      continue;
    }
    int differing = 0;
    for (int y = 0; y < committed.height(); ++y) {
      for (int x = 0; x < committed.width(); ++x) {
        differing += committed.pixel(x, y) != fresh.pixel(x, y) ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0) << file << " differs from a fresh drawing with "
                            << freshQt.toStdString();
  }
}

}  // namespace
}  // namespace brenvik

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Test discovery runs this binary at build time, without the suite's environment: the
  // listing needs no application, which would read the machine's fonts and make folders.
  if (GTEST_FLAG_GET(list_tests)) {
    return RUN_ALL_TESTS();
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  // Owned and deleted by GoogleTest.
  testing::AddGlobalTestEnvironment(new brenvik::FreshDrawing);
  return RUN_ALL_TESTS();
}
