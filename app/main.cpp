// Brenvik: a puzzle of lights and switches in one window.
#include <QApplication>

#include "window/form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  brenvik::Form1 form;
  form.show();
  return QApplication::exec();
}
