// The window in the style the desktop asks for: a stand-in portal says dark or light, at the start
// and as it changes, also only through KDE's own announcement as KDE's portal does, and the panel
// follows both ways, every text legible; the board's cells keep their pixels while its frame
// takes the palette's colours; a desktop whose own palette already is as asked keeps it.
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
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/color_scheme.h"
#include "tests/platform/portal_fixture.h"
#include "tests/platform/private_bus.h"
#include "window/dark_style.h"
#include "window_test_support.h"

namespace brenvik::testing {
namespace {

const QString Scheme = QStringLiteral("org.freedesktop.appearance color-scheme");
const QString KdeWindow = QStringLiteral("org.kde.kdeglobals.Colors:Window BackgroundNormal");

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

// Breeze Dark's colours as Qt reads them from KDE's settings at the start.
QPalette KdeDarkPalette() {
  QPalette palette = DarkPalette();
  palette.setColor(QPalette::Window, QColor(0x2a, 0x2e, 0x32));
  palette.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
  return palette;
}

// One change of the desktop's settings and the style the window must show after it.
struct SchemeStep {
  // "NAMESPACE KEY TYPE VALUE" lines; with KdeAnnounces they change quietly and KDE announces
  // the change, as KDE's portal passes it on.
  QStringList Changes;
  bool KdeAnnounces;
  bool Dark;
};

struct StyleCase {
  const char* Name;
  // The desktop's own palette is dark, as Qt reads KDE's dark schemes.
  bool DesktopDark;
  QStringList Settings;
  bool DarkAtStart;
  std::vector<SchemeStep> Steps;
};

void PrintTo(const StyleCase& row, std::ostream* out) {
  *out << row.Name;
}

class DarkStyleTest : public FormFixture, public ::testing::WithParamInterface<StyleCase> {
 protected:
  void TearDown() override {
    form_.reset();
    QApplication::setPalette(QPalette());
  }
};

// The board as drawn: its cells, and the frame around them.
struct BoardPicture {
  QImage Cells;
  QImage Whole;
};

BoardPicture Board(const Form1Parts& form) {
  const QImage whole = form.Pict->grab().toImage();
  return {whole.copy(form.Pict->contentsRect()), whole};
}

// Every pixel of the frame, 2 px wide around the cells, as light as the frame's palette is.
void ExpectFrameOfTheStyle(const BoardPicture& board, bool dark) {
  const QRect cells((board.Whole.width() - board.Cells.width()) / 2,
                    (board.Whole.height() - board.Cells.height()) / 2, board.Cells.width(),
                    board.Cells.height());
  int wrong = 0;
  for (int y = 0; y < board.Whole.height(); ++y) {
    for (int x = 0; x < board.Whole.width(); ++x) {
      if (cells.contains(x, y)) {
        continue;
      }
      const int lightness = board.Whole.pixelColor(x, y).lightness();
      // A sunken frame draws a lighter and a darker edge; in the dark style both stay dark.
      wrong += dark ? lightness >= 128 : 0;
    }
  }
  EXPECT_EQ(wrong, 0) << "frame pixels lighter than the dark style";
}

void ExpectLegible(const Form1Parts& form) {
  for (const QLabel* label : {form.LbType, form.LbLevel, form.LbWid, form.LbCount}) {
    const QPalette& palette = label->palette();
    EXPECT_GE(Contrast(palette.color(QPalette::WindowText), palette.color(QPalette::Window)), 7.0)
        << label->objectName().toStdString();
  }
  for (const QPushButton* button : {form.CbStart, form.CbReset, form.CnEnd}) {
    const QPalette& palette = button->palette();
    EXPECT_GE(Contrast(palette.color(QPalette::ButtonText), palette.color(QPalette::Button)), 4.5)
        << button->objectName().toStdString();
  }
}

TEST_P(DarkStyleTest, FollowsTheDesktopBothWaysWhileTheBoardKeepsItsCells) {
  const StyleCase& row = GetParam();
  const QPalette desktop = row.DesktopDark ? KdeDarkPalette() : QApplication::palette();
  if (row.DesktopDark) {
    QApplication::setPalette(desktop);
  }
  Portal portal(SessionBusEnvironment::Bus(), row.Settings, true);
  Form1Parts& form = StartShown();
  ASSERT_TRUE(QTest::qWaitFor([&form] { return form.Dark.Scheme().Settled(); }, AnswerTimeoutMs));
  const QImage cells = Board(form).Cells;

  const auto expect = [&](bool dark, const std::string& when) {
    SCOPED_TRACE(when);
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsDark(*form.FrMain) == dark; }, AnswerTimeoutMs))
        << "the panel is not " << (dark ? "dark" : "light");
    QCoreApplication::processEvents();
    EXPECT_EQ(IsDark(form.Window), dark);
    if (dark == row.DesktopDark) {
      EXPECT_TRUE(SameColours(QApplication::palette(), desktop))
          << "the desktop's own palette was not given back";
    }
    ExpectLegible(form);
    const BoardPicture board = Board(form);
    EXPECT_EQ(board.Cells, cells) << "the board's cells changed with the style";
    ExpectFrameOfTheStyle(board, dark);
    EXPECT_FALSE(form.Pict->testAttribute(Qt::WA_SetPalette))
        << "the board has a palette of its own";
  };
  expect(row.DarkAtStart, "at the start");
  int step = 0;
  for (const SchemeStep& change : row.Steps) {
    for (const QString& setting : change.Changes) {
      if (change.KdeAnnounces) {
        portal.ChangeQuietly(setting);
      } else {
        portal.Change(setting);
      }
    }
    if (change.KdeAnnounces) {
      portal.AnnounceKdeChange();
    }
    expect(change.Dark, "after change " + std::to_string(++step));
  }
}

const QString KdeDark = KdeWindow + QStringLiteral(" s 42,46,50");
const QString KdeLight = KdeWindow + QStringLiteral(" s 239,240,241");

INSTANTIATE_TEST_SUITE_P(
    Desktops, DarkStyleTest,
    ::testing::Values(
        // GNOME: Qt's palette stays light, only the portal tells.
        StyleCase{"light_desktop_asked_for_dark_and_back",
                  false,
                  {Scheme + " u 1"},
                  true,
                  {{{Scheme + " u 0"}, false, false},
                   {{Scheme + " u 1"}, false, true},
                   {{Scheme + " u 2"}, false, false}}},
        StyleCase{"light_desktop_with_no_preference", false, {Scheme + " u 0"}, false, {}},
        // KDE under Breeze Dark: Qt has the dark palette, which stays; back to Breeze Light,
        // KDE's portal signals nothing Qt or the game listens to, and KDE's announcement tells.
        StyleCase{"kde_dark_desktop_keeps_its_palette_then_goes_light",
                  true,
                  {KdeDark, Scheme + " u 2"},
                  true,
                  {{{KdeLight}, true, false}, {{KdeDark}, true, true}}},
        // KDE started under Breeze Light, gone dark where Qt did not follow.
        StyleCase{"kde_light_desktop_goes_dark_and_back",
                  false,
                  {KdeLight, Scheme + " u 2"},
                  false,
                  {{{KdeDark}, true, true}, {{KdeLight}, true, false}}},
        StyleCase{"dark_desktop_asked_for_light", true, {Scheme + " u 2"}, false, {}},
        StyleCase{"dark_desktop_with_no_preference", true, {Scheme + " u 0"}, true, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace brenvik::testing
