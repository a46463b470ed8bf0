// Where the window system decides, and the guard that keeps the window at its fitted size.
#include "window/window_system.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace brenvik {

bool WindowSystemPlacesWindows() {
  // Qt's Wayland platforms are all named "wayland" or "wayland-" something.
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

namespace {

constexpr Qt::WindowStates Unfillable = Qt::WindowMaximized | Qt::WindowFullScreen;

// Watches the native window, which exists from the first show. Its state signal comes when
// Qt's own title bar asks for a state and again when the window system grants it; each time
// the state goes back to normal at once, and a granted one is handed back to the window system.
class NormalStateGuard final : public QObject {
 public:
  explicit NormalStateGuard(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show && !watching_) {
      if (QWindow* native = window_.windowHandle()) {
        watching_ = true;
        connect(native, &QWindow::windowStateChanged, this, [native] {
          const Qt::WindowStates states = native->windowStates();
          if (states & Unfillable) {
            native->setWindowStates(states & ~Unfillable);
            // Qt's own title bar keeps showing the asked-for state until it is drawn again;
            // setting the title redraws it.
            native->setTitle(native->title());
          }
        });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
  bool watching_ = false;
};

}  // namespace

void KeepWindowNormal(QWidget& window) {
  new NormalStateGuard(window);
}

}  // namespace brenvik
