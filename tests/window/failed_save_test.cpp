// A save that fails at the player's close is asked about, and answered from the keyboard: try
// again, close without saving, go on playing; a close nobody chose goes ahead unasked. The save
// fails because its folder is taken away while the game runs, which holds for root too.
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "savegame/save_file.h"
#include "window_test_support.h"

namespace brenvik::testing {
namespace {

constexpr char OldSave[] =
    "2,1,4,4,4,1,0,0,0\r\n"
    "0960070400640704096009600960096000000000000000000000000002560000\r\n";

class FailedSave : public FormFixture {
 protected:
  // The save's folder, moved away so that writing in it fails, and brought back.
  QString Folder() const { return dir_.path() + QStringLiteral("/game"); }
  QString Away() const { return dir_.path() + QStringLiteral("/away"); }
  void TakeFolderAway() { ASSERT_TRUE(QDir().rename(Folder(), Away())); }
  void BringFolderBack() { ASSERT_TRUE(QDir().rename(Away(), Folder())); }

  std::string SavePathInFolder() const {
    return (Folder() + QStringLiteral("/Brenvik.dat")).toStdString();
  }

  // A shown game whose save exists and then cannot be replaced, with one switch set since.
  Form1Parts& StartWithAFolderThatGoes() {
    EXPECT_TRUE(QDir().mkpath(Folder()));
    QFile file(QString::fromStdString(SavePathInFolder()));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(OldSave);
    file.close();
    SavePathOverride = SavePathInFolder();
    Form1Parts& form = StartShown();
    form.Pict_MouseDown(QPointF(100, 10));
    TakeFolderAway();
    return form;
  }

  std::string SavedBytes() const {
    QFile file(QString::fromStdString(SavePathInFolder()));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }

  // The question once it shows and takes the keys.
  QMessageBox* Question(const Form1Parts& form) {
    QMessageBox* box = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
          box = form.Window.findChild<QMessageBox*>();
          return box != nullptr && box->isVisible();
        },
        2000);
    if (!shown) {
      return nullptr;
    }
    box->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(box));
    return box;
  }
};

// The player's ways of closing, each of which must ask.
struct PlayerClose {
  const char* Name;
  std::function<void(Form1Parts&)> Close;
};

const PlayerClose PlayerCloses[] = {
    {"Esc", [](Form1Parts& f) { QTest::keyClick(f.Pict, Qt::Key_Escape); }},
    {"AltE", [](Form1Parts& f) { QTest::keyClick(&f.Window, Qt::Key_E, Qt::AltModifier); }},
    {"EndClicked", [](Form1Parts& f) { QTest::mouseClick(f.CnEnd, Qt::LeftButton); }},
    {"TitleBarClose",
     [](Form1Parts& f) {
       QCloseEvent request;
       QApplication::sendEvent(f.Window.windowHandle(), &request);
     }},
};

// The answers, given with the keys, and what each must leave. In the dialog a button's access
// letter presses it also without Alt.
struct Answer {
  const char* Name;
  // Whether the folder is back before the answer, so that a new try succeeds.
  bool FolderBack;
  std::function<void(QMessageBox*)> Keys;
  bool WindowCloses;
  bool Saved;
};

const Answer Answers[] = {
    {"EnterTriesAgain", true, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); }, true,
     true},
    {"TTriesAgain", true, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_T); }, true, true},
    {"WClosesWithoutSaving", true, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_W); }, true,
     false},
    {"EscGoesOnPlaying", true, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, false,
     false},
    {"GGoesOnPlaying", false, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_G); }, false, false},
};

struct FailedCloseCase {
  PlayerClose Close;
  Answer Given;
};

void PrintTo(const FailedCloseCase& row, std::ostream* out) {
  *out << row.Close.Name << '_' << row.Given.Name;
}

class FailedClose : public FailedSave, public ::testing::WithParamInterface<FailedCloseCase> {};

TEST_P(FailedClose, AsksNamingTheFileAndTheReasonAndDoesWhatTheAnswerSays) {
  const FailedCloseCase& row = GetParam();
  Form1Parts& form = StartWithAFolderThatGoes();
  const std::string game = FormatSaveFile(form.State, 0);
  row.Close.Close(form);
  QMessageBox* box = Question(form);
  ASSERT_NE(box, nullptr) << "no question after the failed save";
  EXPECT_TRUE(form.Window.isVisible()) << "the window closed before the answer";
  EXPECT_FALSE(form.Keeper.Ended());
  // Its own title, not the game's, which a window system would number as a second "Brenvik".
  EXPECT_FALSE(box->windowTitle().isEmpty());
  EXPECT_NE(box->windowTitle(), form.Window.windowTitle());
  EXPECT_FALSE(box->windowTitle().startsWith(form.Window.windowTitle() + QLatin1Char(' ')))
      << box->windowTitle().toStdString();
  const QString said = box->text() + box->informativeText();
  EXPECT_TRUE(said.contains(QString::fromStdString(SavePathInFolder()))) << said.toStdString();
  EXPECT_TRUE(said.contains(QString::fromLocal8Bit(std::strerror(ENOENT)))) << said.toStdString();

  if (row.Given.FolderBack) {
    BringFolderBack();
  }
  row.Given.Keys(box);
  if (row.Given.WindowCloses) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Window.isVisible(); }, 2000))
        << "the answer did not close the window";
  } else {
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return form.Window.findChild<QMessageBox*>() == nullptr; }, 2000));
    EXPECT_TRUE(form.Window.isVisible());
  }
  if (!row.Given.FolderBack) {
    BringFolderBack();
  }
  EXPECT_EQ(form.Keeper.Ended(), row.Given.WindowCloses);
  EXPECT_EQ(form.Keeper.SavedAtEnd(), row.Given.Saved);
  EXPECT_EQ(SavedBytes(), row.Given.Saved ? game : std::string(OldSave));

  if (!row.Given.WindowCloses) {
    // Play went on; the next close, with the folder back, saves the game as it is then.
    form.Pict_MouseDown(QPointF(100, 10));
    QTest::keyClick(form.Pict, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Window.isVisible(); }, 2000));
    EXPECT_TRUE(form.Keeper.SavedAtEnd());
    EXPECT_EQ(SavedBytes(), FormatSaveFile(form.State, 0));
  }
}

std::vector<FailedCloseCase> FailedCloseCases() {
  std::vector<FailedCloseCase> rows;
  for (const PlayerClose& close : PlayerCloses) {
    for (const Answer& answer : Answers) {
      rows.push_back({close, answer});
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, FailedClose, ::testing::ValuesIn(FailedCloseCases()),
                         [](const auto& info) {
                           return std::string(info.param.Close.Name) + "_" + info.param.Given.Name;
                         });

TEST_F(FailedSave, TryingAgainInVainAsksAgain) {
  Form1Parts& form = StartWithAFolderThatGoes();
  QTest::keyClick(form.Pict, Qt::Key_Escape);
  QMessageBox* first = Question(form);
  ASSERT_NE(first, nullptr);
  QTest::keyClick(first, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        QMessageBox* box = form.Window.findChild<QMessageBox*>();
        return box != nullptr && box != first && box->isVisible();
      },
      2000))
      << "the second failure was not asked about";
  EXPECT_TRUE(form.Window.isVisible());
  EXPECT_FALSE(form.Keeper.Ended());
  BringFolderBack();
}

TEST_F(FailedSave, ACloseNobodyChoseGoesAheadUnsavedWithoutAsking) {
  Form1Parts& form = StartWithAFolderThatGoes();
  // As a signal or the session's end closes it.
  form.Window.close();
  EXPECT_FALSE(form.Window.isVisible());
  EXPECT_EQ(form.Window.findChild<QMessageBox*>(), nullptr);
  EXPECT_TRUE(form.Keeper.Ended());
  EXPECT_FALSE(form.Keeper.SavedAtEnd());
  BringFolderBack();
  EXPECT_EQ(SavedBytes(), OldSave);
}

TEST_F(FailedSave, ACloseNobodyChoseWhileTheQuestionIsOpenEndsItUnsaved) {
  Form1Parts& form = StartWithAFolderThatGoes();
  QTest::keyClick(form.Pict, Qt::Key_Escape);
  ASSERT_NE(Question(form), nullptr);
  form.Window.close();
  EXPECT_FALSE(form.Window.isVisible());
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return form.Window.findChild<QMessageBox*>() == nullptr; }, 2000))
      << "the question outlived the window";
  EXPECT_TRUE(form.Keeper.Ended());
  EXPECT_FALSE(form.Keeper.SavedAtEnd());
}

}  // namespace
}  // namespace brenvik::testing
