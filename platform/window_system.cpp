// Where the window system decides, and the guard that keeps the window at its fitted size.
#include "platform/window_system.h"

#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "platform/running_desktop.h"

namespace brenvik {

bool WindowSystemPlacesWindows() {
  // Qt's Wayland platforms are all named "wayland" or "wayland-" something.
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

namespace {

constexpr Qt::WindowStates Unfillable = Qt::WindowMaximized | Qt::WindowFullScreen;

// Watches the native window, which exists from the first show, for the states the window
// system reports. QWindow::windowStateChanged is no guide: it also comes when Qt's own title
// bar merely asks for a state, before the compositor has answered, and a compositor may refuse
// the request or never answer it. What the compositor grants reaches the native window
// as a QEvent::WindowStateChange, which Qt sends for the window system's report only; its old
// state is the previous report, not Qt's request.
//
// A state reported before the window is first exposed after a show came with the compositor's
// first configure: its own rule (a kiosk shell shows every window full screen), which stays;
// showing the window anew would only bring it back, again and again.
//
// A state granted later is asked to end, and where that may not be enough the window is shown
// anew, with a fresh surface that starts out normal:
// - Full screen allows a frame smaller than the screen, so asking to leave it is enough, and a
//   compositor that remembers where the window was (KWin does) puts it back there.
// - A maximised window must have the size the compositor gave it, and weston ends a program
//   whose next frame keeps the fixed size ("does not match the configured maximized state");
//   nor does it answer a request to leave a state the window has not yet drawn. So the window
//   is shown anew, and the compositor places it.
// - GNOME's mutter grants the maximise button's request too (mutter 43 sent the screen's size
//   with the maximised state), but answers the request to leave it within milliseconds and
//   puts the window back where the player had it. There the window draws nothing until that
//   answer, so that no frame of it shows in the maximised state, and nothing changes at all.
//
// Qt 6.11 resizes the window to the size that came with the maximised state, and draws it so,
// before it reports the state: there a window that was drawn at its own size since it was shown
// draws nothing while its native window is larger than it can be, so that the compositor never
// shows it maximised. Qt 6.4 and 6.8 report the state first, and are left as they were.
constexpr bool DrawsBeforeReportingTheState = QT_VERSION >= QT_VERSION_CHECK(6, 11, 0);

// Under Wayland, Qt 6.11 keeps the window's surface while it is hidden, and the compositor
// takes the keyboard from it as it goes and gives it back as it comes again, within moments. Qt
// learns of each only a round trip later and then tells the application, comparing with the
// focus window the application has already been told of: when the window comes back before the
// loss has been delivered, the return is taken for no change, the loss is delivered after it,
// and the window is left without the keyboard focus although the compositor sends it the keys
// (the access keys do nothing, the arrow keys reach whichever widget had the focus). So a window
// that had the focus is shown again only once Qt has delivered its loss. Qt 6.4 and 6.8 make a
// new surface and are left as they were, and so is every other platform.
constexpr bool LosesFocusAfterShowingAnew = QT_VERSION >= QT_VERSION_CHECK(6, 11, 0);

// How long a hidden window waits for that loss before it shows again all the same, for a
// compositor that never takes the keyboard from a hidden window.
constexpr int FocusLossWaitMs = 1000;

class NormalStateGuard final : public QObject {
 public:
  explicit NormalStateGuard(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    if constexpr (LosesFocusAfterShowingAnew) {
      connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        if (awaitingFocusLoss_ && focus != native_) {
          ShowAgain();
        }
      });
      focusLossWait_.setSingleShot(true);
      focusLossWait_.setInterval(FocusLossWaitMs);
      connect(&focusLossWait_, &QTimer::timeout, this, &NormalStateGuard::ShowAgain);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A configure of the compositor's may carry a size the window no longer has: mutter 16 sends
    // one with the activated state as the window first takes the keyboard, with the size it last
    // knew of, and when the window has just grown (the desktop's text size changed as it first
    // showed) that size is the old, smaller one. Qt 6.8 takes it past the window's fixed size, and
    // the panel and the board are cut off for good. A native window smaller than the window can be,
    // in the normal state, is given the window's own size again, once for each size the window is
    // fitted to while it is shown, so that a compositor that insists on a smaller one is left with
    // it.
    if (watched == native_ && event->type() == QEvent::Resize && UndergrowsItself() &&
        !(native_->windowStates() & (Unfillable | Qt::WindowMinimized)) &&
        correctedFor_ != window_.minimumSize()) {
      correctedFor_ = window_.minimumSize();
      // Once Qt has done with the report, which it is still handling.
      QTimer::singleShot(0, this, [this] {
        if (native_ && UndergrowsItself() && !(native_->windowStates() & Unfillable)) {
          window_.resize(window_.minimumSize());
        }
      });
    }
    if (watched == &window_ && event->type() == QEvent::Show) {
      drawnAtOwnSize_ = false;
      correctedFor_ = QSize();
      QWindow* native = window_.windowHandle();
      if (native && native_ != native) {
        native_ = native;
        native->installEventFilter(this);
      }
    } else if (watched == native_ && event->type() == QEvent::Expose && native_->isExposed() &&
               !OutgrowsItself()) {
      drawnAtOwnSize_ = true;
    } else if (DrawsBeforeReportingTheState && watched == native_ &&
               event->type() == QEvent::Resize) {
      // Before the widget has the new size, and so before it draws at it.
      const bool outgrows = OutgrowsItself();
      if (outgrows && drawnAtOwnSize_ && !outgrown_) {
        outgrown_ = true;
        window_.setUpdatesEnabled(false);
      } else if (!outgrows && outgrown_) {
        outgrown_ = false;
        if (!showingAnew_ && !holding_) {
          window_.setUpdatesEnabled(true);
        }
      }
    } else if (watched == native_ && event->type() == QEvent::WindowStateChange) {
      const auto* change = static_cast<QWindowStateChangeEvent*>(event);
      const Qt::WindowStates granted = native_->windowStates() & ~change->oldState() & Unfillable;
      if (holding_) {
        EndHolding();
      } else if (granted && native_->isExposed()) {
        TurnBack(granted);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void TurnBack(Qt::WindowStates granted) {
    native_->setWindowStates(native_->windowStates() & ~Unfillable);
    if (!(granted & Qt::WindowMaximized)) {
      return;
    }
    if (AnswersLeavingMaximised()) {
      holding_ = true;
      window_.setUpdatesEnabled(false);
    } else {
      ShowAnewSoon();
    }
  }

  // The compositor's answer to the request to leave, or another report: the window draws again,
  // and is shown anew after all if it is still maximised.
  void EndHolding() {
    holding_ = false;
    window_.setUpdatesEnabled(!outgrown_);
    if (native_->windowStates() & Qt::WindowMaximized) {
      native_->setWindowStates(native_->windowStates() & ~Unfillable);
      ShowAnewSoon();
    }
  }

  // The native window is larger than the window can be: the compositor's size for a state.
  // QWindow's geometry is its platform window's, which has it before the widget does.
  bool OutgrowsItself() const {
    const QSize size = native_->geometry().size();
    const QSize most = window_.maximumSize();
    return size.width() > most.width() || size.height() > most.height();
  }

  // The native window is smaller than the window can be: a size the window had before it was
  // last fitted.
  bool UndergrowsItself() const {
    const QSize size = native_->geometry().size();
    const QSize least = window_.minimumSize();
    return size.width() < least.width() || size.height() < least.height();
  }

  // GNOME's session names itself so (also with a desktop of its own before it, as in
  // "Budgie:GNOME"), as Qt reads it to choose the desktop's theme.
  static bool AnswersLeavingMaximised() { return RunningDesktopNamed(QStringLiteral("GNOME")); }

  // Once the current event is done, so that nothing of Qt's own handling of the report is
  // still on the stack.
  void ShowAnewSoon() {
    if (showingAnew_) {
      return;
    }
    showingAnew_ = true;
    // Nothing is drawn until then: a frame drawn at the size that came with the maximised state
    // would show the window maximised, as a busy machine let Qt 6.8 do before the timer ran.
    window_.setUpdatesEnabled(false);
    QTimer::singleShot(0, this, [this] {
      showingAnew_ = false;
      outgrown_ = false;
      window_.setUpdatesEnabled(true);
      window_.hide();
      // Qt 6.8 keeps the maximised size the compositor sent, past the window's fixed size, and
      // would show the window anew at it; Qt 6.4 comes back at the window's own size.
      window_.resize(
          window_.size().boundedTo(window_.maximumSize()).expandedTo(window_.minimumSize()));
      if (LosesFocusAfterShowingAnew && WindowSystemPlacesWindows() && native_ &&
          QGuiApplication::focusWindow() == native_) {
        awaitingFocusLoss_ = true;
        focusLossWait_.start();
        return;
      }
      window_.show();
    });
  }

  void ShowAgain() {
    awaitingFocusLoss_ = false;
    focusLossWait_.stop();
    window_.show();
  }

  QWidget& window_;
  QPointer<QWindow> native_;
  bool showingAnew_ = false;
  bool holding_ = false;
  // Hidden to be shown anew, until Qt has delivered the loss of the keyboard focus.
  bool awaitingFocusLoss_ = false;
  QTimer focusLossWait_;
  // Exposed at a size it can have since it was last shown.
  bool drawnAtOwnSize_ = false;
  // Drawing nothing since the native window grew past the window's size.
  bool outgrown_ = false;
  // The fitted size the native window was last given back after it came smaller.
  QSize correctedFor_;
};

}  // namespace

void KeepWindowNormal(QWidget& window) {
  new NormalStateGuard(window);
}

void RepaintOwnTitleBar(QWidget& window) {
  QWindow* native = window.windowHandle();
  if (!WindowSystemPlacesWindows() || native == nullptr || !native->isVisible()) {
    return;
  }
  // Qt makes its title bar anew, with the palette of the moment, when a window that went
  // without one takes one again; the window's own flags are as they were after.
  const Qt::WindowFlags flags = native->flags();
  native->setFlags(flags | Qt::FramelessWindowHint);
  native->setFlags(flags);
}

}  // namespace brenvik
