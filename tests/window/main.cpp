// The window tests (and the help window's, and the endings') run offscreen unless told
// otherwise. When CTest lists them at build time, without the suite's environment, no
// application is made, so that the listing reads no font and makes no folder. A shown
// window reads the desktop's reduced-motion setting from the session bus: the process's is a
// private one, so that no desktop's setting reaches a test's window unless the test brings a
// stand-in portal of its own.
#include <QApplication>
#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include "tests/platform/private_bus.h"

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says so every time a fixed-size window is refitted, and whenever a
// window is raised; nothing else is dropped.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support propagateSizeHints")) ||
      message.contains(QLatin1String("does not support raise"))) {
    return;
  }
  defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) {
    return RUN_ALL_TESTS();
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  }
  defaultHandler = qInstallMessageHandler(QuietHandler);
  QApplication app(argc, argv);
  // Owned and deleted by GoogleTest.
  ::testing::AddGlobalTestEnvironment(new brenvik::testing::SessionBusEnvironment);
  return RUN_ALL_TESTS();
}
