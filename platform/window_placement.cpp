// Centring the window on its screen, before and after the window manager frames it.
#include "platform/window_placement.h"

#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <optional>

#include "platform/frame_extents.h"
#include "platform/window_system.h"

namespace brenvik {

namespace {

// Centring, in this order: the interior before the window exists (when it is made); the whole
// window at the first show where the window manager tells its frame in advance; else the whole
// window once more as soon as it has been framed. A child of the window, gone with it.
class Centring final : public QObject {
 public:
  explicit Centring(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

  void CentreOnScreen() {
    QRect outer = window_.frameGeometry();
    outer.moveCenter(window_.screen()->availableGeometry().center());
    window_.move(outer.topLeft());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_) {
      if (event->type() == QEvent::Show) {
        if (!centredInFrame_) {
          CentreBeforeMapping();
        }
        CentreOnceFramed();
      } else if (event->type() == QEvent::Move) {
        CentreOnceFramed();
      }
    }
    return false;
  }

 private:
  void CentreBeforeMapping() {
    // Asked at the first show, before the window is mapped: where the window manager tells the
    // frame it will add, the whole window is centred now and needs no move once it is on screen.
    const std::optional<QMargins> frame = FrameBeforeMapping(window_);
    if (!frame) {
      return;
    }
    centredInFrame_ = true;
    QRect outer = window_.geometry().marginsAdded(*frame);
    outer.moveCenter(window_.screen()->availableGeometry().center());
    const QPoint interior = outer.topLeft() + QPoint(frame->left(), frame->top());
    // move() places the frame's corner where the toolkit already knows the frame, else the
    // interior's; either way the interior lands where the frame's margins leave it.
    window_.move(interior - (window_.geometry().topLeft() - window_.pos()));
  }

  void CentreOnceFramed() {
    // Before the window manager has framed the window its frame is unknown and the first
    // centring used the interior alone; once the frame shows up, centre the whole window again.
    if (!centredInFrame_ && window_.isVisible() &&
        window_.frameGeometry().size() != window_.size()) {
      centredInFrame_ = true;
      CentreOnScreen();
    }
  }

  QWidget& window_;
  bool centredInFrame_ = false;
};

}  // namespace

void CentreOnScreen(QWidget& window) {
  if (WindowSystemPlacesWindows()) {
    return;
  }
  (new Centring(window))->CentreOnScreen();
}

}  // namespace brenvik
