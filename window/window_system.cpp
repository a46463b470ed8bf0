// Where the window system decides, and the guard that keeps the window at its fitted size.
#include "window/window_system.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace brenvik {

bool WindowSystemPlacesWindows() {
  // Qt's Wayland platforms are all named "wayland" or "wayland-" something.
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void PaintWithSharedMemoryOnly() {
  constexpr const char* Variable = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
  // The integration is bound to the Qt it was built against (wayland/CMakeLists.txt).
  if (qEnvironmentVariableIsSet(Variable) || qstrcmp(qVersion(), QT_VERSION_STR) != 0) {
    return;
  }
  // Where wayland/CMakeLists.txt puts it, in the build tree and once installed; a name Qt
  // cannot find would cost the window its title bar and print two warnings.
  const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
  const QString plugins = QFileInfo(program).absolutePath() + QStringLiteral("/../lib/brenvik");
  if (!QFileInfo::exists(plugins + QStringLiteral("/wayland-graphics-integration-client/"
                                                  "libbrenvik_shared_memory_buffers.so"))) {
    return;
  }
  QCoreApplication::addLibraryPath(plugins);
  qputenv(Variable, "brenvik-shared-memory");
}

namespace {

constexpr Qt::WindowStates Unfillable = Qt::WindowMaximized | Qt::WindowFullScreen;

// Watches the native window, which exists from the first show. Its state signal comes when
// Qt's own title bar asks for a state, and again when the window system grants it.
//
// Turning the state back is not enough under Wayland: Qt sends the request to the compositor
// before anyone hears of it, and once it has accepted the compositor's maximised size it only
// asks to leave the state, which a compositor such as weston does not answer; weston then ends
// the program at its next frame of the fixed size ("does not match the configured maximized
// state"). So the window is also shown anew, with a fresh surface that starts out normal.
class NormalStateGuard final : public QObject {
 public:
  explicit NormalStateGuard(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) {
      shown_.start();
      QWindow* native = window_.windowHandle();
      if (native && !watching_) {
        watching_ = true;
        connect(native, &QWindow::windowStateChanged, this, [this, native] {
          const Qt::WindowStates states = native->windowStates();
          if ((states & Unfillable) && shown_.elapsed() >= ImposedStateWithinMs) {
            native->setWindowStates(states & ~Unfillable);
            ShowAnewSoon();
          }
        });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // Once the current event is done, so that the request has left and nothing of Qt's own
  // handling is still on the stack.
  void ShowAnewSoon() {
    if (showingAnew_) {
      return;
    }
    showingAnew_ = true;
    QTimer::singleShot(0, this, [this] {
      showingAnew_ = false;
      window_.hide();
      window_.show();
    });
  }

  QWidget& window_;
  QElapsedTimer shown_;
  bool watching_ = false;
  bool showingAnew_ = false;
};

}  // namespace

void KeepWindowNormal(QWidget& window) {
  new NormalStateGuard(window);
}

}  // namespace brenvik
