// The window's panel, its handlers, the count label, start-up and close.
#include "window/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStringList>
#include <QTextBrowser>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/reduced_motion.h"
#include "platform/text_size.h"
#include "platform/window_placement.h"
#include "platform/window_system.h"
#include "window/accessibility/accessibility.h"
#include "window/art_files.h"
#include "window/dark_style.h"
#include "window/help/how_to_play.h"
#include "window/panel_layout.h"
#include "window/save_messages.h"

namespace brenvik {

namespace {

constexpr Qt::WindowFlags WindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

// The panel's rectangles are small: the usual 9 pt face needs 44 pixels for "Height:" in a
// 41 pixel label. At this size every caption and every item fits its control.
constexpr int PanelFontPixels = 11;
// The largest application font the panel keeps its own size for: Qt's default of 9 pt and
// KDE's of 10 pt. A larger one, chosen for legibility, scales the panel with it.
constexpr double DefaultFontPoints = 10.0;

// Layout units per inch; a screen of 96 pixels per inch has 15 of them to a pixel.
constexpr double TwipsPerInch = 1440.0;

// The first item of each list stands for the value its handler adds to the index.
constexpr std::int16_t FirstWidth = MinBoardSide;
constexpr std::int16_t FirstHeight = MinBoardSide;
// CmCount offers the levels of type A, CmLevel those of the other types.
constexpr std::int16_t CountLevels = LevelsOf(TypeA);
constexpr std::int16_t OtherLevels = LevelsOf(TypeB);

QComboBox* NewSelector(QWidget* parent, const QStringList& items) {
  auto* combo = new QComboBox(parent);
  combo->addItems(items);
  // The first item added is selected at once; nothing is selected until start-up selects it.
  combo->setCurrentIndex(-1);
  return combo;
}

QStringList Numbers(int first, int last) {
  QStringList items;
  for (int value = first; value <= last; ++value) {
    items << QString::number(value);
  }
  return items;
}

// The panel's texts are plain: told so, a label never scans them for markup, and the code that
// would is not paged in at start.
QLabel* NewLabel(QWidget* parent, const QString& text, QWidget* buddy) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setBuddy(buddy);
  return label;
}

// What a screen reader says of a control: its name and what it is for.
void Describe(QWidget* control, const QString& name, const QString& description) {
  if (!name.isEmpty()) {
    control->setAccessibleName(name);
  }
  control->setAccessibleDescription(description);
}

QPushButton* NewButton(QWidget* parent, const QString& text) {
  auto* button = new QPushButton(text, parent);
  // Enter on a focused button presses that button; elsewhere it presses CbStart.
  button->setAutoDefault(true);
  return button;
}

}  // namespace

Form1::Form1(Form1Options options)
    : QWidget(nullptr, WindowFlags),
      session_(new GameSession(std::move(options), this)),
      State(session_->Game()) {
  helpInside_ = options.HelpInside.value_or(WindowSystemPlacesWindows());
  // Before any control exists, so that each gets its own interface from the start.
  InstallAccessibility();
  setWindowTitle(QStringLiteral("Brenvik"));
  // Each size is decoded when the window system asks for it, and not kept.
  setWindowIcon(IconFromFiles(QStringLiteral(":/icon_%1.bmp"), {16, 32, 64, 128}));
  textSize_ = new TextSize(this);
  FollowTextSize();

  CreateControls();
  NameControls();
  ConnectControls();
  connect(textSize_, &TextSize::Changed, this, &Form1::FollowTextSize);
  OrderFocus();
  OfferHelp();
  WatchMotionSetting();
  darkStyle_ = new DarkStyle(*this);
  Form1_Load();
  // Where a compositor places the window, Qt may draw the title bar itself, with a maximise
  // button whatever the window's flags say.
  if (WindowSystemPlacesWindows()) {
    KeepWindowNormal(*this);
  }
  CentreOnScreen(*this);
}

Form1::~Form1() = default;

void Form1::CreateControls() {
  // The board comes first, so it is first in the tab order and takes the focus at the start.
  Pict = new BoardView(session_->Record(), strip_, this);

  FrMain = new QFrame(this);
  FrMain->setFrameShape(QFrame::NoFrame);

  CmType = NewSelector(
      FrMain, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
  LbType = NewLabel(FrMain, tr(TypeCaption), CmType);
  CmCount = NewSelector(FrMain, Numbers(1, CountLevels));
  CmLevel = NewSelector(FrMain, Numbers(1, OtherLevels));
  // The type rules point it at whichever level selector is visible.
  LbLevel = NewLabel(FrMain, tr(LevelCaption), CmCount);
  CmWidth = NewSelector(FrMain, Numbers(FirstWidth, MaxBoardSide));
  LbWid = NewLabel(FrMain, tr(WidthCaption), CmWidth);
  CmHeight = NewSelector(FrMain, Numbers(FirstHeight, MaxBoardSide));
  LbHeight = NewLabel(FrMain, tr(HeightCaption), CmHeight);

  LbCount = new QLabel(FrMain);
  LbCount->setTextFormat(Qt::PlainText);
  LbCount->setFrameShape(QFrame::Box);
  LbCount->setAlignment(Qt::AlignCenter);

  CbStart = NewButton(FrMain, tr(StartCaption));
  CbReset = NewButton(FrMain, tr(ResetCaption));
  CnEnd = NewButton(FrMain, tr(EndCaption));
  // The board overlaps the panel's last pixel column and is drawn over it.
  Pict->raise();
}

void Form1::NameControls() {
  // Named as the game calls them, for anyone inspecting the window.
  const std::pair<QObject*, const char*> names[] = {
      {Pict, "Pict"},       {FrMain, "FrMain"},     {LbType, "LbType"},     {CmType, "CmType"},
      {LbLevel, "LbLevel"}, {CmCount, "CmCount"},   {CmLevel, "CmLevel"},   {LbWid, "LbWid"},
      {CmWidth, "CmWidth"}, {LbHeight, "LbHeight"}, {CmHeight, "CmHeight"}, {LbCount, "LbCount"},
      {CbStart, "CbStart"}, {CbReset, "CbReset"},   {CnEnd, "CnEnd"}};
  for (const auto& [control, name] : names) {
    control->setObjectName(QLatin1String(name));
  }

  // The selectors go by their labels' words; the count label's name is its text and the
  // buttons' names are their captions, both without the access key's "&".
  Describe(this, {}, tr("A puzzle of lights and switches"));
  // The board's description follows the game: what to do, or the verdict.
  //: What a screen reader calls the board of lights and switches.
  Pict->setAccessibleName(tr("Board"));
  //: What a screen reader calls the panel of lists and buttons beside the board.
  Describe(FrMain, tr("Controls"),
           tr("The puzzle's type, level and size, the count and the commands"));
  //: A screen reader's name of the label "&Type:": the same words without the "&".
  Describe(LbType, tr("Type:"), tr("Names the type selector"));
  //: A screen reader's name of the type list.
  Describe(CmType, tr("Type"), tr("Puzzle type, A to D: which lights a switch flips"));
  //: A screen reader's name of the label "&Level:": the same words without the "&".
  Describe(LbLevel, tr("Level:"), tr("Names the level selector"));
  //: A screen reader's name of the level list.
  const QString level = tr("Level");
  //: %1 is the highest level, 3 or 8.
  const QString levelDescription = tr("Level, 1 to %1: the higher, the more switches are hidden");
  Describe(CmCount, level, levelDescription.arg(CountLevels));
  Describe(CmLevel, level, levelDescription.arg(OtherLevels));
  //: A screen reader's name of the label "&Width:": the same words without the "&".
  Describe(LbWid, tr("Width:"), tr("Names the width selector"));
  //: A screen reader's name of the width list.
  Describe(CmWidth, tr("Width"),
           //: %1 and %2 are the fewest and the most columns, 4 and 10.
           tr("Columns of the board, %1 to %2").arg(FirstWidth).arg(MaxBoardSide));
  //: A screen reader's name of the label "&Height:": the same words without the "&".
  Describe(LbHeight, tr("Height:"), tr("Names the height selector"));
  //: A screen reader's name of the height list.
  Describe(CmHeight, tr("Height"),
           //: %1 and %2 are the fewest and the most rows, 4 and 10.
           tr("Rows of the board, %1 to %2; type A plays a single row")
               .arg(FirstHeight)
               .arg(MaxBoardSide));
  Describe(LbCount, {}, tr("Switches set, against the target count"));
  Describe(CbStart, {}, tr("Builds a new puzzle"));
  Describe(CbReset, {}, tr("Clears your switches, back to the puzzle's start"));
  Describe(CnEnd, {}, tr("Saves the game and closes the window"));
}

void Form1::OrderFocus() {
  setTabOrder(Pict, CmType);
  setTabOrder(CmType, CmCount);
  setTabOrder(CmCount, CmLevel);
  setTabOrder(CmLevel, CmWidth);
  setTabOrder(CmWidth, CmHeight);
  setTabOrder(CmHeight, CbStart);
  setTabOrder(CbStart, CbReset);
  setTabOrder(CbReset, CnEnd);
  Pict->setFocus();
}

void Form1::ConnectControls() {
  // What the game says changed, shown in the order it says it: the size, the count, the board.
  connect(session_, &GameSession::TypeChanged, this, &Form1::ShowType);
  connect(session_, &GameSession::SizeChanged, this, &Form1::FitWindow);
  connect(session_, &GameSession::CountChanged, this, &Form1::ShowCount);
  connect(session_, &GameSession::BoardChanged, Pict, &BoardView::Redraw);
  connect(Pict, &BoardView::SwitchPressed, this, &Form1::Pict_MouseDown);
  ListenToBoard(*Pict);
  // Every change of either level selector, by the user or by the code, is kept by the game.
  connect(CmCount, &QComboBox::currentIndexChanged, this,
          [this](int index) { session_->KeepLevelIndex(TypeA, index); });
  connect(CmLevel, &QComboBox::currentIndexChanged, this,
          [this](int index) { session_->KeepLevelIndex(TypeB, index); });
  connect(CmType, &QComboBox::activated, this, &Form1::CmType_Click);
  connect(CmCount, &QComboBox::activated, this, &Form1::CmCount_Click);
  connect(CmLevel, &QComboBox::activated, this, &Form1::CmLevel_Click);
  connect(CmWidth, &QComboBox::activated, this, &Form1::CmWidth_Click);
  connect(CmHeight, &QComboBox::activated, this, &Form1::CmHeight_Click);
  connect(CbStart, &QPushButton::clicked, this, &Form1::CbStart_Click);
  connect(CbReset, &QPushButton::clicked, this, &Form1::CbReset_Click);
  connect(CnEnd, &QPushButton::clicked, this, &Form1::CnEnd_Click);
}

int Form1::PixelsX(int twips) const {
  return static_cast<int>(RoundHalfEven(static_cast<double>(twips) / TwipsX));
}

int Form1::PixelsY(int twips) const {
  return static_cast<int>(RoundHalfEven(static_cast<double>(twips) / TwipsY));
}

void Form1::PlaceControls() {
  const auto place = [this](QWidget* widget, const Rect& rect) {
    widget->setGeometry(PixelsX(rect.Left), PixelsY(rect.Top), PixelsX(rect.Width),
                        PixelsY(rect.Height));
  };
  const Widening widening = WidenForTexts();
  const PanelLayout layout = WidenedPanel(widening.Labels, widening.Captions, PanelScale);
  resize(PixelsX(layout.Interior.Width), PixelsY(layout.Interior.Height));
  place(FrMain, layout.FrMain);
  place(Pict, layout.Pict);
  place(LbType, layout.LbType);
  place(CmType, layout.CmType);
  place(LbLevel, layout.LbLevel);
  place(CmCount, layout.CmLevel);
  place(CmLevel, layout.CmLevel);
  place(LbWid, layout.LbWid);
  place(CmWidth, layout.CmWidth);
  place(LbHeight, layout.LbHeight);
  place(CmHeight, layout.CmHeight);
  place(LbCount, layout.LbCount);
  place(CbStart, layout.CbStart);
  place(CbReset, layout.CbReset);
  place(CnEnd, layout.CnEnd);
}

void Form1::Form1_Load() {
  session_->Seed();

  // A pixel is never less than one layout unit, however dense the screen claims to be.
  const QScreen* display = screen();
  TwipsX = static_cast<std::int16_t>(
      std::max(1.0, RoundHalfEven(TwipsPerInch / display->logicalDotsPerInchX())));
  TwipsY = static_cast<std::int16_t>(
      std::max(1.0, RoundHalfEven(TwipsPerInch / display->logicalDotsPerInchY())));
  PlaceControls();

  const Restored restored = session_->Restore();
  if (restored.Result.Problem != Unusable::None) {
    const QString line = UnusableFileLine(QString::fromStdString(session_->Keeper().Path()),
                                          restored.Result, restored.Kept) +
                         u'\n';
    std::fputs(line.toLocal8Bit().constData(), stderr);
  }

  // Selections made from code raise no activated signal, so the handlers below never run on
  // their own here; the type rules are run by hand, and the other four would return at once.
  session_->SetLoading(true);
  CmCount->setCurrentIndex(session_->LevelIndexOf(TypeA));
  CmLevel->setCurrentIndex(session_->LevelIndexOf(TypeB));
  CmType->setCurrentIndex(State.GameType - 1);
  CmType_Click();
  CmWidth->setCurrentIndex(State.BoardWidth - FirstWidth);
  CmHeight->setCurrentIndex(State.BoardHeight - FirstHeight);
  session_->SetLoading(false);

  FitWindow();

  // A restored game shows its count and its board (whose listeners may have read it with the
  // controls, before the game was read; a hidden window draws nothing yet), otherwise a new
  // puzzle is built.
  session_->Begin(restored.Result.Restored);
}

bool Form1::Form1_Unload(bool byThePlayer) {
  if (!byThePlayer) {
    // Nobody can be asked: once, also when the program ends without the close, and the window
    // closes even when the write failed.
    session_->Keeper().SaveAtEnd();
    return true;
  }
  if (question_) {
    // Asked already; the answer decides.
    question_->activateWindow();
    return false;
  }
  if (session_->Keeper().SaveForClose()) {
    return true;
  }
  question_ = AskAfterFailedSave(*this, QString::fromStdString(session_->Keeper().Path()),
                                 session_->Keeper().LastError(),
                                 [this](FailedSaveAnswer answer) { FailedSave_Answered(answer); });
  return false;
}

void Form1::FailedSave_Answered(FailedSaveAnswer answer) {
  // The question is gone from the screen, and goes once the event loop comes back.
  question_.clear();
  switch (answer) {
    case FailedSaveAnswer::TryAgain:
      CnEnd_Click();
      break;
    case FailedSaveAnswer::CloseWithoutSaving:
      session_->Keeper().EndUnsaved();
      close();
      break;
    case FailedSaveAnswer::GoOnPlaying:
      break;
  }
}

QString Form1::CountText(int pressCount, int targetCount) {
  return tr(CountCaption).arg(pressCount).arg(targetCount);
}

void Form1::ShowCount() {
  LbCount->setText(CountText(State.PressCount, State.TargetCount));
}

void Form1::CmType_Click() {
  session_->ChooseType(CmType->currentIndex());
}

void Form1::ShowType() {
  const bool typeA = State.GameType == TypeA;
  CmCount->setVisible(typeA);
  CmLevel->setVisible(!typeA);
  // A label whose buddy is hidden does nothing, so "&Level:" follows the visible selector.
  LbLevel->setBuddy(typeA ? CmCount : CmLevel);
  LbLevel->setToolTip(LbLevel->buddy()->toolTip());
  LbHeight->setEnabled(!typeA);
  CmHeight->setEnabled(!typeA);
}

void Form1::CmCount_Click() {
  session_->ChooseLevel(CmCount->currentIndex());
}

void Form1::CmLevel_Click() {
  session_->ChooseLevel(CmLevel->currentIndex());
}

void Form1::CmWidth_Click() {
  session_->ChooseWidth(CmWidth->currentIndex());
}

void Form1::CmHeight_Click() {
  session_->ChooseHeight(CmHeight->currentIndex());
}

void Form1::CbStart_Click() {
  Pict->setFocus();
  session_->Start();
}

void Form1::CbReset_Click() {
  session_->Reset();
  Pict->setFocus();
}

void Form1::CnEnd_Click() {
  playerCloses_ = true;
  close();
  playerCloses_ = false;
}

void Form1::Pict_MouseDown(SwitchPosition position) {
  session_->Press(position.Column, position.Row);
}

void Form1::OfferHelp() {
  // A window shortcut: F1 opens the help whichever control of this window has the focus.
  auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
  connect(helpKey, &QShortcut::activated, this, &Form1::ShowHelp);

  // Each control's tooltip is what a screen reader says of it, and where to learn more. A
  // label shows the tooltip of the selector it names, which says more than the label's own
  // description; "Level:" follows the visible level selector in the type rules. The board has
  // none: it would cover the cells a player aims at.
  const QString helpHint = tr("F1: how to play");
  QWidget* const controls[] = {CmType,  CmCount, CmLevel, CmWidth, CmHeight,
                               LbCount, CbStart, CbReset, CnEnd};
  for (QWidget* control : controls) {
    control->setToolTip(QStringLiteral("%1\n%2").arg(control->accessibleDescription(), helpHint));
  }
  for (QLabel* label : {LbType, LbLevel, LbWid, LbHeight}) {
    label->setToolTip(label->buddy()->toolTip());
  }

  // A screen reader speaks the window's description when the window appears and whenever the
  // player returns to it, and never the board's: the keys are told here.
  setAccessibleDescription(QStringLiteral("%1. %2").arg(
      accessibleDescription(),
      tr("Arrow keys move, Space sets or clears the switch, F1: how to play")));
}

void Form1::ShowHelp() {
  // Its pictures are drawn from the strip this window draws the board with on this screen.
  // Where the window system places windows itself, a window of its own may well cover the board
  // (KWin centres every new window, with or without a parent): there the help stands beside the
  // board inside this window, which widens while it is open, so that both are always in view.
  HowToPlay& help =
      ShowHowToPlay(*this, Img.Pixmap(devicePixelRatioF()),
                    helpInside_ ? HowToPlay::Place::InsideOwner : HowToPlay::Place::OwnWindow);
  if (!helpInside_) {
    return;
  }
  if (helpBeside_ != &help) {
    helpBeside_ = &help;
    connect(&help, &HowToPlay::Hidden, this, &Form1::Help_Hidden);
  }
  const QSize before = size();
  FitWindow();
  if (size() != before && WindowSystemPlacesWindows()) {
    // The compositor keeps a grown window's corner where it was, which may put the help beyond
    // the screen's edge; shown anew, the window is placed anew as a whole.
    // The page takes the keys once the window has them again.
    helpFocusPending_ = true;
    hide();
    show();
    activateWindow();
  }
}

void Form1::Help_Hidden() {
  if (!isVisible()) {
    return;
  }
  FitWindow();
  Pict->setFocus();
}

void Form1::WatchMotionSetting() {
  // The portal is asked once the window is shown (showEvent); until the answer comes the
  // light show keeps its usual pace, so start-up never waits on the bus.
  motion_ = new ReducedMotion(this);
  connect(motion_, &ReducedMotion::ReducedChanged, this, &Form1::Motion_Changed);
  Motion_Changed(motion_->Reduced());
}

void Form1::Motion_Changed(bool reduced) {
  session_->SetReducedMotion(reduced);
}

void Form1::keyPressEvent(QKeyEvent* event) {
  // Keys reach the window only when the focused control leaves them: the board and closed
  // selectors pass Enter and Esc on, a focused button takes Enter itself, an open list both.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        CbStart->click();
        return;
      case Qt::Key_Escape:
        CnEnd->click();
        return;
      default:
        break;
    }
  }
  QWidget::keyPressEvent(event);
}

void Form1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Queued, so that the window's own showing comes first; only the first show asks, on the
  // session bus Qt's accessibility bridge opened while the window was made.
  QMetaObject::invokeMethod(this, &Form1::WatchDesktopSettings, Qt::QueuedConnection);
}

void Form1::WatchDesktopSettings() {
  motion_->Watch();
  darkStyle_->Watch();
  textSize_->Watch();
}

void Form1::FollowTextSize() {
  // The application's font: the desktop's, or the one the player chose for it; the panel takes
  // the larger of its size and the desktop's text size.
  QFont panelFont = QApplication::font();
  const double points = panelFont.pointSizeF() > 0 ? panelFont.pointSizeF()
                                                   : panelFont.pixelSize() * 72.0 / logicalDpiY();
  double scale = std::max({1.0, points / DefaultFontPoints, textSize_->Scale(devicePixelRatioF())});
  const int pixels = static_cast<int>(RoundHalfEven(PanelFontPixels * scale));
  // The panel grows at least as much as its font did in whole pixels: a font rounded up (13.75
  // to 14 pixels at GNOME's 1.25) must still fit the labels.
  scale = std::max(scale, static_cast<double>(pixels) / PanelFontPixels);
  panelFont.setPixelSize(pixels);
  const bool laidOut = Pict != nullptr;
  if (laidOut && scale == PanelScale && font() == panelFont) {
    return;
  }
  PanelScale = scale;
  setFont(panelFont);
  if (laidOut) {
    // Sizes only: where the window system lets the program place it, the window keeps its
    // corner.
    PlaceControls();
    FitWindow();
  }
}

void Form1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ApplicationFontChange) {
    FollowTextSize();
  } else if (event->type() == QEvent::ActivationChange && isActiveWindow() && helpFocusPending_) {
    helpFocusPending_ = false;
    if (helpBeside_ != nullptr && helpBeside_->isVisible()) {
      helpBeside_->findChild<QTextBrowser*>()->setFocus(Qt::OtherFocusReason);
    }
  }
}

void Form1::closeEvent(QCloseEvent* event) {
  // Every way of closing ends here, and the game is saved once. The player's own closes, End
  // and the window system's close request (the title bar's button, Alt+F4), wait for the
  // player when the save failed; any other close (a signal, the session's end) goes ahead.
  if (!Form1_Unload(playerCloses_ || event->spontaneous())) {
    event->ignore();
    return;
  }
  if (question_) {
    question_->close();
  }
  event->accept();
}

}  // namespace brenvik
