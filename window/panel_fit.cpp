// Making room in the panel for texts longer than the English ones.
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <initializer_list>
#include <tuple>

#include "engine/new_game.h"
#include "window/form1.h"
#include "window/panel_layout.h"

namespace brenvik {

namespace {

// Pixels a label needs across for text: the text as drawn, without the access key's "&", and
// whatever the label's frame and margins take.
int LabelNeeds(const QLabel& label, const QString& text) {
  const int around = label.width() - label.contentsRect().width();
  return label.fontMetrics().size(Qt::TextShowMnemonic, text).width() + around;
}

// The text as drawn: an access key's "&" is not, and "&&" is one "&". Done by hand, for a
// regular expression here would bring its engine into every start.
QString WithoutAccessKey(const QString& text) {
  QString drawn;
  drawn.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&')) {
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
        drawn += QLatin1Char('&');
        ++i;
      }
      continue;
    }
    drawn += text[i];
  }
  return drawn;
}

// Where a label's ink ends, in pixels from its left edge.
int InkEnds(const QLabel& label) {
  const QString text = WithoutAccessKey(label.text());
  const QRect ink = label.fontMetrics().tightBoundingRect(text);
  return label.contentsRect().left() + ink.left() + ink.width();
}

// Pixels a button needs across for its caption, with the margins the style gives a caption.
int ButtonNeeds(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.features = QStyleOptionButton::AutoDefaultButton;
  const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
  return button.style()->sizeFromContents(QStyle::CT_PushButton, &option, text, &button).width();
}

// The face the English panel's rectangles were drawn for, as fontconfig finds it for Qt's
// default "Sans Serif" on the systems the game is packaged for.
constexpr char DrawnForFamily[] = "DejaVu Sans";

// What measuring the English texts in that face gives, without the cost of measuring: the label
// column drawn leaves the ink of "Height:" 1 pixel short of its list, and at a device pixel ratio
// of 2 its colon reaches half a pixel further; 3 more keep MinLabelGap at both.
constexpr int DrawnForLabelPixels = 3;

}  // namespace

bool Form1::ShowsTheTextsItWasDrawnFor() const {
  // Measuring the texts with the font before the window is shown costs the first paint of a
  // large board some 40 ms, for nothing where they are the ones the panel was drawn for, in the
  // face and the size it was drawn for.
  for (const char* caption : {TypeCaption, LevelCaption, WidthCaption, HeightCaption, StartCaption,
                              ResetCaption, EndCaption, CountCaption}) {
    if (tr(caption) != QLatin1String(caption)) {
      return false;
    }
  }
  const QFontInfo face(font());
  return PanelScale == 1.0 && face.family() == QLatin1String(DrawnForFamily);
}

Form1::Widening Form1::WidenForTexts() const {
  if (ShowsTheTextsItWasDrawnFor()) {
    Widening widening;
    widening.Labels = DrawnForLabelPixels * TwipsX;
    return widening;
  }
  // Everything is worked in whole pixels, so that a widened rectangle is exactly so many
  // pixels wider.
  // A label's text stays inside its own rectangle, and its ink MinLabelGap short of its list,
  // which the rectangle reaches one pixel into.
  const PanelLayout drawn = WidenedPanel(0, 0, PanelScale);
  int labelPixels = 0;
  for (const auto& [label, rect, list] : {std::tuple{LbType, drawn.LbType, drawn.CmType},
                                          std::tuple{LbLevel, drawn.LbLevel, drawn.CmLevel},
                                          std::tuple{LbWid, drawn.LbWid, drawn.CmWidth},
                                          std::tuple{LbHeight, drawn.LbHeight, drawn.CmHeight}}) {
    labelPixels = std::max(labelPixels, LabelNeeds(*label, label->text()) - PixelsX(rect.Width));
    labelPixels = std::max(
        labelPixels, InkEnds(*label) + MinLabelGap - (PixelsX(list.Left) - PixelsX(rect.Left)));
  }
  Widening widening;
  widening.Labels = labelPixels * TwipsX;

  // The widest count the game can show: every switch of the largest board against the most it
  // hides.
  const QString widestCount =
      CountText(MaxBoardSide * MaxBoardSide,
                TargetCountFor(TypeB, MaxBoardSide, MaxBoardSide, LevelsOf(TypeB)));
  const int spanned = PixelsX(drawn.LbCount.Width + widening.Labels);
  int captionPixels = LabelNeeds(*LbCount, widestCount) - spanned;
  for (const QPushButton* button : {CbStart, CbReset, CnEnd}) {
    captionPixels = std::max(captionPixels, ButtonNeeds(*button) - spanned);
  }
  widening.Captions = std::max(0, captionPixels) * TwipsX;
  return widening;
}

}  // namespace brenvik
