// Where the panel's controls and the board stand in the window before it is fitted to the
// puzzle, in layout units (1/1440 inch); the controls' places count from the panel FrMain's
// corner. The rectangles below are the English panel's; WidenedPanel makes room for longer texts.
#pragma once

namespace brenvik {

struct Rect {
  int Left;
  int Top;
  int Width;
  int Height;
};

inline constexpr Rect InitialInterior{0, 0, 3705, 3870};
inline constexpr Rect FrMainRect{0, 0, 1455, 3735};
inline constexpr Rect PictRect{1440, 0, 2265, 3870};
inline constexpr Rect LbTypeRect{120, 150, 495, 255};
inline constexpr Rect CmTypeRect{720, 120, 615, 300};
inline constexpr Rect LbLevelRect{120, 510, 615, 255};
inline constexpr Rect CmLevelRect{720, 480, 615, 300};  // CmCount and CmLevel share it
inline constexpr Rect LbWidRect{120, 870, 615, 255};
inline constexpr Rect CmWidthRect{720, 840, 615, 300};
inline constexpr Rect LbHeightRect{120, 1260, 615, 255};
inline constexpr Rect CmHeightRect{720, 1200, 615, 300};
inline constexpr Rect LbCountRect{120, 1590, 1215, 255};
inline constexpr Rect CbStartRect{120, 1920, 1215, 495};
inline constexpr Rect CbResetRect{120, 2520, 1215, 495};
inline constexpr Rect CnEndRect{120, 3120, 1215, 495};

// Pixels left between a label's text and its list wherever the label column is widened for
// its texts, as the English panel leaves after "Width:".
inline constexpr int MinLabelGap = 3;

// The panel and the board as placed, once the panel has made room for its texts.
struct PanelLayout {
  Rect Interior;
  Rect FrMain;
  Rect Pict;
  Rect LbType;
  Rect CmType;
  Rect LbLevel;
  Rect CmLevel;
  Rect LbWid;
  Rect CmWidth;
  Rect LbHeight;
  Rect CmHeight;
  Rect LbCount;
  Rect CbStart;
  Rect CbReset;
  Rect CnEnd;
};

// scale enlarges the whole panel for a larger font, 1 for the font the rectangles were drawn
// for; the board's place follows the panel's width, the board overlapping its last pixel column
// as before. labels then widens the label column, so the lists stand further right, and the
// count and the buttons, which span the panel below them, grow with it; captions widens the
// count and the buttons beyond that. The panel, the board's place and the window follow, so
// every margin stays as it is. With scale 1 and both widenings 0 this is the English panel.
constexpr PanelLayout WidenedPanel(int labels, int captions, double scale = 1.0) {
  const auto scaled = [scale](Rect rect) {
    const auto by = [scale](int twips) {
      return static_cast<int>(static_cast<double>(twips) * scale + 0.5);
    };
    return Rect{by(rect.Left), by(rect.Top), by(rect.Width), by(rect.Height)};
  };
  const int panel = labels + captions;
  const auto wider = [](Rect rect, int by) {
    return Rect{rect.Left, rect.Top, rect.Width + by, rect.Height};
  };
  const auto right = [](Rect rect, int by) {
    return Rect{rect.Left + by, rect.Top, rect.Width, rect.Height};
  };
  const Rect frMain = wider(scaled(FrMainRect), panel);
  const Rect pict{frMain.Width - (FrMainRect.Width - PictRect.Left), PictRect.Top, PictRect.Width,
                  PictRect.Height};
  const Rect interior{
      InitialInterior.Left, InitialInterior.Top, pict.Left + InitialInterior.Width - PictRect.Left,
      frMain.Height > InitialInterior.Height ? frMain.Height : InitialInterior.Height};
  return {interior,
          frMain,
          pict,
          wider(scaled(LbTypeRect), labels),
          right(scaled(CmTypeRect), labels),
          wider(scaled(LbLevelRect), labels),
          right(scaled(CmLevelRect), labels),
          wider(scaled(LbWidRect), labels),
          right(scaled(CmWidthRect), labels),
          wider(scaled(LbHeightRect), labels),
          right(scaled(CmHeightRect), labels),
          wider(scaled(LbCountRect), panel),
          wider(scaled(CbStartRect), panel),
          wider(scaled(CbResetRect), panel),
          wider(scaled(CnEndRect), panel)};
}

// With scale 1 and nothing widened, the panel is the one its rectangles describe.
static_assert(WidenedPanel(0, 0).Interior.Width == InitialInterior.Width &&
              WidenedPanel(0, 0).Interior.Height == InitialInterior.Height &&
              WidenedPanel(0, 0).Pict.Left == PictRect.Left &&
              WidenedPanel(0, 0).CnEnd.Top == CnEndRect.Top &&
              WidenedPanel(0, 0).CmHeight.Left == CmHeightRect.Left);

}  // namespace brenvik
