// Centring the window on its screen, before and after the window manager frames it, and keeping
// a second window beside it.
#include "platform/window_placement.h"

#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

#include "platform/frame_extents.h"
#include "platform/window_system.h"

namespace brenvik {

namespace {

// The frame centred on the work area; a frame larger than the work area keeps its top-left
// corner, and so its title bar, on it.
QRect CentredOn(QRect outer, const QRect& room) {
  outer.moveCenter(room.center());
  outer.moveTopLeft(QPoint(std::max(outer.left(), room.left()), std::max(outer.top(), room.top())));
  return outer;
}

// Centring, in this order: the interior before the window exists (when it is made); the whole
// window at the first show where the window manager tells its frame in advance; else the whole
// window once more as soon as it has been framed. A child of the window, gone with it.
class Centring final : public QObject {
 public:
  explicit Centring(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

  void CentreOnScreen() {
    window_.move(
        CentredOn(window_.frameGeometry(), window_.screen()->availableGeometry()).topLeft());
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
    const QRect outer =
        CentredOn(window_.geometry().marginsAdded(*frame), window_.screen()->availableGeometry());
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

// The frame the window manager puts around window, or will: known once it has been framed, else
// asked for, else taken to be the one around like, which the same window manager framed.
QMargins FrameOf(QWidget& window, const QWidget& like) {
  const QRect outer = window.frameGeometry();
  if (outer.size() != window.size()) {
    return {window.geometry().left() - outer.left(), window.geometry().top() - outer.top(),
            outer.right() - window.geometry().right(), outer.bottom() - window.geometry().bottom()};
  }
  if (!window.isVisible()) {
    if (const std::optional<QMargins> asked = FrameBeforeMapping(window)) {
      return *asked;
    }
  }
  const QRect likeOuter = like.frameGeometry();
  return {like.geometry().left() - likeOuter.left(), like.geometry().top() - likeOuter.top(),
          likeOuter.right() - like.geometry().right(),
          likeOuter.bottom() - like.geometry().bottom()};
}

// Puts window's frame at outer, whether or not the toolkit knows the frame yet.
void MoveFrameTo(QWidget& window, const QRect& outer, const QMargins& frame) {
  window.resize(outer.size().shrunkBy(frame));
  const QPoint interior = outer.topLeft() + QPoint(frame.left(), frame.top());
  window.move(interior - (window.geometry().topLeft() - window.pos()));
}

// The space left between the two windows' frames.
constexpr int BesideGap = 8;

// Watches both windows; a child of the window, gone with it.
class Beside final : public QObject {
 public:
  Beside(QWidget& window, QWidget& anchor, int minimumWidth)
      : QObject(&window), window_(window), anchor_(&anchor), minimumWidth_(minimumWidth) {
    window.installEventFilter(this);
    anchor.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (anchor_ == nullptr || placing_) {
      return false;
    }
    if (watched == &window_ && event->type() == QEvent::Show) {
      Place(true);
    } else if ((watched == anchor_ || watched == &window_) &&
               (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
               window_.isVisible() &&
               window_.frameGeometry().intersects(anchor_->frameGeometry())) {
      // The anchor grew or was moved onto the window, or the window's frame came out larger
      // than thought: the window makes way, the anchor stays.
      Place(false);
    }
    return false;
  }

 private:
  void Place(bool mayShiftAnchor) {
    placing_ = true;
    const QMargins frame = FrameOf(window_, *anchor_);
    const QRect room = anchor_->screen()->availableGeometry();
    const QSize preferred =
        window_.isVisible() ? window_.frameGeometry().size() : window_.size().grownBy(frame);
    const BesidePlace place =
        PlaceBeside(anchor_->frameGeometry(), preferred.expandedTo(preferred_),
                    minimumWidth_ + frame.left() + frame.right(), room, BesideGap);
    preferred_ = preferred_.expandedTo(preferred);
    if (mayShiftAnchor && place.AnchorShift != 0) {
      anchor_->move(anchor_->pos() + QPoint(place.AnchorShift, 0));
    }
    MoveFrameTo(window_, place.Window, frame);
    placing_ = false;
  }

  QWidget& window_;
  QPointer<QWidget> anchor_;
  int minimumWidth_;
  // The largest size the window has asked for, which a narrowing for want of room keeps.
  QSize preferred_;
  bool placing_ = false;
};

}  // namespace

void CentreOnScreen(QWidget& window) {
  if (WindowSystemPlacesWindows()) {
    return;
  }
  (new Centring(window))->CentreOnScreen();
}

BesidePlace PlaceBeside(const QRect& anchor, const QSize& preferred, int minimumWidth,
                        const QRect& room, int gap) {
  // Free pixels beside the anchor, the gap left out.
  const int rightRoom = room.right() - anchor.right() - gap;
  const int leftRoom = anchor.left() - room.left() - gap;
  const bool right = rightRoom >= leftRoom;
  const int sideRoom = right ? rightRoom : leftRoom;
  // As far as the anchor can move away before it leaves the room on the other side.
  const int otherSide = right ? anchor.left() - room.left() : room.right() - anchor.right();

  const int width =
      std::min(std::clamp(sideRoom, std::min(minimumWidth, preferred.width()), preferred.width()),
               room.width());
  const int shift = std::clamp(width - sideRoom, 0, std::max(0, otherSide));
  BesidePlace place;
  place.AnchorShift = right ? -shift : shift;
  const QRect moved = anchor.translated(place.AnchorShift, 0);
  const int height = std::min(preferred.height(), room.height());
  const int x = right ? moved.right() + 1 + gap : moved.left() - gap - width;
  place.Window =
      QRect(std::clamp(x, room.left(), room.right() + 1 - width),
            std::clamp(anchor.top(), room.top(), room.bottom() + 1 - height), width, height);
  return place;
}

void KeepBeside(QWidget& window, QWidget& anchor, int minimumWidth) {
  if (WindowSystemPlacesWindows()) {
    return;
  }
  new Beside(window, anchor, minimumWidth);
}

}  // namespace brenvik
