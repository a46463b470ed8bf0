// Building a Form1 for a test: its own save file in a temporary folder, a seeded generator that
// counts its draws, the record it plays in, and the user's ways of choosing an item.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/puzzle_state.h"
#include "engine/random_source.h"
#include "tests/support/save_folder_fixture.h"
#include "tests/support/scripted_game.h"
#include "tests/window/form1_parts.h"
#include "window/form1.h"

namespace brenvik::testing {

class FormFixture : public SaveFolderFixture {
 protected:
  Form1Parts& Start(std::uint64_t seed = 7) {
    auto random = std::make_unique<CountingRandom>(seed);
    random_ = random.get();
    Form1Options options;
    options.Random = std::move(random);
    options.SavePath = SavePathOverride.empty() ? SavePath() : SavePathOverride;
    options.HelpInside = HelpInside;
    // The test plays in the record it hands the window, and may set it up as it likes.
    auto record = std::make_shared<PuzzleState>();
    options.Record = record;
    parts_.reset();
    form_ = std::make_unique<Form1>(std::move(options));
    parts_ = std::make_unique<Form1Parts>(*form_, *record);
    return *parts_;
  }

  // Shown and active, as keys and access keys need; shown, the window also reads the desktop's
  // reduced-motion setting.
  Form1Parts& StartShown(std::uint64_t seed = 7) {
    Form1Parts& form = Start(seed);
    form.Window.show();
    form.Window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form.Window));
    return form;
  }

  std::size_t Draws() const { return random_->Draws(); }

  // The next Start's save file instead of SavePath(), when not empty.
  std::string SavePathOverride;
  // Where the next Start's help shows; empty: as the window system makes the game decide.
  std::optional<bool> HelpInside;
  std::unique_ptr<Form1> form_;
  // form_ as the tests reach it.
  std::unique_ptr<Form1Parts> parts_;
  CountingRandom* random_ = nullptr;
};

// A user's choice of an item: the list shows it and the selector reports the choice.
inline void Choose(QComboBox* combo, int index) {
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

// A step of play: a key on the board, a press of the mouse.
using Step = std::function<void(Form1Parts&)>;

inline Step Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [key, modifiers](Form1Parts& form) { QTest::keyClick(form.Pict, key, modifiers); };
}

inline const Step Left = Key(Qt::Key_Left);
inline const Step Right = Key(Qt::Key_Right);
inline const Step Up = Key(Qt::Key_Up);
inline const Step Down = Key(Qt::Key_Down);
inline const Step Space = Key(Qt::Key_Space);

// A real press of the left button on the centre of a board cell; row counts the rows shown.
inline Step Click(int row, int column) {
  return [row, column](Form1Parts& form) {
    const QPointF inside(column * CellSize + CellSize / 2, row * CellSize + CellSize / 2);
    const QPointF outer = inside + form.Pict->contentsRect().topLeft();
    QMouseEvent press(QEvent::MouseButtonPress, outer, form.Pict->mapToGlobal(outer),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.Pict, &press);
  };
}

inline void Play(Form1Parts& form, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    step(form);
  }
}

}  // namespace brenvik::testing
