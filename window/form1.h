// Form1, the game's one window: the board, the control panel at its left, start-up and close.
#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/puzzle_state.h"
#include "engine/random_source.h"
#include "engine/window_effects.h"
#include "savegame/save_file.h"
#include "window/board_view.h"

class QCloseEvent;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QMoveEvent;
class QPushButton;
class QShowEvent;
class QTimer;

namespace brenvik {

struct Form1Options {
  // The one generator; when empty, start-up seeds one from the clock.
  std::unique_ptr<RandomSource> Random;
  // The saved game, read at start-up and written at close; relative to the working directory.
  std::string SavePath = SaveFileName;
};

// The window runs start-up (Form1_Load) as it is created and saves at close (Form1_Unload),
// however it is closed. Its fields and controls are public, as the rest of the game works on
// them directly.
class Form1 final : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(Form1Options options = {});
  ~Form1() override;

  PuzzleState State;
  // Layout units (1/1440 inch) per screen pixel, across and down; set once at start-up.
  std::int16_t TwipsX = 15;
  std::int16_t TwipsY = 15;

  SpriteStrip Img;
  QTimer* Timer1 = nullptr;
  BoardView* Pict = nullptr;
  QFrame* FrMain = nullptr;
  QLabel* LbType = nullptr;
  QComboBox* CmType = nullptr;
  QLabel* LbLevel = nullptr;
  QComboBox* CmCount = nullptr;
  QComboBox* CmLevel = nullptr;
  QLabel* LbWid = nullptr;
  QComboBox* CmWidth = nullptr;
  QLabel* LbHeight = nullptr;
  QComboBox* CmHeight = nullptr;
  QLabel* LbCount = nullptr;
  QPushButton* CbStart = nullptr;
  QPushButton* CbReset = nullptr;
  QPushButton* CnEnd = nullptr;

  // Event handlers, run by the controls; selectors run theirs on every choice the user makes.
  void CmType_Click();
  void CmCount_Click();
  void CmLevel_Click();
  void CmWidth_Click();
  void CmHeight_Click();
  void CbStart_Click();
  void CbReset_Click();
  void CnEnd_Click();
  void Pict_MouseDown(QPointF position);
  // Space on the board: the switch under the cursor, pressed as the mouse presses it.
  void Pict_CursorPress(SwitchPosition position);
  void Timer1_Timer();

  void ShowCount();
  // For a session manager that may end the program without closing the window: saves the game
  // now, and a later close writes it again only if it changed since.
  void CommitSessionData();
  // For a program that ends without its window closing (the display is gone): saves the game
  // unless a close already did. Reads only the game record and fields of its own, never a
  // control or the window system.
  void SaveAtExit();
  // Sizes the board to the puzzle and the window around the board and the panel; only sizes
  // change, never positions.
  void FitWindow();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void CreateControls();
  void PlaceControls();
  void Form1_Load();
  void Form1_Unload();
  void NoteHiddenLevel();
  // Performs what an engine operation asks of the window, always in the order timer, count
  // label, board.
  void Perform(WindowEffects effects);
  void NewPuzzle();
  // Centring, in this order: the interior before the window exists (the constructor); the
  // whole window at the first show where the window manager tells its frame in advance; else
  // the whole window once more as soon as it has been framed.
  void CentreOnScreen();
  void CentreBeforeMapping();
  void CentreOnceFramed();
  int PixelsX(int twips) const;
  int PixelsY(int twips) const;

  std::unique_ptr<RandomSource> random_;
  std::string savePath_;
  bool centredInFrame_ = false;
  bool unloaded_ = false;
  // The list index of the level selector that the type hides, kept as the selectors and the type
  // change, so that a save needs no control.
  std::int16_t hiddenLevelIndex_ = 0;
  // The bytes the session manager was last given; empty when none were written.
  std::string committed_;
};

}  // namespace brenvik
