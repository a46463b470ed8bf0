// A client buffer integration for Qt's Wayland platform that offers shared memory only.
//
// The game paints with the raster engine alone, and its windows' buffers are shared memory
// whatever integration is loaded. Yet Qt 6.4 draws its own title bar only where a client buffer
// integration is loaded and valid (QWaylandDisplay::supportsWindowDecoration asks it at the
// window's first show), and the only one it ships, "wayland-egl", initialises EGL to be valid:
// Mesa's driver and LLVM, some 50 MB resident and 35 ms of start-up, for nothing the game draws.
// This one is valid without EGL, allows the title bar, and makes no OpenGL window or context.
#include "platform/wayland/qt_wayland_client_6_4.h"

namespace brenvik {
namespace {

using QtWaylandClient::QWaylandClientBufferIntegration;

class SharedMemoryBuffers final : public QWaylandClientBufferIntegration {
 public:
  void initialize(QtWaylandClient::QWaylandDisplay* /*display*/) override {}
  bool isValid() const override { return true; }
  bool supportsThreadedOpenGL() const override { return false; }
  bool supportsWindowDecoration() const override { return true; }
  // Asked for OpenGL windows only; Qt then reports that it could not make the window.
  QtWaylandClient::QWaylandWindow* createEglWindow(QWindow* /*window*/) override { return nullptr; }
  // A context that cannot be made: QOpenGLContext::create() returns false.
  QPlatformOpenGLContext* createPlatformOpenGLContext(
      const QSurfaceFormat& /*format*/, QPlatformOpenGLContext* /*share*/) const override {
    return nullptr;
  }
  void* nativeResource(NativeResource /*resource*/) override { return nullptr; }
  void* nativeResourceForContext(NativeResource /*resource*/,
                                 QPlatformOpenGLContext* /*context*/) override {
    return nullptr;
  }
};

}  // namespace

class SharedMemoryBuffersPlugin final
    : public QtWaylandClient::QWaylandClientBufferIntegrationPlugin {
  Q_OBJECT
  // The interface name Qt 6.4's factory of client buffer integrations looks for.
  Q_PLUGIN_METADATA(
      IID "org.qt-project.Qt.WaylandClient.QWaylandClientBufferIntegrationFactoryInterface.5.3" FILE
          "shared_memory_buffers.json")

 public:
  QWaylandClientBufferIntegration* create(const QString& /*key*/,
                                          const QStringList& /*parameters*/) override {
    return new SharedMemoryBuffers;
  }
};

}  // namespace brenvik

#include "shared_memory_buffers.moc"
