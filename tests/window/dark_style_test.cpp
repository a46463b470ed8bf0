// The window in the desktop's dark style: a stand-in portal says dark, then light, and the panel
// follows, every text legible, the board's pixels as they were; a desktop whose own palette is
// already dark keeps it.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/color_scheme.h"
#include "tests/platform/portal_fixture.h"
#include "tests/platform/private_bus.h"
#include "window/dark_style.h"
#include "window_test_support.h"

namespace brenvik::testing {
namespace {

const QString Scheme = QStringLiteral("org.freedesktop.appearance color-scheme");

// The contrast of two colours as the web's accessibility guidelines reckon it, 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& colour) {
    const auto channel = [](double value) {
      return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
  };
  const double lighter = std::max(luminance(a), luminance(b));
  const double darker = std::min(luminance(a), luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

// The colours of every role in every group, which is what a palette shows.
bool SameColours(const QPalette& a, const QPalette& b) {
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      if (a.brush(g, r) != b.brush(g, r)) {
        return false;
      }
    }
  }
  return true;
}

bool IsDark(const QWidget& widget) {
  return widget.palette().color(QPalette::Window).lightness() < 128;
}

class DarkStyleTest : public FormFixture {
 protected:
  QImage Board(Form1Parts& form) { return form.Pict->grab().toImage(); }
};

TEST_F(DarkStyleTest, PanelTurnsDarkAndBackWhileTheBoardKeepsItsPixels) {
  Portal portal(SessionBusEnvironment::Bus(), {Scheme + " u 1"});
  const QPalette desktop = QApplication::palette();
  Form1Parts& form = StartShown();
  ASSERT_TRUE(QTest::qWaitFor([&form] { return IsDark(*form.FrMain); }, AnswerTimeoutMs))
      << "the panel never turned dark";
  const QImage dark = Board(form);

  for (const QLabel* label : {form.LbType, form.LbLevel, form.LbWid, form.LbCount}) {
    const QPalette& palette = label->palette();
    EXPECT_GE(Contrast(palette.color(QPalette::WindowText), palette.color(QPalette::Window)), 7.0)
        << label->objectName().toStdString();
  }
  for (const QPushButton* button : {form.CbStart, form.CbReset, form.CnEnd}) {
    const QPalette& palette = button->palette();
    EXPECT_GE(Contrast(palette.color(QPalette::ButtonText), palette.color(QPalette::Button)), 7.0)
        << button->objectName().toStdString();
  }

  portal.Change(Scheme + " u 0");
  ASSERT_TRUE(QTest::qWaitFor([&form] { return !IsDark(*form.FrMain); }, AnswerTimeoutMs))
      << "the panel stayed dark";
  EXPECT_TRUE(SameColours(QApplication::palette(), desktop));
  EXPECT_EQ(Board(form), dark) << "the board changed with the style";
}

TEST_F(DarkStyleTest, DesktopPaletteThatIsDarkAlreadyStaysAsItIs) {
  // As under KDE's dark colour schemes, which Qt follows by itself.
  QPalette own = DarkPalette();
  own.setColor(QPalette::Window, QColor(0x2a, 0x2e, 0x32));
  QApplication::setPalette(own);
  Portal portal(SessionBusEnvironment::Bus(), {Scheme + " u 1"});
  Form1Parts& form = StartShown();
  ASSERT_TRUE(QTest::qWaitFor([&form] { return form.Dark.Scheme().Settled(); }, AnswerTimeoutMs));
  ASSERT_TRUE(form.Dark.Scheme().Dark());
  EXPECT_TRUE(SameColours(QApplication::palette(), own));
  EXPECT_EQ(form.FrMain->palette().color(QPalette::Window), QColor(0x2a, 0x2e, 0x32));
  EXPECT_FALSE(form.Pict->testAttribute(Qt::WA_SetPalette));
  QApplication::setPalette(QPalette());
}

}  // namespace
}  // namespace brenvik::testing
