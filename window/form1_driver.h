// Form1 from the outside, for the tests and the benchmarks: its record, its controls and its
// handlers, as the window itself reaches them. The game itself never uses it.
#pragma once

#include <QPointF>

#include <cstdint>

#include "platform/reduced_motion.h"
#include "window/dark_style.h"
#include "window/form1.h"

namespace brenvik {

class Form1Driver {
 public:
  explicit Form1Driver(Form1& form)
      : Window(form),
        State(form.State),
        Img(form.Img),
        TwipsX(form.TwipsX),
        TwipsY(form.TwipsY),
        Timer1(form.Timer1),
        Pict(form.Pict),
        FrMain(form.FrMain),
        LbType(form.LbType),
        CmType(form.CmType),
        LbLevel(form.LbLevel),
        CmCount(form.CmCount),
        CmLevel(form.CmLevel),
        LbWid(form.LbWid),
        CmWidth(form.CmWidth),
        LbHeight(form.LbHeight),
        CmHeight(form.CmHeight),
        LbCount(form.LbCount),
        CbStart(form.CbStart),
        CbReset(form.CbReset),
        CnEnd(form.CnEnd),
        Keeper(form.keeper_),
        Motion(*form.motion_),
        Dark(*form.darkStyle_) {}

  Form1& Window;
  PuzzleState& State;
  const SpriteStrip& Img;
  const std::int16_t& TwipsX;
  const std::int16_t& TwipsY;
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
  SaveKeeper& Keeper;
  // The desktop's reduced-motion setting, as the window reads it.
  const ReducedMotion& Motion;
  // The window's style as the desktop's colour scheme sets it.
  const DarkStyle& Dark;

  void CmType_Click() const { Window.CmType_Click(); }
  void CmCount_Click() const { Window.CmCount_Click(); }
  void CmLevel_Click() const { Window.CmLevel_Click(); }
  void CmWidth_Click() const { Window.CmWidth_Click(); }
  void CmHeight_Click() const { Window.CmHeight_Click(); }
  void CbStart_Click() const { Window.CbStart_Click(); }
  void CbReset_Click() const { Window.CbReset_Click(); }
  void CnEnd_Click() const { Window.CnEnd_Click(); }
  // A mouse press at position in board pixels, the frame left out, as the board view turns it
  // into a switch, without the focus change a real press brings.
  void Pict_MouseDown(QPointF position) const { Pict->PressAt(position); }
  void Timer1_Timer() const { Window.Timer1_Timer(); }
  void ShowCount() const { Window.ShowCount(); }
  // The desktop's reduced-motion setting as the window hears of it, without a portal.
  void MotionChanged(bool reduced) const { Window.Motion_Changed(reduced); }
  void FitWindow() const { Window.FitWindow(); }
  // The session manager's request, and the save of an exit without a close.
  void CommitSessionData() const { Keeper.CommitSessionData(); }
  void SaveAtExit() const { Keeper.SaveAtEnd(); }
};

}  // namespace brenvik
