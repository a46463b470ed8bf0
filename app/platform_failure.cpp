// Turning Qt's fatal message about the platform into the game's one line.
#include "app/platform_failure.h"

#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <cerrno>
#include <mutex>
#include <utility>
#include <vector>

namespace brenvik {

namespace {

// A message Qt logged while the platform was starting, with copies of what its context points
// to.
struct HeldMessage {
  QtMsgType Type;
  QByteArray File;
  int Line;
  QByteArray Function;
  QByteArray Category;
  QString Text;
};

// Qt may log from any thread; the mutex guards everything below it.
std::mutex Guard;
QtMessageHandler Previous = nullptr;
bool Starting = false;
bool Holding = false;
// The line with its line break.
std::string FailureLine;
std::vector<HeldMessage> Held;

const char* OrNull(const QByteArray& text) {
  return text.isNull() ? nullptr : text.constData();
}

// Only write(2): the standard streams' locks may be held by the thread that logged.
void WriteFailureLine() {
  const char* rest = FailureLine.data();
  std::size_t left = FailureLine.size();
  while (left > 0) {
    const ssize_t written = write(STDERR_FILENO, rest, left);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return;
    }
    rest += written;
    left -= static_cast<std::size_t>(written);
  }
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::unique_lock lock(Guard);
  if (Starting && type == QtFatalMsg) {
    WriteFailureLine();
    // _exit and not exit: Qt is halfway through building the application object and stops
    // here; destructors and exit handlers run on that half-built state could crash or hang,
    // and there is nothing to save yet.
    _exit(1);
  }
  if (Starting && Holding) {
    Held.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                    QByteArray(context.category), text});
    return;
  }
  const QtMessageHandler previous = Previous;
  lock.unlock();
  previous(type, context, text);
}

// A pre-routine: Qt calls it from the application object's constructor once the platform
// integration is created and initialised.
void PlatformStarted() {
  std::vector<HeldMessage> held;
  QtMessageHandler previous = nullptr;
  {
    const std::lock_guard lock(Guard);
    if (!Starting) {
      return;
    }
    Starting = false;
    held.swap(Held);
    previous = Previous;
  }
  // Out of the way from here on, unless another handler has been installed over this one
  // meanwhile: that one stays, and this one passes everything on.
  if (const QtMessageHandler current = qInstallMessageHandler(previous); current != HandleMessage) {
    qInstallMessageHandler(current);
  }
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(OrNull(message.File), message.Line, OrNull(message.Function),
                                     OrNull(message.Category));
    previous(message.Type, context, message.Text);
  }
}

}  // namespace

void EndOnPlatformFailure(std::string line) {
  static std::once_flag registered;
  std::call_once(registered, [] { qAddPreRoutine(PlatformStarted); });
  const std::lock_guard lock(Guard);
  FailureLine = std::move(line) + "\n";
  Starting = true;
  Holding = qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS") &&
            qEnvironmentVariableIsEmpty("QT_FATAL_CRITICALS");
  // Installed a second time, it keeps the handler it already passes messages on to.
  if (const QtMessageHandler previous = qInstallMessageHandler(HandleMessage);
      previous != HandleMessage) {
    Previous = previous;
  }
}

}  // namespace brenvik
