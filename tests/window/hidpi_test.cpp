// Dense screens: the board picks the strip drawn at twice the size above a device pixel ratio
// of 1, and at ratio 2 keeps every logical size it has at ratio 1.
#include <QPixmap>
#include <QRectF>
#include <QSize>

#include <string>

#include <gtest/gtest.h>

#include "window/board_view.h"
#include "window_test_support.h"

namespace brenvik::testing {
namespace {

struct StripCase {
  const char* Name;
  qreal Ratio;
  QSize Pixels;
  QRectF LeverUp;  // the source of sprite 3, in the strip's own pixels
};

void PrintTo(const StripCase& strip, std::ostream* out) {
  *out << strip.Name;
}

class StripForRatio : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripForRatio, PaintDrawsFromTheStripThatIsNeverEnlargedWherePossible) {
  const StripCase& expected = GetParam();
  const SpriteStrip img;
  const QPixmap& strip = img.Pixmap(expected.Ratio);
  EXPECT_EQ(strip.size(), expected.Pixels);
  EXPECT_EQ(strip.deviceIndependentSize(), QSizeF(128, 32)) << "a board cell stays 32 x 32";
  EXPECT_EQ(SpriteSource(strip, 3, CellSize), expected.LeverUp);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, StripForRatio,
    ::testing::Values(
        StripCase{"ratio 1 draws as ever", 1.0, {128, 32}, {96, 0, 32, 32}},
        StripCase{"ratio 2 draws each device pixel from its own", 2.0, {256, 64}, {192, 0, 64, 64}},
        StripCase{"ratio 1.5 shrinks the sharp strip rather than enlarge the plain one",
                  1.5,
                  {256, 64},
                  {192, 0, 64, 64}},
        StripCase{"ratio 3 enlarges the sharp strip least", 3.0, {256, 64}, {192, 0, 64, 64}}),
    [](const ::testing::TestParamInfo<StripCase>& info) { return std::to_string(info.index); });

// Runs for real only where the screen has device pixel ratio 2: CTest runs this binary a
// second time with QT_SCALE_FACTOR=2 and fails that run if this test skips.
class AtRatioTwo : public FormFixture {};

TEST_F(AtRatioTwo, BoardHasTwiceThePixelsInTheSameLogicalSize) {
  Form1Parts& form = StartShown();
  if (form.Pict->devicePixelRatioF() != 2.0) {
    GTEST_SKIP() << "the screen's device pixel ratio is " << form.Pict->devicePixelRatioF();
  }
  const QSize frame = form.Pict->size() - form.Pict->contentsRect().size();
  EXPECT_EQ(form.Pict->contentsRect().size(), QSize(256, 96));
  EXPECT_EQ(form.Window.size(), QSize(355 + frame.width(), 249));
  // The panel placed at 15 layout units a pixel, as on a screen of ratio 1.
  EXPECT_EQ(form.FrMain->size(), QSize(100, 249));

  const QPixmap board = form.Pict->grab(form.Pict->contentsRect());
  EXPECT_EQ(board.devicePixelRatio(), 2.0);
  EXPECT_EQ(board.size(), QSize(512, 192));
}

}  // namespace
}  // namespace brenvik::testing
