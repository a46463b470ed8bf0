// The two classes of Qt 6.4's Wayland client library that a buffer integration plugin derives
// from, declared as the library lays them out. Qt ships no headers for them on Debian 12, so
// they are written out here and the plugin is built only against the Qt 6.4 series; the order
// of the virtual functions was read from the vtables of libQt6WaylandClient 6.4.2 and of its
// EGL integration, and both classes hold nothing but their vtable pointer (and QObject).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QPlatformOpenGLContext;
class QSurfaceFormat;
class QWindow;

namespace QtWaylandClient {

class QWaylandDisplay;
class QWaylandWindow;

// How the windows' buffers reach the compositor. Every virtual function is overridden by the
// plugin, so none of the library's own bodies is called from here.
class QWaylandClientBufferIntegration {
 public:
  QWaylandClientBufferIntegration();
  virtual ~QWaylandClientBufferIntegration();

  virtual void initialize(QWaylandDisplay* display) = 0;
  virtual bool isValid() const = 0;
  virtual bool supportsThreadedOpenGL() const = 0;
  virtual bool supportsWindowDecoration() const = 0;
  virtual QWaylandWindow* createEglWindow(QWindow* window) = 0;
  virtual QPlatformOpenGLContext* createPlatformOpenGLContext(
      const QSurfaceFormat& format, QPlatformOpenGLContext* share) const = 0;

  enum NativeResource { EglDisplay, EglConfig, EglContext };
  virtual void* nativeResource(NativeResource resource) = 0;
  virtual void* nativeResourceForContext(NativeResource resource,
                                         QPlatformOpenGLContext* context) = 0;
};

// The plugin's interface: its meta-object is the library's, so that Qt's factory finds the
// plugin by casting to it. The members Q_OBJECT would declare are declared by hand, for moc
// must not make a second meta-object of this class.
class QWaylandClientBufferIntegrationPlugin : public QObject {
 public:
  static const QMetaObject staticMetaObject;
  const QMetaObject* metaObject() const override;
  void* qt_metacast(const char* name) override;
  int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

  explicit QWaylandClientBufferIntegrationPlugin(QObject* parent = nullptr);
  ~QWaylandClientBufferIntegrationPlugin() override;

  virtual QWaylandClientBufferIntegration* create(const QString& key,
                                                  const QStringList& parameters) = 0;
};

}  // namespace QtWaylandClient
