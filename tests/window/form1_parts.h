// Form1 as a test reaches it from outside: its controls found by the names the game gives them,
// the record the test handed it, its save keeper through its game session, and its handlers run
// the way the controls run them.
#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QPointF>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QTimerEvent>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/puzzle_state.h"
#include "platform/reduced_motion.h"
#include "savegame/save_keeper.h"
#include "window/board_view.h"
#include "window/dark_style.h"
#include "window/form1.h"

namespace brenvik::testing {

// The one child of the window of that type and, when given, that name; a window without it
// is a fault of the window, not of the test.
template <typename Child>
Child* ChildOf(const QObject& window, const char* name = nullptr) {
  Child* child =
      name == nullptr ? window.findChild<Child*>() : window.findChild<Child*>(QLatin1String(name));
  if (child == nullptr) {
    std::fprintf(stderr, "the window has no %s %s\n", Child::staticMetaObject.className(),
                 name == nullptr ? "" : name);
    std::abort();
  }
  return child;
}

// Layout units (1/1440 inch) per pixel on a screen of that many pixels per inch.
inline std::int16_t TwipsPerPixel(double dotsPerInch) {
  return static_cast<std::int16_t>(std::lround(1440.0 / dotsPerInch));
}

class Form1Parts {
 public:
  // state is the record the test gave the window to play in.
  Form1Parts(Form1& form, PuzzleState& state)
      : Window(form),
        State(state),
        Timer1(ChildOf<QTimer>(form, "Timer1")),
        Pict(ChildOf<BoardView>(form, "Pict")),
        FrMain(ChildOf<QFrame>(form, "FrMain")),
        LbType(ChildOf<QLabel>(form, "LbType")),
        CmType(ChildOf<QComboBox>(form, "CmType")),
        LbLevel(ChildOf<QLabel>(form, "LbLevel")),
        CmCount(ChildOf<QComboBox>(form, "CmCount")),
        CmLevel(ChildOf<QComboBox>(form, "CmLevel")),
        LbWid(ChildOf<QLabel>(form, "LbWid")),
        CmWidth(ChildOf<QComboBox>(form, "CmWidth")),
        LbHeight(ChildOf<QLabel>(form, "LbHeight")),
        CmHeight(ChildOf<QComboBox>(form, "CmHeight")),
        LbCount(ChildOf<QLabel>(form, "LbCount")),
        CbStart(ChildOf<QPushButton>(form, "CbStart")),
        CbReset(ChildOf<QPushButton>(form, "CbReset")),
        CnEnd(ChildOf<QPushButton>(form, "CnEnd")),
        Img(Pict->Img()),
        TwipsX(TwipsPerPixel(form.screen()->logicalDotsPerInchX())),
        TwipsY(TwipsPerPixel(form.screen()->logicalDotsPerInchY())),
        Keeper(form.Session().Keeper()),
        Motion(*ChildOf<ReducedMotion>(form)),
        Dark(*ChildOf<DarkStyle>(form)) {}

  Form1& Window;
  PuzzleState& State;
  // The controls are made with the window and live as long as it does.
  QTimer* const Timer1;
  BoardView* const Pict;
  QFrame* const FrMain;
  QLabel* const LbType;
  QComboBox* const CmType;
  QLabel* const LbLevel;
  QComboBox* const CmCount;
  QComboBox* const CmLevel;
  QLabel* const LbWid;
  QComboBox* const CmWidth;
  QLabel* const LbHeight;
  QComboBox* const CmHeight;
  QLabel* const LbCount;
  QPushButton* const CbStart;
  QPushButton* const CbReset;
  QPushButton* const CnEnd;
  const SpriteStrip& Img;
  // Layout units per pixel on the window's screen.
  const std::int16_t TwipsX;
  const std::int16_t TwipsY;
  SaveKeeper& Keeper;
  // The desktop's reduced-motion setting, as the window reads it.
  ReducedMotion& Motion;
  // The window's style as the desktop's colour scheme sets it.
  const DarkStyle& Dark;

  // A mouse press at position in board pixels, the frame left out, as the board view turns it
  // into a switch, without the focus change a real press brings.
  void Pict_MouseDown(QPointF position) const { Pict->PressAt(position); }
  // A tick of the timer, whether it runs or not.
  void Timer1_Timer() const {
    QTimerEvent tick(Timer1->timerId());
    QCoreApplication::sendEvent(Timer1, &tick);
  }
  // The desktop's reduced-motion setting as the window hears of it, without a portal.
  void MotionChanged(bool reduced) const { emit Motion.ReducedChanged(reduced); }
  // The session manager's request, and the save of an exit without a close.
  void CommitSessionData() const { Keeper.CommitSessionData(); }
  void SaveAtExit() const { Keeper.SaveAtEnd(); }
};

// One of the controls above, for a table of cases that names the control it acts on.
template <typename Control>
using PartOf = Control* const Form1Parts::*;

}  // namespace brenvik::testing
