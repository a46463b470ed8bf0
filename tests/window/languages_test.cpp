// The window in every shipped language: each text fits its control, nothing overlaps, the window
// is fitted around the panel and the board, the access keys stay unique and match the keys the
// help texts name, and the board's pixels are those of the English game.
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTranslator>
#include <QWindow>
#include <QXmlStreamReader>

#include <algorithm>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text_size.h"
#include "tests/platform/portal_fixture.h"
#include "tests/platform/private_bus.h"
#include "window/key_list.h"
#include "window/panel_layout.h"
#include "window_test_support.h"

// Qt 6.11 has fontconfig load its configuration anew once a face is added with
// addApplicationFont(), which the tests of a desktop's fonts do (the game itself never loads a
// face), and the rules of the configuration it lets go are lost. Only what fontconfig allocated
// while loading a configuration is let through; with Qt 6.4 and 6.8 nothing is. That function
// is found only in full stacks: Debian builds its libraries without frame pointers, and the
// fast unwinder stops at fontconfig.
#if QT_VERSION >= QT_VERSION_CHECK(6, 11, 0)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:FcInitLoadConfigAndFonts\n";
}
extern "C" const char* __asan_default_options() {
  return "fast_unwind_on_malloc=0";
}
#endif

namespace brenvik::testing {
namespace {

QStringList ShippedLanguages() {
  return QStringLiteral(BRENVIK_LANGUAGES).split(QLatin1Char(','));
}

// Installs a language's translation for as long as it lives; "en" installs none.
class Language {
 public:
  explicit Language(const QString& code) {
    if (code == QLatin1String("en")) {
      return;
    }
    translator_ = std::make_unique<QTranslator>();
    EXPECT_TRUE(translator_->load(QStringLiteral(":/i18n/brenvik_%1.qm").arg(code)))
        << code.toStdString();
    QCoreApplication::installTranslator(translator_.get());
  }
  ~Language() {
    if (translator_) {
      QCoreApplication::removeTranslator(translator_.get());
    }
  }
  Language(const Language&) = delete;
  Language& operator=(const Language&) = delete;

 private:
  std::unique_ptr<QTranslator> translator_;
};

std::vector<std::string> LanguageNames() {
  std::vector<std::string> names{"en"};
  for (const QString& code : ShippedLanguages()) {
    names.push_back(code.toStdString());
  }
  return names;
}

class InEveryLanguage : public FormFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  QString Code() const { return QString::fromStdString(GetParam()); }
};

std::string Shown(const QString& text) {
  return text.toStdString();
}

// Each caption fits inside its control with the style's margins: labels in their contents,
// buttons as the style sizes a button for its caption, lists' items in the edit field.
void ExpectEveryTextFits(Form1Parts& form) {
  const QString widestCount = QCoreApplication::translate("brenvik::Form1", "Count:%1/%2")
                                  .arg(MaxBoardSide * MaxBoardSide)
                                  .arg(50);
  for (QLabel* label : {form.LbType, form.LbLevel, form.LbWid, form.LbHeight, form.LbCount}) {
    const QString text = label == form.LbCount ? widestCount : label->text();
    const QSize needed = label->fontMetrics().size(Qt::TextShowMnemonic, text);
    EXPECT_LE(needed.width(), label->contentsRect().width()) << Shown(text);
    EXPECT_LE(needed.height(), label->contentsRect().height()) << Shown(text);
  }
  for (QPushButton* button : {form.CbStart, form.CbReset, form.CnEnd}) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.features = QStyleOptionButton::AutoDefaultButton;
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    const QSize needed =
        button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button);
    EXPECT_LE(needed.width(), button->width()) << Shown(button->text());
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    EXPECT_LE(text.width(), contents.width()) << Shown(button->text());
    EXPECT_LE(text.height(), contents.height()) << Shown(button->text());
  }
  for (QComboBox* combo : {form.CmType, form.CmCount, form.CmLevel, form.CmWidth, form.CmHeight}) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    for (int item = 0; item < combo->count(); ++item) {
      EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(item)), field.width());
    }
  }
}

// Where a control draws: a label of a list only where its text's ink is (its rectangle, in the
// English panel too, reaches one pixel under its list), any other control whole.
QRect Footprint(QWidget* control) {
  auto* label = qobject_cast<QLabel*>(control);
  if (label == nullptr || label->frameShape() != QFrame::NoFrame) {
    return control->geometry();
  }
  QString text = label->text();
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  const QRect ink = label->fontMetrics().tightBoundingRect(text);
  return {label->x() + label->contentsRect().left() + ink.left(), label->y(), ink.width(),
          label->height()};
}

// The narrowest gap, in pixels, between a label's ink and the list it names.
int NarrowestLabelGap(Form1Parts& form) {
  int narrowest = std::numeric_limits<int>::max();
  for (const auto& [label, list] : {std::pair<QLabel*, QWidget*>{form.LbType, form.CmType},
                                    {form.LbLevel, form.CmCount},
                                    {form.LbWid, form.CmWidth},
                                    {form.LbHeight, form.CmHeight}}) {
    const QRect ink = Footprint(label);
    narrowest = std::min(narrowest, list->x() - (ink.x() + ink.width()));
  }
  return narrowest;
}

// The application font a desktop may give: its default, a larger size (KDE's general font, a
// size chosen through qt6ct), a wider face at the usual size, or the face of a desktop's own
// font: KDE's Noto Sans (also what fontconfig picks for "Sans Serif" once a desktop's fonts are
// installed), GNOME's Cantarell, at their usual sizes and larger. The tests' fontconfig shows
// DejaVu alone, so a desktop's face is loaded from its package's file. Or GNOME's text size,
// which only the settings portal tells.
struct FontCase {
  const char* Name;
  const char* Family;  // nullptr: the default face
  double Points;       // 0: the default size
  const char* File;    // the face's file, or nullptr for one of DejaVu's
  // GNOME's settings the portal serves, "NAMESPACE KEY TYPE VALUE".
  QStringList Desktop = {};
};

void PrintTo(const FontCase& font, std::ostream* out) {
  *out << font.Name;
}

// Sets the application's font for as long as it lives, with its face loaded where it is not one
// the tests' fontconfig shows; the face must be the one asked for, not a stand-in.
class ApplicationFont {
 public:
  explicit ApplicationFont(const FontCase& font) : previous_(QApplication::font()) {
    if (font.File != nullptr) {
      face_ = QFontDatabase::addApplicationFont(QString::fromUtf8(font.File));
      EXPECT_GE(face_, 0) << font.File << " (Debian's fonts-noto-core and fonts-cantarell)";
    }
    QFont chosen = previous_;
    if (font.Family != nullptr) {
      chosen.setFamily(QString::fromLatin1(font.Family));
    }
    if (font.Points > 0) {
      chosen.setPointSizeF(font.Points);
    }
    QApplication::setFont(chosen);
    if (font.Family != nullptr) {
      // The face in use, and its regular style as the desktop's font names it ("Cantarell 11"):
      // from a variable font, the instance of its default weight, neither thin nor bold.
      const QFontInfo used(QApplication::font());
      EXPECT_EQ(used.family().toStdString(), font.Family);
      EXPECT_EQ(used.weight(), QFont::Normal) << font.File;
      EXPECT_EQ(used.style(), QFont::StyleNormal) << font.File;
    }
  }
  ~ApplicationFont() {
    QApplication::setFont(previous_);
    if (face_ >= 0) {
      QFontDatabase::removeApplicationFont(face_);
    }
  }
  ApplicationFont(const ApplicationFont&) = delete;
  ApplicationFont& operator=(const ApplicationFont&) = delete;

 private:
  QFont previous_;
  int face_ = -1;
};

const FontCase DefaultFont{"DefaultFont", nullptr, 0, nullptr};
const QString GnomeFactor = QStringLiteral("org.gnome.desktop.interface text-scaling-factor");
const QString GnomeFont = QStringLiteral("org.gnome.desktop.interface font-name");
const FontCase Fonts[] = {DefaultFont,
                          {"Points14", nullptr, 14, nullptr},
                          {"Points12", nullptr, 12, nullptr},
                          {"WideFace", "DejaVu Sans Mono", 0, nullptr},
                          {"NotoSans", "Noto Sans", 0, BRENVIK_NOTO_SANS_FILE},
                          {"NotoSans10", "Noto Sans", 10, BRENVIK_NOTO_SANS_FILE},
                          {"NotoSans14", "Noto Sans", 14, BRENVIK_NOTO_SANS_FILE},
                          {"Cantarell", "Cantarell", 0, BRENVIK_CANTARELL_FILE},
                          {"Cantarell11", "Cantarell", 11, BRENVIK_CANTARELL_FILE},
                          {"GnomeLargeText", nullptr, 0, nullptr, {GnomeFactor + " d 1.25"}},
                          {"GnomeFont14", nullptr, 0, nullptr, {GnomeFont + " s Cantarell_14"}}};

class InEveryLanguageAndFont
    : public FormFixture,
      public ::testing::WithParamInterface<std::tuple<std::string, FontCase>> {
 protected:
  QString Code() const { return QString::fromStdString(std::get<0>(GetParam())); }
  const FontCase& Font() const { return std::get<1>(GetParam()); }
};

TEST_P(InEveryLanguageAndFont, EveryTextFitsAndNothingOverlaps) {
  const ApplicationFont font(Font());
  const Language language(Code());
  // GNOME's own portal has Read only.
  const Portal desktop(SessionBusEnvironment::Bus(), Font().Desktop, true);
  Form1Parts& form = StartShown();
  if (!Font().Desktop.isEmpty()) {
    // The portal is asked once the window is shown, and its answer enlarges the panel.
    ASSERT_TRUE(
        QTest::qWaitFor([&form] { return form.LbType->font().pixelSize() > 11; }, AnswerTimeoutMs))
        << "the panel kept its size";
  }
  const bool drawnFor = Code() == QLatin1String("en") && Font().Name == DefaultFont.Name;
  if (drawnFor) {
    // The English panel in the default font is the one its rectangles describe, the label
    // column 3 pixels wider, which "Height:" needs to keep its gap.
    EXPECT_EQ(form.LbType->font().pixelSize(), 11);
    EXPECT_EQ(form.FrMain->width(), (FrMainRect.Width + form.TwipsX / 2) / form.TwipsX + 3);
    EXPECT_EQ(form.CmHeight->x(), (CmHeightRect.Left + form.TwipsX / 2) / form.TwipsX + 3);
  }
  // Every label, English ones included, leaves the gap English leaves after "Width:".
  EXPECT_GE(NarrowestLabelGap(form), MinLabelGap);
  if (Font().Points > 10 || !Font().Desktop.isEmpty()) {
    // A larger font than the desktops' usual ones enlarges the panel's texts with it.
    EXPECT_GT(form.LbType->font().pixelSize(), 11);
    EXPECT_GT(form.CbStart->height(), (CbStartRect.Height + form.TwipsY / 2) / form.TwipsY);
  }
  // The widest board and type A's single row: the panel then sets the height.
  for (int type : {1, 0}) {
    Choose(form.CmType, type);
    Choose(form.CmWidth, MaxBoardSide - 4);
    SCOPED_TRACE(type);
    ExpectEveryTextFits(form);

    // Every visible control inside the panel, and no two of them on the same pixel.
    std::vector<QWidget*> controls;
    for (QWidget* control : std::initializer_list<QWidget*>{
             form.LbType, form.CmType, form.LbLevel, form.CmCount, form.CmLevel, form.LbWid,
             form.CmWidth, form.LbHeight, form.CmHeight, form.LbCount, form.CbStart, form.CbReset,
             form.CnEnd}) {
      if (control->isVisible()) {
        controls.push_back(control);
        EXPECT_TRUE(QRect(QPoint(0, 0), form.FrMain->size()).contains(control->geometry()))
            << control->objectName().toStdString();
      }
    }
    for (std::size_t a = 0; a < controls.size(); ++a) {
      for (std::size_t b = a + 1; b < controls.size(); ++b) {
        EXPECT_FALSE(Footprint(controls[a]).intersects(Footprint(controls[b])))
            << controls[a]->objectName().toStdString() << " and "
            << controls[b]->objectName().toStdString();
      }
      // The board stands right of every control.
      EXPECT_GT(form.Pict->x(),
                form.FrMain->mapTo(&form.Window, controls[a]->geometry().topRight()).x())
          << controls[a]->objectName().toStdString();
    }

    // Fitted: the window ends at the board, as high as the taller of the board and the panel.
    EXPECT_EQ(form.Pict->x(), form.FrMain->width() - 1);
    EXPECT_EQ(form.Window.width(), form.Pict->geometry().right() + 1);
    EXPECT_EQ(form.Window.height(), std::max(form.Pict->height(), form.FrMain->height()));
    EXPECT_EQ(form.Window.minimumSize(), form.Window.size());
  }
}

// GNOME's Large Text switched on while the game runs, and off again: the panel grows with it,
// every text still fits, and it comes back to the very sizes it had.
class TextSizeWhileRunning : public FormFixture,
                             public ::testing::WithParamInterface<std::string> {};

TEST_P(TextSizeWhileRunning, PanelGrowsAndComesBack) {
  const Language language(QString::fromStdString(GetParam()));
  Portal desktop(SessionBusEnvironment::Bus(), {GnomeFactor + " d 1"}, true);
  Form1Parts& form = StartShown();
  ASSERT_TRUE(QTest::qWaitFor([&form] { return form.Window.findChild<TextSize*>() != nullptr; },
                              AnswerTimeoutMs));
  const auto settled = [&form] { return form.Window.findChild<TextSize*>()->Settled(); };
  ASSERT_TRUE(QTest::qWaitFor(settled, AnswerTimeoutMs));
  const QSize window = form.Window.size();
  const QRect start = form.CbStart->geometry();
  const QRect board = form.Pict->geometry();

  desktop.Change(GnomeFactor + " d 1.25");
  ASSERT_TRUE(
      QTest::qWaitFor([&form] { return form.LbType->font().pixelSize() == 14; }, AnswerTimeoutMs))
      << "the panel did not follow Large Text";
  EXPECT_GT(form.CbStart->height(), start.height());
  EXPECT_GT(form.Window.height(), window.height());
  EXPECT_EQ(form.Pict->size(), board.size()) << "the board changed its size";
  EXPECT_EQ(form.Window.width(), form.Pict->geometry().right() + 1);
  ExpectEveryTextFits(form);

  desktop.Change(GnomeFactor + " d 1");
  ASSERT_TRUE(
      QTest::qWaitFor([&form] { return form.LbType->font().pixelSize() == 11; }, AnswerTimeoutMs));
  EXPECT_EQ(form.Window.size(), window);
  EXPECT_EQ(form.CbStart->geometry(), start);
  EXPECT_EQ(form.Pict->geometry(), board);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextSizeWhileRunning, ::testing::Values("en", "pl", "de"),
                         [](const auto& info) { return info.param; });

// The letter after "&" in text, lower-cased; empty when there is none.
QString AccessKey(const QString& text) {
  const QKeySequence key = QKeySequence::mnemonic(text);
  const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
  EXPECT_FALSE(key.isEmpty()) << Shown(text);
  return at < 0 ? QString() : text.mid(at + 1, 1).toLower();
}

// The letters a key list names, "Alt+T, Alt+L, Alt+W, Alt+H", lower-cased.
QStringList KeysNamed(const QString& list) {
  QStringList keys;
  for (QString key : list.split(QLatin1Char(','))) {
    key = key.trimmed();
    if (key.startsWith(QLatin1String("Alt+"))) {
      key = key.mid(4);
    }
    keys << key.toLower();
  }
  return keys;
}

TEST_P(InEveryLanguage, AccessKeysAreUniqueAndTheHelpNamesThem) {
  const Language language(Code());
  Form1Parts& form = Start();
  QStringList lists;
  for (QLabel* label : {form.LbType, form.LbLevel, form.LbWid, form.LbHeight}) {
    lists << AccessKey(label->text());
  }
  QStringList buttons;
  for (QPushButton* button : {form.CbStart, form.CbReset, form.CnEnd}) {
    buttons << AccessKey(button->text());
  }
  const QStringList all = lists + buttons;
  EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), 7) << Shown(all.join(QLatin1Char(' ')));
  EXPECT_FALSE(all.contains(QString()));

  // The key list that --help and How to play are made from names the lists' keys, then the
  // buttons'.
  QStringList named;
  for (const KeyListRow& row : KeyList()) {
    if (row.Keys.startsWith(QLatin1String("Alt+"))) {
      named << KeysNamed(row.Keys).join(QLatin1Char(' '));
    }
  }
  EXPECT_EQ(named, (QStringList{lists.join(QLatin1Char(' ')), buttons.join(QLatin1Char(' '))}))
      << Shown(named.join(QLatin1String(" | ")));
}

INSTANTIATE_TEST_SUITE_P(Languages, InEveryLanguage, ::testing::ValuesIn(LanguageNames()),
                         [](const auto& info) { return info.param; });

INSTANTIATE_TEST_SUITE_P(Languages, InEveryLanguageAndFont,
                         ::testing::Combine(::testing::ValuesIn(LanguageNames()),
                                            ::testing::ValuesIn(Fonts)),
                         [](const auto& info) {
                           return std::get<0>(info.param) + "_" + std::get<1>(info.param).Name;
                         });

// Under every font the board is drawn where the window takes its presses: each cell's sprite
// stands at the cell's place in the window, nothing of the panel covers it, and a click at any
// pixel on a cell's edge, sent to the window as a player's click reaches it, sets the switch of
// that cell, which is then drawn set.
struct BoardShape {
  const char* Name;
  int TypeIndex;
  int Width;
  int Height;  // chosen only in types B to D
};

void PrintTo(const BoardShape& shape, std::ostream* out) {
  *out << shape.Name;
}

class BoardUnderFont : public FormFixture,
                       public ::testing::WithParamInterface<std::tuple<FontCase, BoardShape>> {};

TEST_P(BoardUnderFont, AClickOnEveryEdgePixelOfACellSetsThatCellsSwitch) {
  const auto& [fontCase, shape] = GetParam();
  const ApplicationFont font(fontCase);
  Form1Parts& form = StartShown();
  Choose(form.CmType, shape.TypeIndex);
  Choose(form.CmWidth, shape.Width - 4);
  if (shape.TypeIndex != 0) {
    Choose(form.CmHeight, shape.Height - 4);
  }
  ClearBoard(form.State);
  form.Pict->repaint();
  const PuzzleState& state = form.State;
  const int rows = state.PlayRows == 1 ? 3 : 2 * state.PlayRows;
  // Board row and column of a cell, to the switch it stands for and the board row that switch
  // is drawn in: type A's goal, light and switch rows all stand for the column's switch.
  const auto switchOf = [&state](int row, int column) {
    const int switchRow = state.PlayRows == 1 ? 0 : row % state.PlayRows;
    return std::pair{
        SwitchPosition{static_cast<std::int16_t>(column), static_cast<std::int16_t>(switchRow)},
        state.PlayRows == 1 ? 2 : state.PlayRows + switchRow};
  };

  // Where the window shows the board: every cell its cleared sprite, pixel for pixel.
  const QPoint board = form.Pict->mapTo(&form.Window, form.Pict->contentsRect().topLeft());
  const auto cellRect = [&board](int row, int column) {
    return QRect(board + QPoint(column * CellSize, row * CellSize), QSize(CellSize, CellSize));
  };
  const QImage shown = form.Window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage strip =
      QImage(QStringLiteral(":/sprites.bmp")).convertToFormat(QImage::Format_RGB32);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < state.BoardWidth; ++column) {
      const bool isSwitch = row == switchOf(row, column).second;
      ASSERT_EQ(shown.copy(cellRect(row, column)),
                strip.copy((isSwitch ? 2 : 0) * CellSize, 0, CellSize, CellSize))
          << "board row " << row << ", column " << column << " is not drawn at its place";
    }
  }

  QWindow* window = form.Window.windowHandle();
  ASSERT_NE(window, nullptr);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < state.BoardWidth; ++column) {
      const auto [position, switchRow] = switchOf(row, column);
      const QRect cell = cellRect(row, column);
      const QRect switchCell = cellRect(switchRow, column);
      std::vector<QPoint> edge;
      for (int along = 0; along < CellSize; ++along) {
        edge.insert(edge.end(),
                    {cell.topLeft() + QPoint(along, 0), cell.bottomLeft() + QPoint(along, 0),
                     cell.topLeft() + QPoint(0, along), cell.topRight() + QPoint(0, along)});
      }
      for (const QPoint& pixel : edge) {
        SCOPED_TRACE(::testing::Message() << "board row " << row << ", column " << column
                                          << ", window pixel " << pixel.x() << "," << pixel.y());
        ClearBoard(form.State);
        form.Pict->repaint();
        const QImage before = form.Window.grab(switchCell).toImage();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, pixel);
        Grid expected{};
        expected[position.Row][position.Column] = 1;
        ASSERT_EQ(state.Switches, expected);
        ASSERT_EQ(state.PressCount, 1);
        ASSERT_NE(form.Window.grab(switchCell).toImage(), before) << "the switch was not drawn set";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, BoardUnderFont,
                         ::testing::Combine(::testing::ValuesIn(Fonts),
                                            ::testing::Values(BoardShape{"TypeA8", 0, 8, 0},
                                                              BoardShape{"TypeB5x4", 1, 5, 4})),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Name) + "_" +
                                  std::get<1>(info.param).Name;
                         });

// The same game draws the same board, whatever the language of the texts around it.
class BoardPixelsByLanguage : public FormFixture,
                              public ::testing::WithParamInterface<const char*> {
 protected:
  QImage BoardIn(const QString& code) {
    const Language language(code);
    Form1Parts& form = StartShown(11);
    Choose(form.CmType, 1);
    Choose(form.CmWidth, 5);
    Choose(form.CmHeight, 3);
    Play(form, {Click(8, 2), Click(9, 4)});
    return form.Pict->grab().toImage();
  }
};

TEST_P(BoardPixelsByLanguage, AreTheEnglishOnes) {
  const QImage english = BoardIn(QStringLiteral("en"));
  const QImage translated = BoardIn(QString::fromLatin1(GetParam()));
  ASSERT_FALSE(english.isNull());
  EXPECT_EQ(translated.size(), english.size());
  EXPECT_EQ(translated, english);
}

INSTANTIATE_TEST_SUITE_P(Languages, BoardPixelsByLanguage, ::testing::Values("de", "ru", "pl"),
                         [](const auto& info) { return std::string(info.param); });

// The count a screen reader speaks after a press, as the cursor's cell tells it, in every
// language, for the counts and targets a game gives: a target of 1 is common (type A up to
// width 6, level 1), the count may pass the target, and words that agree with a number (the
// plural after "1 of", the genitive after "5 of" or "22 of") must not come next to one.
struct SpokenCountCase {
  const char* Language;
  // The expected words, with %1 for the count and %2 for the target.
  const char* Expected;
};

void PrintTo(const SpokenCountCase& row, std::ostream* out) {
  *out << row.Language;
}

class SpokenCount : public FormFixture,
                    public ::testing::WithParamInterface<std::tuple<SpokenCountCase, int, int>> {};

TEST_P(SpokenCount, ReadsRightForEveryCountAndTarget) {
  const auto& [row, count, target] = GetParam();
  const Language language(QString::fromLatin1(row.Language));
  Form1Parts& form = StartShown();
  ClearBoard(form.State);
  form.State.PressCount = static_cast<std::int16_t>(count);
  form.State.TargetCount = static_cast<std::int16_t>(target);
  form.Pict->setFocus();
  ASSERT_TRUE(form.Pict->hasFocus());
  QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(form.Pict)->focusChild();
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->textInterface(), nullptr);
  const QString spoken = cell->textInterface()->text(0, -1);
  const QString expected = QString::fromUtf8(row.Expected).arg(count).arg(target);
  EXPECT_TRUE(spoken.endsWith(QStringLiteral(". ") + expected))
      << Shown(spoken) << "\n  expected it to end in: " << Shown(expected);
}

std::string SpokenCountName(
    const ::testing::TestParamInfo<std::tuple<SpokenCountCase, int, int>>& info) {
  const auto& [row, count, target] = info.param;
  return std::string(row.Language) + "_" + std::to_string(count) + "_of_" + std::to_string(target);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SpokenCount,
    ::testing::Combine(
        ::testing::Values(SpokenCountCase{"en", "Switches set: %1 of %2"},
                          SpokenCountCase{"de", "Gesetzte Schalter: %1 von %2"},
                          SpokenCountCase{"fr", "Interrupteurs activés\u00a0: %1 sur %2"},
                          SpokenCountCase{"es", "Interruptores activados: %1 de %2"},
                          SpokenCountCase{"it", "Interruttori attivi: %1 su %2"},
                          SpokenCountCase{"pt_BR", "Interruptores ligados: %1 de %2"},
                          SpokenCountCase{"nl", "Schakelaars aan: %1 van %2"},
                          SpokenCountCase{"pl", "Włączone przełączniki: %1 z %2"},
                          SpokenCountCase{"sv", "Påslagna brytare: %1 av %2"},
                          SpokenCountCase{"cs", "Zapnuté vypínače: %1 z %2"},
                          SpokenCountCase{"ru", "Включено переключателей: %1 из %2"}),
        ::testing::Values(0, 1, 2, 5, 21, 22), ::testing::Values(1, 25)),
    SpokenCountName);

// The translation files themselves: every finished translation keeps its source's placeholders
// and tags and is not empty, and no text of the game is left unfinished.
TEST(ShippedTranslationFiles, KeepPlaceholdersAndTranslateEveryText) {
  const QRegularExpression marks(QStringLiteral("%\\d|</?[a-z]+[^>]*>"));
  const auto marksOf = [&marks](const QString& text) {
    QStringList found;
    for (auto match = marks.globalMatch(text); match.hasNext();) {
      found << match.next().captured();
    }
    found.sort();
    return found;
  };
  for (const QString& code : ShippedLanguages()) {
    SCOPED_TRACE(code.toStdString());
    QFile file(QStringLiteral(BRENVIK_TRANSLATIONS_DIR "/brenvik_%1.ts").arg(code));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QSet<QString> contexts;
    int messages = 0;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) {
        continue;
      }
      if (xml.name() == QLatin1String("name")) {
        context = xml.readElementText();
        contexts.insert(context);
      } else if (xml.name() == QLatin1String("source")) {
        source = xml.readElementText();
      } else if (xml.name() == QLatin1String("translation")) {
        const QString type = xml.attributes().value(QLatin1String("type")).toString();
        const QString translation = xml.readElementText();
        SCOPED_TRACE(Shown(context + QLatin1String(": ") + source));
        EXPECT_TRUE(type.isEmpty()) << type.toStdString();
        EXPECT_FALSE(translation.isEmpty());
        EXPECT_EQ(marksOf(translation), marksOf(source)) << Shown(translation);
        ++messages;
      }
    }
    EXPECT_FALSE(xml.hasError()) << Shown(xml.errorString());
    // The menu entry's and the software centre's texts stay beside the game's.
    for (const char* expected :
         {"DesktopEntry", "AppStream", "brenvik::Form1", "brenvik::Reader", "brenvik::HowToPlay",
          "brenvik::CommandLine", "brenvik::KeyList"}) {
      EXPECT_TRUE(contexts.contains(QLatin1String(expected))) << expected;
    }
    EXPECT_GT(messages, 100);
  }
}

}  // namespace
}  // namespace brenvik::testing
