// The endings the system chooses instead of the player, each turned into the game's one save.
#pragma once

#include <QObject>

class QSessionManager;
class QSocketNotifier;
class QWidget;

namespace brenvik {

class SaveKeeper;

// While it lives, the program ends like a close however the system ends it:
// - SIGTERM, SIGINT and SIGHUP close the window through its normal close path, without asking,
//   so the program then leaves its event loop (with status 1 when the save failed). A signal that
//   was ignored when the program started (as nohup does for SIGHUP) stays ignored. SIGPIPE is
//   ignored, so that a write into a display connection whose server has just gone fails instead of
//   killing the program.
// - A session manager asking for the data gets the game saved, and its logout goes ahead.
// - When the toolkit ends the process itself (Qt 6.4 and 6.8 call exit() once the display
//   connection is broken), the game is saved through its keeper, from its record, before the
//   process is gone.
// - When the toolkit ends the event loop instead (Qt 6.11 calls QGuiApplication::exit() with an
//   error once the display connection is broken), RunEventLoop saves the game as the loop
//   returns.
// When the last watch goes, the four signals get back what they had before the first one came,
// so that a program hanging in its teardown can still be ended by them.
// Make it on the thread that runs the window, after the window, and let it go before the
// window.
class ShutdownWatch final : public QObject {
  Q_OBJECT

 public:
  // window is the game's window, closed for a signal; keeper saves its game.
  ShutdownWatch(QWidget& window, SaveKeeper& keeper);
  ~ShutdownWatch() override;
  ShutdownWatch(const ShutdownWatch&) = delete;
  ShutdownWatch& operator=(const ShutdownWatch&) = delete;

  // With hold, SIGTERM, SIGINT and SIGHUP are blocked in the calling thread, and so in every
  // thread it makes from then on; a watch made later reads them on its own thread from a
  // signalfd instead of a handler. Called on the window's thread before the toolkit starts any
  // thread, this keeps a signal pending until the window's thread takes it: otherwise any of
  // the toolkit's threads may take it, and run the handler only after the window's thread has
  // answered what was waiting beside the signal. Without hold, the signals go through again;
  // the last watch to go lets them through too.
  static void HoldEndingSignals(bool hold);

  // True from the moment one of the three signals was sent to the game, before the event loop
  // has read it: the game is ending, whatever else is waiting to be handled first.
  static bool EndingSignalArrived();

  // True when the game is ending: its end is settled through keeper, or an ending signal was
  // sent and not read yet. Another start told so waits to be the game instead of calling this
  // window forward.
  static bool GameEnding(const SaveKeeper& keeper);

  // Runs the event loop to its end, however it ends, and saves the game through the keeper once
  // it has: after the player's close that is settled already and writes nothing. Returns the
  // program's status: the loop's own when the game ended saved, else 1.
  int RunEventLoop();

 private:
  void SignalArrived();
  void CommitData(QSessionManager& manager);

  QWidget& window_;
  SaveKeeper& keeper_;
  QSocketNotifier* notifier_ = nullptr;
  int signalFd_ = -1;
  QSocketNotifier* heldNotifier_ = nullptr;
};

}  // namespace brenvik
