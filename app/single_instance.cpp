// The save folder's lock and the socket on which the running game is asked to come forward.
#include "app/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <QDialog>
#include <QSocketNotifier>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace brenvik {

namespace {

// The answer the running game gives.
constexpr char Answer[] = "forward\n";

// A name in the abstract namespace starts with a NUL byte, and is not a file.
socklen_t AbstractAddress(const std::string& name, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  const std::size_t length = std::min(name.size(), sizeof address.sun_path - 1);
  std::memcpy(address.sun_path + 1, name.data(), length);
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

long long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

SingleInstance::SingleInstance() {
  folder_ = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) {
    return;
  }
  struct stat info = {};
  if (fstat(folder_, &info) != 0) {
    return;
  }
  name_ = "brenvik/" + std::to_string(geteuid()) + "/" + std::to_string(info.st_dev) + ":" +
          std::to_string(info.st_ino);
  if (flock(folder_, LOCK_EX | LOCK_NB) != 0) {
    // Held by another game; any other failure (no locks on this file system) stops nobody.
    first_ = errno != EWOULDBLOCK;
    return;
  }
  // Bound at once, so that a start that finds the lock held a moment later finds the socket
  // too; its requests wait in the backlog until the event loop runs.
  listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  const socklen_t length = AbstractAddress(name_, address);
  if (listener_ >= 0 &&
      (bind(listener_, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
       listen(listener_, 8) != 0)) {
    // Someone else has the name: the game runs, and only cannot be asked to come forward.
    close(listener_);
    listener_ = -1;
  }
}

SingleInstance::~SingleInstance() {
  if (listener_ >= 0) {
    close(listener_);
  }
  if (folder_ >= 0) {
    close(folder_);
  }
}

void SingleInstance::BringForwardOnRequest(QWidget& window) {
  window_ = &window;
  if (listener_ >= 0 && notifier_ == nullptr) {
    notifier_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SingleInstance::Requested);
  }
}

void SingleInstance::Requested() {
  for (;;) {
    const int peer = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0) {
      return;
    }
    // Only this user's own starts may move this user's window.
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
        credentials.uid == geteuid() && window_ != nullptr) {
      window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
      window_->show();
      window_->raise();
      window_->activateWindow();
      for (QDialog* dialog : window_->findChildren<QDialog*>()) {
        if (dialog->isVisible()) {
          dialog->raise();
          dialog->activateWindow();
        }
      }
      [[maybe_unused]] const ssize_t sent = send(peer, Answer, sizeof Answer - 1, MSG_NOSIGNAL);
    }
    close(peer);
  }
}

bool SingleInstance::AskRunningGame(int timeoutMs) const {
  if (name_.empty()) {
    return false;
  }
  sockaddr_un address{};
  const socklen_t length = AbstractAddress(name_, address);
  const long long deadline = NowMs() + timeoutMs;
  // The running game may have taken the lock a moment ago and not be listening yet.
  int fd = -1;
  for (;;) {
    fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
      return false;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
      break;
    }
    close(fd);
    fd = -1;
    if (NowMs() >= deadline) {
      return false;
    }
    usleep(20 * 1000);
  }
  std::string answer;
  while (answer.size() < sizeof Answer - 1) {
    const long long left = deadline - NowMs();
    pollfd wait{fd, POLLIN, 0};
    if (left <= 0 || poll(&wait, 1, static_cast<int>(left)) <= 0) {
      break;
    }
    char bytes[16];
    const ssize_t got = recv(fd, bytes, sizeof bytes, 0);
    if (got <= 0) {
      break;
    }
    answer.append(bytes, static_cast<std::size_t>(got));
  }
  close(fd);
  return answer == Answer;
}

}  // namespace brenvik
