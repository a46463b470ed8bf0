// The window: start-up with and without a saved game, the selectors' rules, keys, closing,
// the timer, and text that fits its controls.
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QWindow>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "savegame/save_file.h"
#include "window_test_support.h"

namespace brenvik::testing {
namespace {

// Returns std::string so that EXPECT_EQ with a literal compares characters, not pointers, and a
// failure prints both texts. The overload for labels below does the same.
std::string Text(const QComboBox* combo) {
  return combo->currentText().toStdString();
}

std::string Text(const QLabel* label) {
  return label->text().toStdString();
}

// Start gives a window that is not shown yet, so the checks on the selectors use isHidden, which
// tells an explicit hide apart. isVisible would be false for every child until the window is on
// screen.
TEST_F(FormFixture, FirstStartWithoutASaveFileBuildsTheDefaultPuzzle) {
  Form1Parts& form = Start();
  EXPECT_EQ(Text(form.CmType), "A");
  EXPECT_FALSE(form.CmCount->isHidden());
  EXPECT_EQ(Text(form.CmCount), "1");
  EXPECT_TRUE(form.CmLevel->isHidden());
  EXPECT_EQ(Text(form.CmLevel), "1");
  EXPECT_EQ(Text(form.CmWidth), "8");
  EXPECT_EQ(Text(form.CmHeight), "4");
  EXPECT_FALSE(form.CmHeight->isEnabled());
  EXPECT_FALSE(form.LbHeight->isEnabled());
  EXPECT_EQ(form.LbLevel->buddy(), form.CmCount);
  // The label reads presses made, then the target. In type A the target is one more than the
  // level: level 1 gives 2, and level 3 gives 4 in a later test.
  EXPECT_EQ(Text(form.LbCount), "Count:0/2");
  EXPECT_FALSE(form.Timer1->isActive());
  EXPECT_FALSE(form.State.Loading);
  // A random goal row and two scrambled switches were drawn.
  EXPECT_GE(Draws(), 12u);
  EXPECT_EQ(form.State.TargetCount, 2);
  // Written only when the window closes.
  EXPECT_FALSE(SaveFileExists());

  // Fitted before it is first shown.
  const QSize frame = form.Pict->size() - form.Pict->contentsRect().size();
  // The board starts at x = 99 and its 8 columns are 32 pixels each, so 99 + 256 = 355 before the
  // frame. The 96 pixel board is lower than the panel, so the panel's 249 sets the height.
  EXPECT_EQ(form.Window.size(), QSize(355 + frame.width(), 249));
  form.Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form.Window));
  // The board must hold the focus from the start, or the first keys would go to a selector.
  EXPECT_EQ(form.Window.focusWidget(), form.Pict);
}

TEST_F(FormFixture, WindowLooksAsItShould) {
  Form1Parts& form = Start();
  EXPECT_EQ(form.Window.windowTitle().toStdString(), "Brenvik");
  const Qt::WindowFlags flags = form.Window.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  // Lists the sizes the icon really holds. Asking the icon for a pixmap instead would hide a
  // missing size, because Qt scales down a larger one.
  const QList<QSize> iconSizes = form.Window.windowIcon().availableSizes();
  // 64 and 128 for dense screens and for desktops that show large icons.
  for (const int side : {16, 32, 64, 128}) {
    EXPECT_TRUE(iconSizes.contains(QSize(side, side))) << side;
  }
  EXPECT_EQ(form.LbCount->frameShape(), QFrame::Box);
  EXPECT_EQ(form.LbCount->alignment(), Qt::AlignCenter);
  for (QComboBox* combo : {form.CmType, form.CmCount, form.CmLevel, form.CmWidth, form.CmHeight}) {
    EXPECT_FALSE(combo->isEditable());
  }

  form.Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form.Window));
  // The available area leaves out desktop panels, and frameGeometry takes in the title bar. Both
  // centres are rounded to whole pixels, so a distance of 2 in x and y together is allowed.
  const QPoint centre = form.Window.screen()->availableGeometry().center();
  const QPoint shown = form.Window.frameGeometry().center();
  EXPECT_LE((shown - centre).manhattanLength(), 2)
      << "window centred at " << shown.x() << "," << shown.y();
}

// One saved game and all that the window must show after reading it. The two level indexes count
// from 0, while Level in the record counts from 1.
struct RestoreCase {
  const char* Name;
  // The first line holds nine numbers: type, level, rows in play, width, height, target, presses,
  // celebration and the hidden level selector's index. The second line holds Lights, Goal,
  // Switches and Answer, one four-digit code for each row in play. In 4,5,5,6,5,9,1,0,2 that is
  // type D, level 5, 5 rows, 6 x 5, target 9, one press, no celebration and CmCount at index 2;
  // its 4 grids of 5 rows make 80 digits.
  const char* Bytes;
  const char* Type;
  bool LevelInCmCount;  // type A shows CmCount, the others CmLevel
  int VisibleLevelIndex;
  int HiddenLevelIndex;
  const char* Width;
  const char* Height;
  bool HeightEnabled;
  const char* Label;
  bool Celebrating;
  QSize Board;
  std::vector<std::int16_t> Codes;  // every row code of the file, in file order
};

void PrintTo(const RestoreCase& restore, std::ostream* out) {
  *out << restore.Name;
}

class StartWithASaveFile : public FormFixture, public ::testing::WithParamInterface<RestoreCase> {};

// Runs the file through both directions: Start reads it into the record and the controls, and
// closing formats the record again. The bytes must come back unchanged, so a field that is read
// but not written, or the reverse, fails here even if no control shows it.
TEST_P(StartWithASaveFile, ShowsTheSavedGameAndBuildsNoPuzzle) {
  const RestoreCase& restore = GetParam();
  WriteSaveFile(restore.Bytes);
  Form1Parts& form = Start();

  // Building a puzzle draws random numbers, so a count of 0 shows that the game came from the file
  // and was not built and then overwritten.
  EXPECT_EQ(Draws(), 0u) << "a new puzzle was built";
  EXPECT_EQ(Text(form.CmType), restore.Type);
  // The level lives in one of two selectors, depending on the type. The other keeps its own
  // choice, which the file stores as its last header number.
  QComboBox* visible = restore.LevelInCmCount ? form.CmCount : form.CmLevel;
  QComboBox* hidden = restore.LevelInCmCount ? form.CmLevel : form.CmCount;
  EXPECT_FALSE(visible->isHidden());
  EXPECT_TRUE(hidden->isHidden());
  EXPECT_EQ(visible->currentIndex(), restore.VisibleLevelIndex);
  EXPECT_EQ(hidden->currentIndex(), restore.HiddenLevelIndex);
  EXPECT_EQ(form.State.Level, restore.VisibleLevelIndex + 1);
  EXPECT_EQ(form.LbLevel->buddy(), visible);
  EXPECT_EQ(Text(form.CmWidth), restore.Width);
  EXPECT_EQ(Text(form.CmHeight), restore.Height);
  EXPECT_EQ(form.CmHeight->isEnabled(), restore.HeightEnabled);
  EXPECT_EQ(Text(form.LbCount), restore.Label);
  EXPECT_EQ(form.Timer1->isActive(), restore.Celebrating);
  EXPECT_EQ(form.Pict->contentsRect().size(), restore.Board);

  // Gathers the codes in the order the file has them, going by PlayRows and not by the board's
  // height. The type A row has height 4 but one row in play, so it gives 4 codes and not 16.
  std::vector<std::int16_t> codes;
  for (const Grid* grid :
       {&form.State.Lights, &form.State.Goal, &form.State.Switches, &form.State.Answer}) {
    for (int row = 0; row < form.State.PlayRows; ++row) {
      codes.push_back(RowCode((*grid)[row]));
    }
  }
  EXPECT_EQ(codes, restore.Codes);

  // Closing untouched writes the same game back.
  form.Window.close();
  // Holds for the solved game too: the celebration's number, 3 in the second row, must still be 3
  // when the window closes.
  EXPECT_EQ(ReadSaveFile(), restore.Bytes);
}

// Tests are named by index because GoogleTest takes only letters, digits and underscores in a
// name, and the case names have spaces and colons. PrintTo puts the readable name in the failure
// message. New rows belong at the end if the existing numbers are to stay.
INSTANTIATE_TEST_SUITE_P(
    SavedGames, StartWithASaveFile,
    ::testing::Values(RestoreCase{"type D at level 5, CmCount hidden at its third item",
                                  "4,5,5,6,5,9,1,0,2\r\n"
                                  "10080752049610080120"
                                  "10081008100810081008"
                                  "00000128000000000000"
                                  "05120384006407680336\r\n",
                                  "D",
                                  false,
                                  4,
                                  2,
                                  "6",
                                  "5",
                                  true,
                                  "Count:1/9",
                                  false,
                                  {192, 320},
                                  {1008, 752, 496, 1008, 120, 1008, 1008, 1008, 1008, 1008,
                                   0,    128, 0,   0,    0,   512,  384,  64,   768,  336}},
                      RestoreCase{"solved type A: the celebration runs again",
                                  "1,2,1,8,4,3,3,3,5\r\n0712071203360336\r\n",
                                  "A",
                                  true,
                                  1,
                                  5,
                                  "8",
                                  "4",
                                  false,
                                  "Count:3/3",
                                  true,
                                  {256, 96},
                                  {712, 712, 336, 336}}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::to_string(info.index); });

// Catches the message by pointing descriptor 2 at a file while the window starts. The steps
// between the two dup2 calls must not leave the test early: an ASSERT there would return with
// stderr still going to the file, and later failures would not be seen.
TEST_F(FormFixture, DamagedSaveFileStartsANewDefaultPuzzleAndIsKept) {
  // Three numbers where the header has nine, and no line of row codes.
  WriteSaveFile("9,9,9\r\n");
  const QString said = dir_.filePath(QStringLiteral("said"));
  // Empties the buffer first, so that text written earlier does not land in the file. The second
  // flush, after Start, has the opposite duty: it pushes the message out before the descriptor is
  // put back.
  std::fflush(stderr);
  // A copy of the real stderr, needed to restore it. Once dup2 has made descriptor 2 refer to the
  // file, saidFile itself is no longer needed and is closed.
  const int stderrBefore = dup(STDERR_FILENO);
  const int saidFile = open(said.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(saidFile, STDERR_FILENO);
  close(saidFile);
  Form1Parts& form = Start();
  std::fflush(stderr);
  dup2(stderrBefore, STDERR_FILENO);
  close(stderrBefore);

  EXPECT_GT(Draws(), 0u);
  EXPECT_EQ(Text(form.CmType), "A");
  EXPECT_EQ(Text(form.LbCount), "Count:0/2");
  const std::string kept = SavePath() + ".damaged";
  QFile line(said);
  ASSERT_TRUE(line.open(QIODevice::ReadOnly));
  // Compares the whole file, so a second message, or the same one twice, fails as well.
  EXPECT_EQ(line.readAll().toStdString(), "brenvik: no game restored from " + SavePath() +
                                              ": it is damaged; it is kept as " + kept +
                                              ", and a new game begins\n");
  QFile keptFile(QString::fromStdString(kept));
  ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly)) << "the damaged file was not kept";
  EXPECT_EQ(keptFile.readAll().toStdString(), "9,9,9\r\n");
  form.Window.close();
  // The 0 is the hidden selector's index, the last number of the header: CmLevel still stands at
  // its first item. The damaged bytes are in the kept file by now, so the save at the close
  // replaces nothing of value.
  EXPECT_EQ(ReadSaveFile(), FormatSaveFile(form.State, 0));
}

// Each level selector keeps its own choice, and Level follows the visible one.
TEST_F(FormFixture, TypeRulesKeepEachLevelSelectorsChoice) {
  // Walks through A, B, C, A and C again. On the way CmCount is left at 3 and CmLevel at 6, and
  // each must still have its choice when its type returns, with Level, the target and the rows in
  // play following.
  Form1Parts& form = StartShown();
  Choose(form.CmCount, 2);
  EXPECT_EQ(form.State.Level, 3);
  EXPECT_EQ(Text(form.LbCount), "Count:0/4");

  // A real key on the closed list: Down chooses the next type.
  form.CmType->setFocus();
  // Read just before the key, so that the puzzle built for the choice in CmCount is not counted as
  // the one for type B.
  std::size_t draws = Draws();
  QTest::keyClick(form.CmType, Qt::Key_Down);
  EXPECT_EQ(Text(form.CmType), "B");
  EXPECT_EQ(form.State.GameType, TypeB);
  EXPECT_GT(Draws(), draws);
  EXPECT_EQ(form.State.Level, 1);
  EXPECT_EQ(Text(form.CmLevel), "1");
  EXPECT_EQ(form.State.PlayRows, 4);
  EXPECT_TRUE(form.CmHeight->isEnabled());
  EXPECT_TRUE(form.LbHeight->isEnabled());
  EXPECT_EQ(Text(form.LbCount), "Count:0/2");         // 8 x 4 x 1 / 16
  EXPECT_EQ(form.Window.focusWidget(), form.CmType);  // a choice leaves the focus on the selector

  Choose(form.CmType, 2);  // C
  Choose(form.CmLevel, 5);
  EXPECT_EQ(form.State.Level, 6);
  EXPECT_EQ(Text(form.LbCount), "Count:0/12");  // 8 x 4 x 6 / 16

  Choose(form.CmType, 0);  // A again
  EXPECT_FALSE(form.CmCount->isHidden());
  EXPECT_TRUE(form.CmLevel->isHidden());
  EXPECT_EQ(Text(form.CmCount), "3");
  EXPECT_EQ(form.State.Level, 3);
  EXPECT_EQ(form.State.PlayRows, 1);
  EXPECT_FALSE(form.CmHeight->isEnabled());
  EXPECT_EQ(Text(form.LbCount), "Count:0/4");

  Choose(form.CmType, 2);  // C again
  EXPECT_EQ(Text(form.CmLevel), "6");
  EXPECT_EQ(form.State.Level, 6);

  // Closing in type C saves CmCount's choice as the hidden one.
  form.Window.close();
  const std::string saved = ReadSaveFile();
  // Type C, level 6, 4 rows in play, 8 x 4, target 12, no presses, no celebration, and 2 for
  // CmCount, whose third item is "3".
  EXPECT_EQ(saved.substr(0, saved.find('\r')), "3,6,4,8,4,12,0,0,2");
}

// QComboBox reports a choice of the current item through activated but not through
// currentIndexChanged, so a window that listened to the second alone would fail here. The three
// selectors are those a type A game can use; CmLevel is hidden and CmHeight disabled.
TEST_F(FormFixture, EveryChoiceBuildsANewPuzzleEvenOfTheSameItem) {
  Form1Parts& form = Start();
  for (QComboBox* combo : {form.CmType, form.CmCount, form.CmWidth}) {
    const std::size_t draws = Draws();
    // Makes a press to be lost: PressCount must go from 1 back to 0, which shows that the new
    // puzzle also cleared the old play.
    form.Pict_MouseDown(QPointF(40, 70));
    ASSERT_EQ(form.State.PressCount, 1);
    Choose(combo, combo->currentIndex());
    EXPECT_GT(Draws(), draws) << combo->objectName().toStdString();
    EXPECT_EQ(form.State.PressCount, 0);
  }
}

// Keys that press a button: Enter presses Start unless a button has the focus.
enum class Pressed { Start, Reset };

// A key, where it is struck and which button must answer. Focus is a function because the table is
// built before a test has a window, so the control can be named only once the form exists.
struct KeyCase {
  const char* Name;
  std::function<QWidget*(Form1Parts&)> Focus;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  Pressed Expected;
};

void PrintTo(const KeyCase& key, std::ostream* out) {
  *out << key.Name;
}

class KeysPressButtons : public FormFixture, public ::testing::WithParamInterface<KeyCase> {};

// Both buttons bring PressCount back to 0, so a press is made first and its disappearance is the
// sign that one of them acted. Which one it was shows in the random draws: Start draws a new
// puzzle, Reset clears the switches and draws nothing.
TEST_P(KeysPressButtons, KeyPressesTheRightButton) {
  const KeyCase& key = GetParam();
  Form1Parts& form = StartShown();
  form.Pict_MouseDown(QPointF(40, 70));
  ASSERT_EQ(form.State.PressCount, 1);
  QWidget* focus = key.Focus(form);
  focus->setFocus();
  ASSERT_EQ(form.Window.focusWidget(), focus);

  // Taken after the window has started and the focus is set, so the comparison sees just what the
  // key causes.
  const std::size_t draws = Draws();
  QTest::keyClick(focus, key.Key, key.Modifiers);
  // Access keys click about 100 ms later.
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.State.PressCount == 0; }, 2000));
  if (key.Expected == Pressed::Start) {
    EXPECT_GT(Draws(), draws) << "no new puzzle";
  } else {
    EXPECT_EQ(Draws(), draws) << "a new puzzle instead of a reset";
    EXPECT_EQ(form.State.Switches, Grid{});
  }
  // Either button hands the focus back to the board, even when the button itself had it, so play
  // can go on from the keyboard.
  EXPECT_EQ(form.Window.focusWidget(), form.Pict);
  EXPECT_TRUE(form.Window.isVisible());
}

// Return and the keypad's Enter are different keys in Qt, so both are tried. The row for Reset
// checks the exception to the Start rule: a focused button takes Enter for itself.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeysPressButtons,
    ::testing::Values(KeyCase{"Enter on the board starts a new puzzle",
                              [](Form1Parts& f) -> QWidget* { return f.Pict; }, Qt::Key_Return,
                              Qt::NoModifier, Pressed::Start},
                      KeyCase{"keypad Enter on the board",
                              [](Form1Parts& f) -> QWidget* { return f.Pict; }, Qt::Key_Enter,
                              Qt::KeypadModifier, Pressed::Start},
                      KeyCase{"Enter on a closed selector",
                              [](Form1Parts& f) -> QWidget* { return f.CmWidth; }, Qt::Key_Return,
                              Qt::NoModifier, Pressed::Start},
                      KeyCase{"Enter on Start", [](Form1Parts& f) -> QWidget* { return f.CbStart; },
                              Qt::Key_Return, Qt::NoModifier, Pressed::Start},
                      KeyCase{"Enter on Reset presses Reset, not Start",
                              [](Form1Parts& f) -> QWidget* { return f.CbReset; }, Qt::Key_Return,
                              Qt::NoModifier, Pressed::Reset},
                      KeyCase{"Alt+S", [](Form1Parts& f) -> QWidget* { return f.CmType; },
                              Qt::Key_S, Qt::AltModifier, Pressed::Start},
                      KeyCase{"Alt+R", [](Form1Parts& f) -> QWidget* { return f.Pict; }, Qt::Key_R,
                              Qt::AltModifier, Pressed::Reset}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::to_string(info.index); });

// Label access keys move the focus to the control they name.
struct AccessKeyCase {
  // Expected may also be the board, which is where the focus starts: then the key must leave it
  // there.
  const char* Name;
  int TypeIndex;
  Qt::Key Key;
  std::function<QWidget*(Form1Parts&)> Expected;
};

void PrintTo(const AccessKeyCase& key, std::ostream* out) {
  *out << key.Name;
}

class LabelAccessKeys : public FormFixture, public ::testing::WithParamInterface<AccessKeyCase> {};

// The type is chosen first because it decides what the keys may reach: it sets which level
// selector LbLevel names and whether the height is enabled. Then the focus goes to the board,
// since the choice leaves it on CmType, where Alt+T would seem to work without doing anything.
TEST_P(LabelAccessKeys, FocusMovesToTheNamedSelector) {
  const AccessKeyCase& key = GetParam();
  Form1Parts& form = StartShown();
  Choose(form.CmType, key.TypeIndex);
  form.Pict->setFocus();
  QTest::keyClick(&form.Window, key.Key, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(form.Window.focusWidget(), key.Expected(form));
}

// Alt+L appears twice because one label serves two selectors: its buddy must change with the type,
// or the key would lead to a hidden control. Alt+H is likewise tried with the height enabled and
// disabled.
INSTANTIATE_TEST_SUITE_P(
    AccessKeys, LabelAccessKeys,
    ::testing::Values(AccessKeyCase{"Alt+T to the type", 0, Qt::Key_T,
                                    [](Form1Parts& f) -> QWidget* { return f.CmType; }},
                      AccessKeyCase{"Alt+L in type A to CmCount", 0, Qt::Key_L,
                                    [](Form1Parts& f) -> QWidget* { return f.CmCount; }},
                      AccessKeyCase{"Alt+L in type C to CmLevel", 2, Qt::Key_L,
                                    [](Form1Parts& f) -> QWidget* { return f.CmLevel; }},
                      AccessKeyCase{"Alt+W to the width", 0, Qt::Key_W,
                                    [](Form1Parts& f) -> QWidget* { return f.CmWidth; }},
                      AccessKeyCase{"Alt+H in type B to the height", 1, Qt::Key_H,
                                    [](Form1Parts& f) -> QWidget* { return f.CmHeight; }},
                      AccessKeyCase{"Alt+H in type A does nothing", 0, Qt::Key_H,
                                    [](Form1Parts& f) -> QWidget* { return f.Pict; }}),
    [](const ::testing::TestParamInfo<AccessKeyCase>& info) { return std::to_string(info.index); });

// Order lists the stops after the board and ends with the board, so a row also checks that the
// round closes.
struct TabCase {
  const char* Name;
  int TypeIndex;
  std::function<std::vector<QWidget*>(Form1Parts&)> Order;
};

void PrintTo(const TabCase& tab, std::ostream* out) {
  *out << tab.Name;
}

class TabOrder : public FormFixture, public ::testing::WithParamInterface<TabCase> {};

// Each Tab goes to the control that has the focus at that moment, so a step depends on the one
// before. That is why a wrong stop ends the test: the remaining steps would start from the wrong
// place and report nothing useful.
TEST_P(TabOrder, TabWalksTheTableOrderSkippingHiddenAndGreyedSelectors) {
  const TabCase& tab = GetParam();
  Form1Parts& form = StartShown();
  Choose(form.CmType, tab.TypeIndex);
  form.Pict->setFocus();
  for (QWidget* expected : tab.Order(form)) {
    QTest::keyClick(form.Window.focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(form.Window.focusWidget(), expected) << expected->metaObject()->className();
  }
}

// Type A has 7 stops. Type C has 8, because CmLevel stands in for CmCount and the height is
// enabled.
INSTANTIATE_TEST_SUITE_P(Types, TabOrder,
                         ::testing::Values(TabCase{"type A", 0,
                                                   [](Form1Parts& f) {
                                                     // The vector's type is written out because the
                                                     // controls are of different classes, and the lambda
                                                     // has to turn them all into QWidget pointers.
                                                     return std::vector<QWidget*>{
                                                         f.CmType,  f.CmCount, f.CmWidth, f.CbStart,
                                                         f.CbReset, f.CnEnd,   f.Pict};
                                                   }},
                                           TabCase{"type C", 2,
                                                   [](Form1Parts& f) {
                                                     return std::vector<QWidget*>{
                                                         f.CmType,   f.CmLevel, f.CmWidth,
                                                         f.CmHeight, f.CbStart, f.CbReset,
                                                         f.CnEnd,    f.Pict};
                                                   }}),
                         [](const ::testing::TestParamInfo<TabCase>& info) {
                           return std::to_string(info.index);
                         });

// Every way of closing saves the game, once.
struct CloseCase {
  // Close does one thing a player could do; the test itself waits for the window to go, since an
  // access key clicks its button after a delay.
  const char* Name;
  std::function<void(Form1Parts&)> Close;
};

void PrintTo(const CloseCase& close, std::ostream* out) {
  *out << close.Name;
}

class ClosePaths : public FormFixture, public ::testing::WithParamInterface<CloseCase> {};

// One press is made before closing, so the saved game differs from a fresh one and a save of the
// starting state would be noticed.
TEST_P(ClosePaths, ClosesAndSavesOnce) {
  const CloseCase& close = GetParam();
  Form1Parts& form = StartShown();
  form.Pict_MouseDown(QPointF(100, 10));  // column 3
  ASSERT_EQ(form.State.PressCount, 1);
  close.Close(form);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Window.isVisible(); }, 2000));

  const std::string saved = ReadSaveFile();
  // These 19 characters are the header with its line end; the seventh number is the press just
  // made. The rest cannot be written down here because the goal is random, so the next check
  // compares it with the record.
  EXPECT_EQ(saved.substr(0, 19), "1,1,1,8,4,2,1,0,0\r\n");
  EXPECT_EQ(saved, FormatSaveFile(form.State, 0));

  // A second close request, as a window manager may send, writes nothing more.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(SavePath())));
  // The close event goes to the native window, where the window system delivers it, so that window
  // must still exist after the first close. The file was removed just before, so one that is there
  // afterwards can come only from a second save.
  ASSERT_NE(form.Window.windowHandle(), nullptr);
  QCloseEvent request;
  QApplication::sendEvent(form.Window.windowHandle(), &request);
  QApplication::processEvents();
  EXPECT_FALSE(SaveFileExists());
}

// Esc is tried on a selector as well as on the board, because a closed combo box must let the key
// through to the window. Enter on End is the counterpart of Enter on Reset: the focused button
// wins over Start.
INSTANTIATE_TEST_SUITE_P(
    Ways, ClosePaths,
    ::testing::Values(
        CloseCase{"End clicked", [](Form1Parts& f) { QTest::mouseClick(f.CnEnd, Qt::LeftButton); }},
        CloseCase{"Alt+E",
                  [](Form1Parts& f) { QTest::keyClick(&f.Window, Qt::Key_E, Qt::AltModifier); }},
        CloseCase{"Esc on the board",
                  [](Form1Parts& f) { QTest::keyClick(f.Pict, Qt::Key_Escape); }},
        CloseCase{"Esc on a selector",
                  [](Form1Parts& f) {
                    f.CmWidth->setFocus();
                    QTest::keyClick(f.CmWidth, Qt::Key_Escape);
                  }},
        CloseCase{"Enter on End",
                  [](Form1Parts& f) {
                    f.CnEnd->setFocus();
                    QTest::keyClick(f.CnEnd, Qt::Key_Return);
                  }},
        CloseCase{"close request from the window system, as the title bar's button sends",
                  [](Form1Parts& f) {
                    // Sent to the native window and not done with Window.close(), which the tests
                    // of a failed save treat as a close nobody chose. This row is about the
                    // player's own close.
                    QCloseEvent request;
                    QApplication::sendEvent(f.Window.windowHandle(), &request);
                  }}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::to_string(info.index); });

// Counts the paint events the board gets.
class PaintCounter final : public QObject {
 public:
  // Public so that a test can set it back to 0 once the paints of showing the window are over.
  int Paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++Paints;
    }
    // The base class returns false, so the event goes on to the board, which paints as usual while
    // being counted.
    return QObject::eventFilter(watched, event);
  }
};

// The board is drawn as the game says it changed, before the handler returns, and only then;
// when the timer runs is the game session's own rule.
TEST_F(FormFixture, BoardIsDrawnWhenTheGameSaysSo) {
  // The expected counts run 1, 2, 3 and stay at 3: one paint for the press that solves the puzzle,
  // one for a celebration tick, one for Reset, and none for the two ticks after it.
  Form1Parts& form = StartShown();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form.Window));
  HideOneSwitch(form.State, 4);

  PaintCounter counter;
  form.Pict->installEventFilter(&counter);
  // Lets the paints still waiting from the start happen now, before the counter is cleared, or
  // they would be counted with the press.
  QApplication::processEvents();
  counter.Paints = 0;

  // 130 / 32 is column 4 counted from 0, the number given to HideOneSwitch. This single press
  // solves the puzzle with a target of 1, hence Count:1/1 and the exact celebration.
  form.Pict_MouseDown(QPointF(130, 40));
  // No events are processed between the press and this check. A board that only asked for an
  // update would paint later and the count would still be 0, so the paint must happen inside the
  // handler.
  EXPECT_EQ(counter.Paints, 1);
  ASSERT_EQ(form.State.Celebration, CelebrationExact);
  EXPECT_EQ(Text(form.LbCount), "Count:1/1");

  form.Timer1_Timer();
  EXPECT_EQ(counter.Paints, 2);

  // After Reset a tick of the timer, still running, changes nothing and draws nothing.
  form.CbReset->click();
  EXPECT_EQ(counter.Paints, 3);
  form.Timer1_Timer();
  form.Timer1_Timer();
  EXPECT_EQ(counter.Paints, 3) << "a tick without a celebration redrew the board";
  form.Pict->removeEventFilter(&counter);
}

// No caption or list item is cut off by the rectangle its control has.
TEST_F(FormFixture, EveryTextFitsItsControl) {
  Form1Parts& form = StartShown();
  for (QLabel* label : {form.LbType, form.LbLevel, form.LbWid, form.LbHeight, form.LbCount}) {
    // The widest count the game can show: every switch of a 10 x 10 board against 50.
    const QString text = label == form.LbCount ? QStringLiteral("Count:100/50") : label->text();
    // With TextShowMnemonic the ampersand that marks an access key takes no width, just as on the
    // screen.
    const QSize needed = label->fontMetrics().size(Qt::TextShowMnemonic, text);
    // The frame is left out, which matters for LbCount with its box: text as wide as the whole
    // label would run into the line.
    const QSize room = label->contentsRect().size();
    EXPECT_LE(needed.width(), room.width()) << text.toStdString();
    EXPECT_LE(needed.height(), room.height()) << text.toStdString();
  }
  for (QComboBox* combo : {form.CmType, form.CmCount, form.CmLevel, form.CmWidth, form.CmHeight}) {
    // The style decides how much of a combo box is left for text beside the arrow, so the option
    // describes the control to it. initFrom copies the general widget state, but what is special
    // to a combo box, such as editable, has to be filled in by hand.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    // Goes through the whole list and not just the current item, since a player can choose any of
    // them. CmLevel is included although type A hides it.
    for (int item = 0; item < combo->count(); ++item) {
      const QString text = combo->itemText(item);
      EXPECT_LE(combo->fontMetrics().horizontalAdvance(text), field.width()) << text.toStdString();
      EXPECT_LE(combo->fontMetrics().height(), field.height()) << text.toStdString();
    }
  }
  for (QPushButton* button : {form.CbStart, form.CbReset, form.CnEnd}) {
    QStyleOptionButton option;
    option.initFrom(button);
    // The room inside the button's border and margins as the style in use reckons it, which is
    // smaller than the button's own rectangle.
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    EXPECT_LE(needed.width(), contents.width()) << button->text().toStdString();
    EXPECT_LE(needed.height(), contents.height()) << button->text().toStdString();
  }
}

// Draws the board whenever it loses the focus, as a repaint of its cursor would if the toolkit
// drew during a hide, and counts the draws.
class DrawOnFocusOut final : public QObject {
 public:
  // Watches from construction on. The board belongs to its window and may go first; this object
  // must not be destroyed before the window's takedown is over, or it would miss the event it
  // waits for.
  explicit DrawOnFocusOut(QWidget* board) : board_(board) { board->installEventFilter(this); }
  int Draws() const { return draws_; }

 protected:
  // Runs before the board handles the event itself. render draws the board into the image at once,
  // without the window needing to be on screen, so the board's painting code really runs at this
  // point. Returning false lets the board then lose the focus as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == board_ && event->type() == QEvent::FocusOut) {
      QImage image(board_->size(), QImage::Format_RGB32);
      board_->render(&image);
      ++draws_;
    }
    return false;
  }

 private:
  // Not owned, and used only while the board is still sending events. Draws reads the counter
  // alone, so it can be called after the board is gone.
  QWidget* board_;
  int draws_ = 0;
};

// Taking down a shown window makes its focused board lose the focus after the window's own
// members are gone; the board must still draw then from a live record and a live strip (the
// sanitizer build reports a strip that went with the window).
TEST_F(FormFixture, TakingDownAShownWindowLeavesTheBoardSomethingToDraw) {
  // Showing the window matters here: it gives the board the focus that it must lose later.
  Form1Parts& form = StartShown();
  // Moves the keyboard cursor so that it is drawn, which makes the later drawing include it; the
  // check after this confirms it.
  QTest::keyClick(form.Pict, Qt::Key_Right);
  ASSERT_TRUE(form.Pict->CursorDrawn());
  DrawOnFocusOut watch(form.Pict);

  // The parts refer to the window and its controls, so they go first. After the next line form is
  // a dangling reference, and just the watcher may be used.
  parts_.reset();
  form_.reset();

  // Without this check the test would pass even if no focus was lost and nothing was drawn, and so
  // would prove nothing. More than one loss is allowed, as the toolkit decides how often it
  // reports it.
  EXPECT_GE(watch.Draws(), 1) << "the board never lost the focus as its window went";
}

}  // namespace
}  // namespace brenvik::testing
