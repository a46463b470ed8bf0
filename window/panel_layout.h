// Where the panel's controls and the board stand in the window before it is fitted to the
// puzzle, in layout units (1/1440 inch); the controls' places count from the panel FrMain's
// corner. A wider label column moves the selectors and widens the panel and the window here.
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

}  // namespace brenvik
