// Choosing the shared-memory integration where it was built for the running Qt; a shim for
// Qt 6.4 only, deleted with the plugin.
#include "platform/wayland/buffer_integration.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace brenvik {

void PaintWithSharedMemoryOnly() {
  constexpr const char* Variable = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
  // The integration is bound to the Qt it was built against (platform/wayland/CMakeLists.txt).
  if (qEnvironmentVariableIsSet(Variable) || qstrcmp(qVersion(), QT_VERSION_STR) != 0) {
    return;
  }
  // Where platform/wayland/CMakeLists.txt puts it, in the build tree and once installed; a name Qt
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

}  // namespace brenvik
