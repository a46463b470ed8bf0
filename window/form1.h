// Form1, the game's one window: the board, the control panel at its left, start-up and close.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/puzzle_state.h"
#include "session/game_session.h"
#include "window/board_view.h"

class QCloseEvent;
class QEvent;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QMessageBox;
class QPushButton;
class QShowEvent;

namespace brenvik {

class DarkStyle;
class ReducedMotion;
class TextSize;
enum class FailedSaveAnswer;

// The game the window shows: its generator, its save file and the record it plays in; and where
// its help shows.
struct Form1Options : GameSessionOptions {
  // Whether F1 shows the help inside the window, beside the board, rather than in a window of
  // its own; when empty, inside wherever the window system places windows itself.
  std::optional<bool> HelpInside;
};

// The window runs start-up (Form1_Load) as it is created and saves at close (Form1_Unload),
// however it is closed; when the player closed it and the save failed, the player is asked
// what to do before anything is lost. It shows the game session and hands on to it what the
// player does; its controls and its handlers are its own, the controls named as the game calls
// them.
class Form1 final : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(Form1Options options = {});
  ~Form1() override;

  // The game the window shows, with the keeper of its save.
  GameSession& Session() { return *session_; }

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The window's controls, in the order that gives the board the first focus.
  void CreateControls();
  // The names the game calls the controls by, and what a screen reader says of each.
  void NameControls();
  // Each control to the handler that runs for it.
  void ConnectControls();
  // Tab goes from the board through the panel's selectors and buttons; the board starts with
  // the focus.
  void OrderFocus();
  void PlaceControls();
  void Form1_Load();
  // Saves at the close; false when the player's close must wait for the player's answer.
  bool Form1_Unload(bool byThePlayer);
  void FailedSave_Answered(FailedSaveAnswer answer);

  // Event handlers, run by the controls; selectors run theirs on every choice the user makes.
  void CmType_Click();
  void CmCount_Click();
  void CmLevel_Click();
  void CmWidth_Click();
  void CmHeight_Click();
  void CbStart_Click();
  void CbReset_Click();
  void CnEnd_Click();
  // A switch pressed on the board, however: the mouse, Space on the cursor, a reader's action.
  void Pict_MouseDown(SwitchPosition position);

  void ShowCount();
  // The count label's text, also for the widest count when the panel is laid out.
  static QString CountText(int pressCount, int targetCount);
  // Layout units the label column, and then the count and the buttons, need beyond the
  // English panel for the texts of the language in use; both 0 in English.
  struct Widening {
    int Labels = 0;
    int Captions = 0;
  };
  Widening WidenForTexts() const;

  // The panel's captions as the source writes them, shown through tr(). The English panel's
  // rectangles were drawn for these very texts, so the panel measures its texts only where a
  // translation changes one of them.
  //: The label of the puzzle type list. Each label and button of the window has its own access
  //: key (the letter after "&"): Type, Level, Width, Height, Start, Reset, End.
  static constexpr const char* TypeCaption = QT_TRANSLATE_NOOP("brenvik::Form1", "&Type:");
  //: The label of the level list: how many switches the puzzle hides.
  static constexpr const char* LevelCaption = QT_TRANSLATE_NOOP("brenvik::Form1", "&Level:");
  //: The label of the list of the board's width, in switches.
  static constexpr const char* WidthCaption = QT_TRANSLATE_NOOP("brenvik::Form1", "&Width:");
  //: The label of the list of the board's height, in switches.
  static constexpr const char* HeightCaption = QT_TRANSLATE_NOOP("brenvik::Form1", "&Height:");
  //: The button that deals a new puzzle.
  static constexpr const char* StartCaption = QT_TRANSLATE_NOOP("brenvik::Form1", "&Start");
  //: The button that clears the player's switches.
  static constexpr const char* ResetCaption = QT_TRANSLATE_NOOP("brenvik::Form1", "&Reset");
  //: The button that saves the game and closes the window.
  static constexpr const char* EndCaption = QT_TRANSLATE_NOOP("brenvik::Form1", "&End");
  //: The count label, cut short to fit a narrow box: %1 is the number of switches the player
  //: has set, %2 the number the puzzle hid (the target). Keep it as short; no space needed.
  static constexpr const char* CountCaption = QT_TRANSLATE_NOOP("brenvik::Form1", "Count:%1/%2");
  // True where no caption of the panel is translated and the panel's font is the one its
  // rectangles were drawn for.
  bool ShowsTheTextsItWasDrawnFor() const;
  // Sizes the board to the puzzle and the window around the board and the panel; only sizes
  // change, never positions.
  void FitWindow();
  // The panel's look for the type in play: the level selector it offers, the height's use.
  void ShowType();
  int PixelsX(int twips) const;
  int PixelsY(int twips) const;

  // What a new player finds inside the game: F1 for the help window, a tooltip that names it
  // on every control of the panel, and the keys in the window's description, which a screen
  // reader speaks when the window appears.
  void OfferHelp();
  // The help window over this one, or the help beside the board inside it, built the first time
  // it is asked for.
  void ShowHelp();
  void Help_Hidden();
  // The light show's pace follows the desktop's reduced-motion setting, also while it runs.
  void WatchMotionSetting();
  void Motion_Changed(bool reduced);
  // The desktop's settings the window follows, asked for together once it is shown.
  void WatchDesktopSettings();
  // The panel's font and scale for the application's font and the desktop's text size; the
  // panel is laid out and the window fitted anew when they change while the game runs.
  void FollowTextSize();

  // The game, a child of the window; the board view shares its record.
  GameSession* session_;
  const PuzzleState& State;
  // The sprite strip is shared with the board view, which draws it and may still read it while
  // this window's QWidget part takes the view down after these members.
  std::shared_ptr<const SpriteStrip> strip_ = std::make_shared<const SpriteStrip>();
  const SpriteStrip& Img = *strip_;
  // Layout units (1/1440 inch) per screen pixel, across and down; set once at start-up.
  std::int16_t TwipsX = 15;
  std::int16_t TwipsY = 15;
  // How much larger than drawn the panel is, for a larger application font; 1 for the
  // desktops' usual sizes.
  double PanelScale = 1.0;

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

  ReducedMotion* motion_ = nullptr;
  // The desktop's text size, beyond the application's font.
  TextSize* textSize_ = nullptr;
  // The window's palette follows the desktop's colour scheme.
  DarkStyle* darkStyle_ = nullptr;
  // Set while End (the button, Esc, Alt+E) closes the window.
  bool playerCloses_ = false;
  // The question after a failed save, while it is open.
  QPointer<QMessageBox> question_;
  // F1's help shows inside the window, right of the board, where the window widens for it.
  bool helpInside_ = false;
  QPointer<QWidget> helpBeside_;
  // Shown anew for the help's room, the window gives the page the keys when it is active again.
  bool helpFocusPending_ = false;
};

}  // namespace brenvik
