// Signals reach the event loop through a pipe; the toolkit's own exit() is met by an exit hook.
#include "app/shutdown_watch.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "savegame/save_keeper.h"
#include "savegame/save_words.h"

namespace brenvik {

namespace {

constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Made once and kept open for the rest of the process, so that a signal arriving while the
// program winds down, or after the watch is gone, writes into a pipe that still exists, never
// into a file descriptor that was closed and reused.
int signalPipe[2] = {-1, -1};

// Set by the handler, never cleared: no close the signal asks for is refused.
volatile std::sig_atomic_t endingSignal = 0;

// Whether the program holds the three signals back in every thread (see HoldEndingSignals).
bool signalsHeld = false;

void MaskEndingSignals(int how) {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    sigaddset(&set, signal);
  }
  pthread_sigmask(how, &set, nullptr);
}

// A signal handler may only do what is safe at any instant: one write(2), errno kept.
extern "C" void OnEndingSignal(int /*signal*/) {
  const int saved = errno;
  endingSignal = 1;
  const char byte = 1;
  // When the pipe is full a close is already asked for; the byte that does not fit is not missed.
  [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
  errno = saved;
}

bool SignalPipeOpen() {
  static const bool open = [] {
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
      const QString reason = QString::fromLocal8Bit(SystemReason(errno));
      const QByteArray line =
          (QCoreApplication::translate("brenvik::Endings",
                                       "brenvik: the game will not be saved when a signal ends "
                                       "it: %1")
               .arg(reason) +
           u'\n')
              .toLocal8Bit();
      std::fputs(line.constData(), stderr);
      return false;
    }
    return true;
  }();
  return open;
}

void DrainSignalPipe() {
  char bytes[64];
  while (signalPipe[0] >= 0 && read(signalPipe[0], bytes, sizeof bytes) > 0) {
  }
}

// What the three signals and SIGPIPE did before the first watch, given back when the last one
// goes: the program's teardown after the watch can hang, and must stay as easy to end as any
// program, or stay deaf to what it was started deaf to.
struct SavedDispositions {
  struct sigaction Ending[std::size(EndingSignals)];
  struct sigaction Pipe;
};
SavedDispositions savedDispositions;
int watchesAlive = 0;

void TakeOverSignals(bool withPipe) {
  for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
    sigaction(EndingSignals[i], nullptr, &savedDispositions.Ending[i]);
  }
  sigaction(SIGPIPE, nullptr, &savedDispositions.Pipe);

  // The X11 connection is written with plain writev(2) and sendmsg(2) without MSG_NOSIGNAL: when
  // the server goes away between libxcb's poll and its write, SIGPIPE's default action would end
  // the program on the spot, unsaved, before the broken connection is ever noticed. Ignored, the
  // write fails with EPIPE and the toolkit ends the program through exit(), which saves.
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);

  if (!withPipe) {
    return;
  }
  struct sigaction action = {};
  action.sa_handler = OnEndingSignal;
  // Interrupted calls resume, and the handler never runs inside itself for another of the three.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (const int signal : EndingSignals) {
    sigaddset(&action.sa_mask, signal);
  }
  for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
    // Ignored when the program started (as nohup does for SIGHUP), it stays ignored.
    if (savedDispositions.Ending[i].sa_handler != SIG_IGN) {
      sigaction(EndingSignals[i], &action, nullptr);
    }
  }
}

void GiveBackSignals() {
  for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
    sigaction(EndingSignals[i], &savedDispositions.Ending[i], nullptr);
  }
  sigaction(SIGPIPE, &savedDispositions.Pipe, nullptr);
}

// The keeper of the game the exit hook saves, and the thread that runs the window.
std::atomic<SaveKeeper*> exitKeeper{nullptr};
pthread_t windowThread;

// Runs inside exit(). Qt's X11 platform calls exit(1) from its event processing on the window's
// thread once the display connection is broken, between two handlers, so the game record is
// whole. The stack below, the window with it, is not unwound by exit(); only static objects are
// destroyed, and those made after this hook was registered are already gone, so the save goes
// through the keeper alone, which touches no Qt object and no window system, only the record
// and plain C++ and POSIX calls.
// An exit() called from any other thread could find the record half changed; it saves nothing.
extern "C" void SaveGameAtExit() {
  SaveKeeper* keeper = exitKeeper.exchange(nullptr);
  if (keeper != nullptr && pthread_equal(pthread_self(), windowThread) != 0) {
    keeper->SaveAtEnd();
    // Unsaved, the program must not end with the status 0 an exit(0) would give.
    if (!keeper->SavedAtEnd()) {
      std::fflush(nullptr);
      _exit(1);
    }
  }
}

}  // namespace

ShutdownWatch::ShutdownWatch(QWidget& window, SaveKeeper& keeper)
    : window_(window), keeper_(keeper) {
  const bool pipeOpen = SignalPipeOpen();
  if (watchesAlive++ == 0) {
    // A byte still in the pipe came from a signal meant for an earlier watch's window.
    DrainSignalPipe();
    TakeOverSignals(pipeOpen);
  }
  if (pipeOpen) {
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ShutdownWatch::SignalArrived);
  }
  // Held back in every thread since before the toolkit made its threads, the signals are never
  // delivered: they wait, pending, until the window's thread reads them here. Until then
  // EndingSignalArrived sees them, whatever the window's thread handles first.
  if (signalsHeld) {
    sigset_t taken;
    sigemptyset(&taken);
    for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
      if (savedDispositions.Ending[i].sa_handler != SIG_IGN) {
        sigaddset(&taken, EndingSignals[i]);
      }
    }
    signalFd_ = signalfd(-1, &taken, SFD_NONBLOCK | SFD_CLOEXEC);
    if (signalFd_ >= 0) {
      heldNotifier_ = new QSocketNotifier(signalFd_, QSocketNotifier::Read, this);
      connect(heldNotifier_, &QSocketNotifier::activated, this, [this] {
        signalfd_siginfo info{};
        while (read(signalFd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
          endingSignal = 1;
        }
        window_.close();
      });
    }
  }

  // Qt 6 only emits this; it neither closes the windows nor cancels the logout by itself, and
  // neither does the game: it saves and lets the session manager go on.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &ShutdownWatch::CommitData,
          Qt::DirectConnection);

  static const bool hooked = std::atexit(SaveGameAtExit) == 0;
  if (hooked) {
    windowThread = pthread_self();
    exitKeeper.store(&keeper);
  }
}

ShutdownWatch::~ShutdownWatch() {
  // A signal held back and not read yet was meant for this watch's window, as one the handler
  // took is below; the signalfd goes before the signals are let through again.
  if (signalFd_ >= 0) {
    delete heldNotifier_;
    signalfd_siginfo info{};
    while (read(signalFd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
    }
    close(signalFd_);
  }
  if (--watchesAlive == 0) {
    GiveBackSignals();
    // The teardown after the last watch can be ended by a signal like any program's.
    if (signalsHeld) {
      signalsHeld = false;
      MaskEndingSignals(SIG_UNBLOCK);
    }
  }
  // A signal this watch never answered is not left for another one to find. One whose handler
  // is still running on another thread writes into the pipe, which stays open.
  DrainSignalPipe();
  SaveKeeper* watched = &keeper_;
  exitKeeper.compare_exchange_strong(watched, nullptr);
}

void ShutdownWatch::HoldEndingSignals(bool hold) {
  // A program the game starts (a session bus libdbus launches, say) gets the signals as ever.
  static const bool childrenLetThrough =
      pthread_atfork(nullptr, nullptr, [] { MaskEndingSignals(SIG_UNBLOCK); }) == 0;
  (void)childrenLetThrough;
  signalsHeld = hold;
  MaskEndingSignals(hold ? SIG_BLOCK : SIG_UNBLOCK);
}

bool ShutdownWatch::EndingSignalArrived() {
  if (endingSignal != 0) {
    return true;
  }
  // Sent already, and held back (see HoldEndingSignals).
  sigset_t pending;
  sigemptyset(&pending);
  if (sigpending(&pending) != 0) {
    return false;
  }
  for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
    if (savedDispositions.Ending[i].sa_handler != SIG_IGN &&
        sigismember(&pending, EndingSignals[i]) == 1) {
      return true;
    }
  }
  return false;
}

bool ShutdownWatch::GameEnding(const SaveKeeper& keeper) {
  return keeper.Ended() || EndingSignalArrived();
}

int ShutdownWatch::RunEventLoop() {
  const int status = QGuiApplication::exec();
  // Every handler has run to its end: the record is whole, and the window still stands.
  keeper_.SaveAtEnd();
  return keeper_.SavedAtEnd() ? status : 1;
}

void ShutdownWatch::SignalArrived() {
  // Every byte stands for the same request; one close answers them all.
  DrainSignalPipe();
  window_.close();
}

void ShutdownWatch::CommitData(QSessionManager& /*manager*/) {
  keeper_.CommitSessionData();
}

}  // namespace brenvik
