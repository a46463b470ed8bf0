// Reads one of the desktop's settings as the game does, in a process of its own whose session
// bus is the one DBUS_SESSION_BUS_ADDRESS names, so that its first use of the bus is this read.
// Prints the verdict once every read is answered ("reduced" or "full" for the reduced-motion
// setting, "dark" or "light" for the colour scheme); fails when none comes in time.
//
//   settings_probe motion|scheme
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdio>
#include <functional>

#include "platform/color_scheme.h"
#include "platform/reduced_motion.h"

namespace {

// Waits for reader's answers and prints what it says.
template <typename Reader>
int Print(Reader& reader, const std::function<const char*(const Reader&)>& verdict) {
  reader.Watch();
  if (!QTest::qWaitFor([&reader] { return reader.Settled(); }, 20000)) {
    std::fprintf(stderr, "settings_probe: no answer\n");
    return 1;
  }
  std::printf("%s\n", verdict(reader));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  const QString setting = arguments.size() == 2 ? arguments[1] : QString();
  if (setting == QLatin1String("motion")) {
    brenvik::ReducedMotion motion;
    return Print<brenvik::ReducedMotion>(motion, [](const brenvik::ReducedMotion& reader) {
      return reader.Reduced() ? "reduced" : "full";
    });
  }
  if (setting == QLatin1String("scheme")) {
    brenvik::ColorScheme scheme;
    return Print<brenvik::ColorScheme>(scheme, [](const brenvik::ColorScheme& reader) {
      return reader.Dark() ? "dark" : "light";
    });
  }
  std::fprintf(stderr, "usage: settings_probe motion|scheme\n");
  return 2;
}
