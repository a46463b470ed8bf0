// Reads the reduced-motion setting as the game does, in a process of its own whose session bus
// is the one DBUS_SESSION_BUS_ADDRESS names, so that its first use of the bus is this read.
// Prints "reduced" or "full" once every read is answered; fails when none comes in time.
#include <QCoreApplication>
#include <QTest>

#include <cstdio>

#include "platform/reduced_motion.h"

int main(int argc, char** argv) {
  const QCoreApplication app(argc, argv);
  brenvik::ReducedMotion motion;
  motion.Watch();
  if (!QTest::qWaitFor([&motion] { return motion.Settled(); }, 20000)) {
    std::fprintf(stderr, "motion_probe: no answer\n");
    return 1;
  }
  std::printf("%s\n", motion.Reduced() ? "reduced" : "full");
  return 0;
}
