// The how-to-play window: one window at a time, raised when asked again, closed by Esc, a page
// of headings that fits a small screen and lists the manual page's keys, and pictures that are
// the sprite strip's own cells showing what the engine does.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/celebration.h"
#include "engine/puzzle_state.h"
#include "window/board_view.h"
#include "window/help/how_to_play.h"
#include "window/key_list.h"

namespace brenvik::testing {
namespace {

// Stands in for the game's window: the help only needs an owner and the strip.
class HelpFixture : public ::testing::Test {
 protected:
  HelpFixture() {
    owner_.resize(352, 249);
    owner_.show();
  }

  HowToPlay& Open() { return ShowHowToPlay(owner_, img_.Pixmap(owner_.devicePixelRatioF())); }

  SpriteStrip img_;
  QWidget owner_;
};

TEST_F(HelpFixture, OneWindowNotBuiltBeforeTheFirstCallAndRaisedByTheNext) {
  EXPECT_EQ(owner_.findChild<HowToPlay*>(), nullptr) << "built before it was asked for";
  HowToPlay& first = Open();
  EXPECT_TRUE(first.isVisible());
  EXPECT_TRUE(first.isWindow());
  EXPECT_EQ(first.windowTitle(), QString::fromUtf8("How to play — Brenvik"));
  EXPECT_EQ(first.windowModality(), Qt::NonModal);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&first));

  owner_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner_));
  HowToPlay& second = Open();
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(owner_.findChildren<HowToPlay*>().size(), 1);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&second)) << "asked again, the window was not raised";

  second.close();
  EXPECT_FALSE(second.isVisible());
  EXPECT_EQ(&Open(), &first);
  EXPECT_TRUE(first.isVisible());
}

TEST_F(HelpFixture, EscClosesTheWindowFromThePage) {
  HowToPlay& help = Open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
  QTest::keyClick(help.Page(), Qt::Key_Escape);
  EXPECT_FALSE(help.isVisible());
  EXPECT_TRUE(owner_.isVisible());
}

std::vector<std::pair<int, std::string>> Headings(const QTextDocument& document) {
  std::vector<std::pair<int, std::string>> headings;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() > 0) {
      headings.emplace_back(block.blockFormat().headingLevel(), block.text().toStdString());
    }
  }
  return headings;
}

TEST_F(HelpFixture, PageIsADocumentOfHeadings) {
  const HowToPlay& help = Open();
  const std::vector<std::pair<int, std::string>> expected = {{1, "How to play"},
                                                             {2, "The goal"},
                                                             {2, "What one switch flips"},
                                                             {2, "Level and the count"},
                                                             {2, "The three verdicts"},
                                                             {2, "Keys"},
                                                             {2, "Saving"}};
  EXPECT_EQ(Headings(*help.Page()->document()), expected);
}

// The keys as the manual page lists them: the first line after each .TP of its Keys section,
// with the font changes taken out.
QStringList ManualPageKeys() {
  QFile file(QStringLiteral(BRENVIK_MANUAL_PAGE));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  QStringList keys;
  bool inKeys = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].startsWith(QLatin1String(".SS")) || lines[i].startsWith(QLatin1String(".SH"))) {
      inKeys = lines[i] == QLatin1String(".SS Keys");
    } else if (inKeys && lines[i] == QLatin1String(".TP") && i + 1 < lines.size()) {
      QString key = lines[i + 1];
      key.remove(QRegularExpression(QStringLiteral("^\\.B |\\\\f[BRI]")));
      keys << key;
    }
  }
  return keys;
}

TEST_F(HelpFixture, PageListsEveryKeyOfTheManualPage) {
  const QString text = Open().Page()->toPlainText();
  const QStringList keys = ManualPageKeys();
  ASSERT_GE(keys.size(), 8) << "the manual page's keys were not found";
  for (const QString& key : keys) {
    EXPECT_TRUE(text.contains(key)) << key.toStdString();
  }
  EXPECT_TRUE(text.contains(QLatin1String("400 ms instead of 50 ms")));
}

// The manual page names the keys of the list --help and this page are made from, in its order.
TEST(KeyList, IsTheManualPagesKeys) {
  QStringList keys;
  for (const KeyListRow& row : KeyList()) {
    keys << row.Keys;
  }
  EXPECT_EQ(ManualPageKeys().join(QLatin1String(" | ")).toStdString(),
            keys.join(QLatin1String(" | ")).toStdString());
}

TEST_F(HelpFixture, FitsOnA1024By768ScreenWithNothingCutAtTheSides) {
  HowToPlay& help = Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  EXPECT_LE(help.frameGeometry().width(), 1024);
  EXPECT_LE(help.frameGeometry().height(), 768);
  EXPECT_EQ(help.Page()->horizontalScrollBar()->maximum(), 0);
}

// Where the game stands on the screen, and on which side of it the help must open.
struct PlacementCase {
  const char* Name;
  // The game's left edge, as a share of the room its width leaves on the screen.
  double Across;
  bool HelpOnTheRight;
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
  *out << c.Name;
}

class HelpPlacement : public HelpFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(HelpPlacement, OpensOnTheSideWithMoreRoomAndStaysClearWhenTheGameGrows) {
  const PlacementCase& c = GetParam();
  const QRect room = owner_.screen()->availableGeometry();
  owner_.move(room.left() + qRound(c.Across * (room.width() - owner_.frameGeometry().width())),
              room.top() + 20);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner_));
  const QRect game = owner_.frameGeometry();
  HowToPlay& help = Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  const QRect beside = help.frameGeometry();
  EXPECT_FALSE(beside.intersects(owner_.frameGeometry()));
  EXPECT_EQ(owner_.frameGeometry(), game) << "the game moved, though there was room";
  EXPECT_TRUE(room.contains(beside));
  if (c.HelpOnTheRight) {
    EXPECT_GT(beside.left(), game.right());
  } else {
    EXPECT_LT(beside.right(), game.left());
  }
  EXPECT_GE(beside.width(), help.NarrowestWidth());

  // A wider board grows the game towards the help, which makes way; the game stays put.
  owner_.resize(owner_.width() + 64, owner_.height() + 64);
  EXPECT_TRUE(QTest::qWaitFor([&] { return owner_.frameGeometry().width() == game.width() + 64; }));
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return !help.frameGeometry().intersects(owner_.frameGeometry());
  })) << "the help still covers the grown game";
  EXPECT_EQ(owner_.frameGeometry().topLeft(), game.topLeft());
}

const PlacementCase PlacementCases[] = {
    {"GameAtTheLeftHelpRight", 0.05, true},
    {"GameAtTheRightHelpLeft", 0.95, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, HelpPlacement, ::testing::ValuesIn(PlacementCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HelpFixture, NarrowestWidthShowsEveryPictureWhole) {
  HowToPlay& help = Open();
  help.resize(help.NarrowestWidth(), help.height());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(help.Page()->horizontalScrollBar()->maximum(), 0);
  EXPECT_LT(help.NarrowestWidth(), 480);
}

// Which cell of the strip a cell of a picture is, or -1 for one that is none of them (or left
// empty).
int SpriteOf(const QImage& picture, int row, int column, const QImage& strip, int side) {
  const QImage cell = picture.copy(column * side, row * side, side, side);
  for (int sprite = 0; sprite < 4; ++sprite) {
    if (cell == strip.copy(sprite * side, 0, side, side)) {
      return sprite;
    }
  }
  return -1;
}

// A row's name for GoogleTest, which takes letters, digits and underscores only.
struct PictureName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    std::string name = std::string(std::get<0>(info.param).Picture) + "_at_ratio_" +
                       std::to_string(static_cast<int>(std::get<1>(info.param)));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
  }
};

struct SwitchCase {
  const char* Picture;
  std::int16_t Type;
  int Width;
  int Height;
  int X;
  int Y;
};

void PrintTo(const SwitchCase& row, std::ostream* out) {
  *out << row.Picture;
}

// At each ratio, one row per picture of a switch: its cells are the strip's, its lights are
// exactly what ApplySwitch flips and its only switch set is the one at (X, Y).
class SwitchPictures : public ::testing::TestWithParam<std::tuple<SwitchCase, qreal>> {};

TEST_P(SwitchPictures, ShowWhatApplySwitchFlipsInTheStripsCells) {
  const auto& [row, ratio] = GetParam();
  QWidget owner;
  const SpriteStrip img;
  const QPixmap strip = img.Pixmap(ratio);
  HowToPlay help(strip, owner);
  const QVariant resource = help.Page()->document()->resource(
      QTextDocument::ImageResource, QUrl(HowToPlay::PictureUrl(row.Picture)));
  const QPixmap picture = qvariant_cast<QPixmap>(resource);
  ASSERT_FALSE(picture.isNull());
  const int rows = row.Type == TypeA ? 1 : row.Height;
  const int side = qRound(CellSize * ratio);
  EXPECT_EQ(picture.devicePixelRatio(), ratio);
  ASSERT_EQ(picture.size(), QSize(row.Width * side, 2 * rows * side));

  PuzzleState state;
  state.GameType = row.Type;
  state.BoardWidth = static_cast<std::int16_t>(row.Width);
  state.BoardHeight = static_cast<std::int16_t>(row.Height);
  ApplySwitch(state, static_cast<std::int16_t>(row.X), static_cast<std::int16_t>(row.Y));
  const QImage cells = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage sprites = strip.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < row.Width; ++x) {
      EXPECT_EQ(SpriteOf(cells, y, x, sprites, side), SpriteLightOff + state.Lights[y][x])
          << "light at column " << x << ", row " << y;
      EXPECT_EQ(SpriteOf(cells, rows + y, x, sprites, side),
                SpriteSwitchOff + (x == row.X && y == row.Y ? 1 : 0))
          << "switch at column " << x << ", row " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, SwitchPictures,
    ::testing::Combine(::testing::Values(SwitchCase{"type-a", TypeA, 5, 1, 2, 0},
                                         SwitchCase{"type-b", TypeB, 4, 4, 1, 1},
                                         SwitchCase{"type-c", TypeC, 4, 4, 1, 1},
                                         SwitchCase{"type-d", TypeD, 4, 4, 1, 1},
                                         SwitchCase{"wrap", TypeA, 5, 1, 4, 0}),
                       ::testing::Values(1.0, 2.0)),
    PictureName{});

struct ShowCase {
  const char* Picture;
  std::int16_t Celebration;
};

void PrintTo(const ShowCase& row, std::ostream* out) {
  *out << row.Picture;
}

// Two frames of each light show, 4 x 2 lights with a blank column between them: each is the
// AnimGrid of one StepCelebration from the start of a show.
class ShowPictures : public ::testing::TestWithParam<std::tuple<ShowCase, qreal>> {};

TEST_P(ShowPictures, AreTheFramesOfStepCelebration) {
  const auto& [row, ratio] = GetParam();
  QWidget owner;
  const SpriteStrip img;
  const QPixmap strip = img.Pixmap(ratio);
  HowToPlay help(strip, owner);
  const QPixmap picture = qvariant_cast<QPixmap>(help.Page()->document()->resource(
      QTextDocument::ImageResource, QUrl(HowToPlay::PictureUrl(row.Picture))));
  const int side = qRound(CellSize * ratio);
  ASSERT_EQ(picture.size(), QSize(9 * side, 2 * side));

  PuzzleState state;
  state.BoardWidth = 4;
  state.BoardHeight = 2;
  state.Celebration = row.Celebration;
  const QImage cells = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage sprites = strip.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int frame = 0; frame < 2; ++frame) {
    StepCelebration(state);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(SpriteOf(cells, y, frame * 5 + x, sprites, side),
                  SpriteLightOff + state.AnimGrid[y][x])
            << "frame " << frame << ", column " << x << ", row " << y;
      }
      EXPECT_EQ(cells.copy(4 * side, y * side, side, side).pixel(side / 2, side / 2), 0u)
          << "the gap between the frames is drawn";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ShowPictures,
    ::testing::Combine(::testing::Values(ShowCase{"blink", CelebrationOverTarget},
                                         ShowCase{"trade", CelebrationWithinTarget},
                                         ShowCase{"run", CelebrationExact}),
                       ::testing::Values(1.0, 2.0)),
    PictureName{});

// Runs for real only where the screen has device pixel ratio 2: CTest runs it with
// QT_SCALE_FACTOR=2 and fails that run if it skips. The page as shown must copy the picture's
// device pixels one to one, which an enlarged picture of ratio 1 would not.
class AtRatioTwo : public HelpFixture {};

TEST_F(AtRatioTwo, PageShowsThePicturesDevicePixelForDevicePixel) {
  if (owner_.devicePixelRatioF() != 2.0) {
    GTEST_SKIP() << "the screen's device pixel ratio is " << owner_.devicePixelRatioF();
  }
  HowToPlay& help = Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  QTextBrowser& page = *help.Page();
  const QUrl url(HowToPlay::PictureUrl("wrap"));
  const QImage picture =
      qvariant_cast<QPixmap>(page.document()->resource(QTextDocument::ImageResource, url))
          .toImage()
          .convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), QSize(320, 128));

  // Where the picture stands in the page, scrolled into view.
  QTextCursor cursor = page.document()->find(QString(QChar::ObjectReplacementCharacter));
  while (!cursor.isNull() && cursor.charFormat().toImageFormat().name() != url.toString()) {
    cursor = page.document()->find(QString(QChar::ObjectReplacementCharacter), cursor);
  }
  ASSERT_FALSE(cursor.isNull());
  cursor.setPosition(cursor.selectionStart());
  page.setTextCursor(cursor);
  page.ensureCursorVisible();
  // The caret, drawn while the page has the focus, would stand on the picture's left edge.
  page.clearFocus();
  const QRect line = page.cursorRect(cursor);
  const QImage shown = page.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.devicePixelRatio(), 2.0);
  // The picture's top-left corner is on the line's left edge, somewhere down the line.
  bool found = false;
  for (int top = line.top() - 2; top <= line.bottom() && !found; ++top) {
    for (int left = line.left() - 2; left <= line.left() + 2 && !found; ++left) {
      found = shown.copy(2 * left, 2 * top, picture.width(), picture.height()) == picture;
    }
  }
  EXPECT_TRUE(found) << "the picture is not on the page pixel for pixel";
}

}  // namespace
}  // namespace brenvik::testing
