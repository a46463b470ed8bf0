// F1 opens the help window from wherever the focus is in the game's window: once, raised when
// asked again, closed by Esc without the game, and changing nothing of the game; where the
// window system places windows itself, beside the board inside the game's window, which widens
// for it and never has it over the board. Every control
// of the panel names F1 in its tooltip; the board has none.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QSize>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolTip>
#include <QUrl>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "savegame/save_file.h"
#include "window/help/how_to_play.h"
#include "window_test_support.h"

namespace brenvik::testing {
namespace {

using Control = std::function<QWidget*(Form1Parts&)>;

template <typename Widget>
Control Get(PartOf<Widget> member) {
  return [member](Form1Parts& form) -> QWidget* { return form.*member; };
}

std::string SaveBytes(const Form1Parts& form) {
  return FormatSaveFile(form.State, form.Keeper.HiddenLevelIndex());
}

// The toolkit's own wait takes a window over its owner for active as soon as the owner is.
bool BecomesActive(QWidget* window) {
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000);
}

struct FocusCase {
  const char* Name;
  Control Focused;
};

void PrintTo(const FocusCase& focus, std::ostream* out) {
  *out << focus.Name;
}

class HelpKey : public FormFixture, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(HelpKey, F1OpensOneHelpWindowThatLeavesTheGameAsItWas) {
  Form1Parts& form = StartShown();
  Play(form, {Right, Space, Right});  // a game under way, the cursor shown
  QWidget* focused = GetParam().Focused(form);
  focused->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(focused->hasFocus());
  EXPECT_EQ(form.Window.findChild<HowToPlay*>(), nullptr) << "built before F1";
  const std::string saved = SaveBytes(form);
  const PuzzleState before = form.State;
  const std::size_t draws = Draws();
  const SwitchPosition cursor = form.Pict->Cursor();

  QTest::keyClick(focused, Qt::Key_F1);

  const QList<HowToPlay*> windows = form.Window.findChildren<HowToPlay*>();
  ASSERT_EQ(windows.size(), 1);
  HowToPlay* help = windows.front();
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->isWindow());
  ASSERT_TRUE(BecomesActive(help));
  EXPECT_EQ(QApplication::focusWidget(), help->Page()) << "a reader starts on the page";
  // Its pictures come from the strip the board is drawn with on this screen.
  const QPixmap picture =
      help->Page()
          ->document()
          ->resource(QTextDocument::ImageResource, QUrl(HowToPlay::PictureUrl("type-a")))
          .value<QPixmap>();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.devicePixelRatio(),
            form.Img.Pixmap(form.Window.devicePixelRatioF()).devicePixelRatio());

  // Read as a page: Down and Page Down scroll it, and no caret stands in the text.
  QScrollBar* scroll = help->Page()->verticalScrollBar();
  ASSERT_EQ(scroll->value(), 0);
  QTest::keyClick(help->Page(), Qt::Key_Down);
  const int afterDown = scroll->value();
  EXPECT_GT(afterDown, 0) << "Down did not scroll";
  QTest::keyClick(help->Page(), Qt::Key_PageDown);
  EXPECT_GT(scroll->value(), afterDown) << "Page Down did not scroll";
  EXPECT_FALSE(help->Page()->textInteractionFlags() & Qt::TextSelectableByKeyboard)
      << "a caret would stand in the page";
  EXPECT_TRUE(help->Page()->isReadOnly());

  // Back in the game, F1 again raises the same window.
  form.Window.activateWindow();
  ASSERT_TRUE(BecomesActive(&form.Window));
  ASSERT_TRUE(focused->hasFocus());
  QTest::keyClick(focused, Qt::Key_F1);
  EXPECT_EQ(form.Window.findChildren<HowToPlay*>().size(), 1);
  EXPECT_TRUE(BecomesActive(help)) << "F1 again did not raise it";

  // Esc on the page closes the help, and only the help.
  QTest::keyClick(help->Page(), Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible());
  EXPECT_TRUE(form.Window.isVisible());
  EXPECT_FALSE(form.Keeper.Ended());
  EXPECT_FALSE(SaveFileExists()) << "the help wrote the game";

  EXPECT_EQ(Draws(), draws) << "a new puzzle was dealt";
  EXPECT_EQ(form.State.Lights, before.Lights);
  EXPECT_EQ(form.State.Switches, before.Switches);
  EXPECT_EQ(form.State.Goal, before.Goal);
  EXPECT_EQ(form.State.Answer, before.Answer);
  EXPECT_EQ(form.Pict->Cursor(), cursor);
  EXPECT_TRUE(form.Pict->CursorShown());
  EXPECT_EQ(SaveBytes(form), saved);
  form.Window.close();
  EXPECT_EQ(ReadSaveFile(), saved);
}

TEST_F(FormFixture, HelpInsideTheWindowStandsBesideTheBoardAndGoesWithEsc) {
  HelpInside = true;
  Form1Parts& form = StartShown();
  const QSize before = form.Window.size();
  const QRect board = form.Pict->geometry();
  const QImage cells = form.Pict->grab().toImage();
  QTest::keyClick(form.Pict, Qt::Key_F1);
  auto* help = form.Window.findChild<HowToPlay*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(help->isWindow());
  EXPECT_EQ(QApplication::focusWidget(), help->Page()) << "a reader starts on the page";
  EXPECT_GE(help->width(), help->NarrowestWidth()) << "a picture is cut";

  // For each shape of the board while it is open: the board where it was, the help right of
  // it, the window ending at the help.
  const auto besideTheBoard = [&form, help](const char* shape) {
    SCOPED_TRACE(shape);
    EXPECT_FALSE(help->geometry().intersects(form.Pict->geometry())) << "the help covers the board";
    EXPECT_GE(help->x(), form.FrMain->width());
    EXPECT_EQ(form.Window.width(), help->geometry().right() + 1);
    EXPECT_EQ(help->y(), 0);
    EXPECT_EQ(help->height(), form.Window.height());
    EXPECT_GE(form.Window.height(), form.Pict->height());
    EXPECT_EQ(form.Window.minimumSize(), form.Window.size());
  };
  besideTheBoard("the start's");
  EXPECT_EQ(form.Pict->geometry(), board);
  EXPECT_EQ(form.Pict->grab().toImage(), cells);
  Choose(form.CmType, 1);
  Choose(form.CmWidth, MaxBoardSide - 4);
  Choose(form.CmHeight, MaxBoardSide - 4);
  besideTheBoard("the largest");
  Choose(form.CmType, 0);
  Choose(form.CmWidth, 4);
  besideTheBoard("a single row");

  QTest::keyClick(help->Page(), Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible());
  EXPECT_TRUE(form.Window.isVisible());
  EXPECT_FALSE(form.Keeper.Ended());
  EXPECT_TRUE(form.Pict->hasFocus()) << "the game's keys went nowhere";
  EXPECT_EQ(form.Window.size(), before) << "the window kept the help's room";

  // F1 again brings the same page back.
  QTest::keyClick(form.Pict, Qt::Key_F1);
  EXPECT_EQ(form.Window.findChildren<HowToPlay*>().size(), 1);
  EXPECT_TRUE(help->isVisible());
  besideTheBoard("again");
}

INSTANTIATE_TEST_SUITE_P(Focus, HelpKey,
                         ::testing::Values(FocusCase{"board", Get(&Form1Parts::Pict)},
                                           FocusCase{"closed_list", Get(&Form1Parts::CmWidth)},
                                           FocusCase{"button", Get(&Form1Parts::CbReset)}),
                         [](const ::testing::TestParamInfo<FocusCase>& info) {
                           return std::string(info.param.Name);
                         });

// The tooltip a control shows, asked for as the mouse resting on it asks.
QString ToolTipShown(QWidget* control) {
  const QPoint inside = control->rect().center();
  QHelpEvent event(QEvent::ToolTip, inside, control->mapToGlobal(inside));
  QApplication::sendEvent(control, &event);
  const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
  QToolTip::hideText();
  return shown;
}

struct TipCase {
  const char* Name;
  Control Shown;
  Control Describes;  // whose description the tooltip tells
};

void PrintTo(const TipCase& tip, std::ostream* out) {
  *out << tip.Name;
}

class PanelToolTips : public FormFixture, public ::testing::WithParamInterface<TipCase> {};

TEST_P(PanelToolTips, TellWhatTheControlDoesAndThenF1) {
  Form1Parts& form = StartShown();
  QWidget* control = GetParam().Shown(form);
  const QString description = GetParam().Describes(form)->accessibleDescription();
  ASSERT_FALSE(description.isEmpty());
  const QString expected = description + QStringLiteral("\nF1: how to play");
  EXPECT_EQ(control->toolTip(), expected);
  if (control->isVisible()) {
    EXPECT_EQ(ToolTipShown(control), expected);
  }
  // A screen reader still hears the description alone.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description),
            control->accessibleDescription());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, PanelToolTips,
    ::testing::Values(
        TipCase{"type_selector", Get(&Form1Parts::CmType), Get(&Form1Parts::CmType)},
        TipCase{"type_A_level_selector", Get(&Form1Parts::CmCount), Get(&Form1Parts::CmCount)},
        TipCase{"other_level_selector", Get(&Form1Parts::CmLevel), Get(&Form1Parts::CmLevel)},
        TipCase{"width_selector", Get(&Form1Parts::CmWidth), Get(&Form1Parts::CmWidth)},
        TipCase{"height_selector_greyed", Get(&Form1Parts::CmHeight), Get(&Form1Parts::CmHeight)},
        TipCase{"count_label", Get(&Form1Parts::LbCount), Get(&Form1Parts::LbCount)},
        TipCase{"start", Get(&Form1Parts::CbStart), Get(&Form1Parts::CbStart)},
        TipCase{"reset", Get(&Form1Parts::CbReset), Get(&Form1Parts::CbReset)},
        TipCase{"end", Get(&Form1Parts::CnEnd), Get(&Form1Parts::CnEnd)},
        // A label tells what its selector is for, more than its own "names the selector".
        TipCase{"type_label", Get(&Form1Parts::LbType), Get(&Form1Parts::CmType)},
        TipCase{"level_label", Get(&Form1Parts::LbLevel), Get(&Form1Parts::CmCount)},
        TipCase{"width_label", Get(&Form1Parts::LbWid), Get(&Form1Parts::CmWidth)},
        TipCase{"height_label", Get(&Form1Parts::LbHeight), Get(&Form1Parts::CmHeight)}),
    [](const ::testing::TestParamInfo<TipCase>& info) { return std::string(info.param.Name); });

TEST_F(FormFixture, LevelLabelsTooltipFollowsTheVisibleLevelSelector) {
  Form1Parts& form = StartShown();
  Choose(form.CmType, 1);
  EXPECT_EQ(form.LbLevel->toolTip(), form.CmLevel->toolTip());
  Choose(form.CmType, 0);
  EXPECT_EQ(form.LbLevel->toolTip(), form.CmCount->toolTip());
  EXPECT_NE(form.CmCount->toolTip(), form.CmLevel->toolTip());
}

// Over the board nothing may cover the cells: neither the board nor the window it would pass
// the request on to shows a tooltip.
TEST_F(FormFixture, TheBoardShowsNoTooltip) {
  Form1Parts& form = StartShown();
  EXPECT_TRUE(form.Pict->toolTip().isEmpty());
  EXPECT_TRUE(form.Window.toolTip().isEmpty());
  EXPECT_TRUE(ToolTipShown(form.Pict).isEmpty());
}

}  // namespace
}  // namespace brenvik::testing
