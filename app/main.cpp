// Brenvik: a puzzle of lights and switches in one window.
#include <QApplication>

#include "window/form1.h"
#include "window/shutdown_watch.h"
#include "window/window_system.h"

int main(int argc, char* argv[]) {
  brenvik::PaintWithSharedMemoryOnly();
  QApplication app(argc, argv);
  // Wayland desktops match the window to its menu entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.brenvik.Brenvik"));
  brenvik::Form1 form;
  // Made after the window and gone before it: a signal, a logout or a lost display save the game.
  const brenvik::ShutdownWatch watch(form);
  form.show();
  return QApplication::exec();
}
