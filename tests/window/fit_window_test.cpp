// Fitting the board and the window, measured from the widgets after the user's choices.
#include <QFrame>
#include <QRect>
#include <QSize>

#include <string>

#include <gtest/gtest.h>

#include "window/board_view.h"
#include "window_test_support.h"

namespace brenvik::testing {
namespace {

struct FitCase {
  const char* Name;
  int TypeIndex;
  int Width;
  int Height;  // chosen only in types B to D
  QSize Board;
  // The window's interior without the board's frame, which the test measures.
  int WindowWidthBeforeFrame;
  // 0: as high as the panel; otherwise this plus the board's frame.
  int WindowHeightBeforeFrame;
};

void PrintTo(const FitCase& fit, std::ostream* out) {
  *out << fit.Name;
}

class FitWindowSizes : public FormFixture, public ::testing::WithParamInterface<FitCase> {};

// Run on a shown window, so the window's border is known and has to be measured away.
TEST_P(FitWindowSizes, BoardIsTheGridAndTheWindowEndsAtTheBoard) {
  const FitCase& fit = GetParam();
  Form1Parts& form = StartShown();
  Choose(form.CmType, fit.TypeIndex);
  Choose(form.CmWidth, fit.Width - 4);
  if (fit.TypeIndex != 0) {
    Choose(form.CmHeight, fit.Height - 4);
  }

  const QSize frame = form.Pict->size() - form.Pict->contentsRect().size();
  EXPECT_EQ(form.Pict->contentsRect().size(), fit.Board);
  const int height =
      fit.WindowHeightBeforeFrame == 0 ? 249 : fit.WindowHeightBeforeFrame + frame.height();
  EXPECT_EQ(form.Window.size(), QSize(fit.WindowWidthBeforeFrame + frame.width(), height));
  // Fixed: the user cannot resize it.
  EXPECT_EQ(form.Window.minimumSize(), form.Window.size());
  EXPECT_EQ(form.Window.maximumSize(), form.Window.size());
  // Only sizes change. The panel is 3 pixels wider than drawn, for "Height:" to keep its gap.
  EXPECT_EQ(form.Pict->pos(), QPoint(99, 0));
  EXPECT_EQ(form.FrMain->geometry(), QRect(0, 0, 100, 249));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedSizes, FitWindowSizes,
    ::testing::Values(FitCase{"type A width 8", 0, 8, 0, {256, 96}, 355, 0},
                      FitCase{"type A width 4", 0, 4, 0, {128, 96}, 227, 0},
                      FitCase{"type B 8 x 4", 1, 8, 4, {256, 256}, 355, 256},
                      FitCase{"type B 4 x 4", 1, 4, 4, {128, 256}, 227, 256},
                      FitCase{"type C 4 x 4", 2, 4, 4, {128, 256}, 227, 256},
                      FitCase{"type D 4 x 4", 3, 4, 4, {128, 256}, 227, 256},
                      FitCase{"type B 10 x 10", 1, 10, 10, {320, 640}, 419, 640},
                      FitCase{"type C 10 x 10", 2, 10, 10, {320, 640}, 419, 640},
                      FitCase{"type D 10 x 10", 3, 10, 10, {320, 640}, 419, 640}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::to_string(info.index); });

TEST_F(FormFixture, BackToTypeAShrinksTheWindowToThePanelHeight) {
  Form1Parts& form = StartShown();
  Choose(form.CmType, 3);
  Choose(form.CmHeight, 6);
  Choose(form.CmType, 0);
  const QSize frame = form.Pict->size() - form.Pict->contentsRect().size();
  EXPECT_EQ(form.Pict->contentsRect().size(), QSize(256, 96));
  EXPECT_EQ(form.Window.size(), QSize(355 + frame.width(), 249));
  // Type A keeps the height it does not use.
  EXPECT_EQ(form.State.BoardHeight, 10);
  EXPECT_EQ(form.CmHeight->currentText().toStdString(), "10");
}

}  // namespace
}  // namespace brenvik::testing
