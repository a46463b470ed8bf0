// The save folder's lock and the socket on which the running game is asked to come forward, in
// a folder of the player's own.
#include "app/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "app/folder_path.h"

namespace brenvik {

namespace {

using Clock = std::chrono::steady_clock;

// What the running game answers: it was asked to come forward, or it is ending and will let go
// of the lock.
constexpr std::string_view ForwardAnswer = "forward\n";
constexpr std::string_view EndingAnswer = "ending\n";
// A request is "forward", a line per token, and an empty line; a desktop's tokens are far
// shorter than this.
constexpr std::size_t MostRequestBytes = 4096;
constexpr std::size_t MostTokenBytes = 1024;
// How often a start looks again while the game's socket is busy or not there yet.
constexpr auto RetryPause = std::chrono::milliseconds(20);

// A blank may be in a token: a launcher's startup id can hold the program's path. A control
// character may not, as a line of the request ends at a line break.
bool ValidToken(std::string_view token) {
  return !token.empty() && token.size() <= MostTokenBytes &&
         std::all_of(token.begin(), token.end(), [](char c) {
           const auto byte = static_cast<unsigned char>(c);
           return byte >= ' ' && byte != 0x7f;
         });
}

// Connected to this very user, as the kernel saw them at connect(2) or listen(2).
bool SameUser(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
         credentials.uid == geteuid();
}

int MillisecondsLeft(Clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 60 * 1000));
}

// Waits for events on fd until the deadline: false when it passed first.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    const int left = MillisecondsLeft(deadline);
    if (left == 0) {
      return false;
    }
    pollfd wait{fd, events, 0};
    const int ready = poll(&wait, 1, left);
    if (ready > 0) {
      return true;
    }
    if (ready < 0 && errno != EINTR) {
      return false;
    }
  }
}

void PauseUntil(Clock::time_point until) {
  const auto pause = std::min<Clock::duration>(RetryPause, until - Clock::now());
  if (pause <= Clock::duration::zero()) {
    return;
  }
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(pause).count();
  timespec wait{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
  while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
  }
}

// The socket's address: its path, or where that is longer than an address holds, the same
// file reached through the folder's open descriptor.
bool SocketAddress(const RuntimeFolder& folder, const std::string& name, sockaddr_un& address,
                   socklen_t& length) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  std::string path = Join(folder.Path, name);
  if (path.size() >= sizeof address.sun_path) {
    path = "/proc/self/fd/" + std::to_string(folder.Fd) + "/" + name;
    if (path.size() >= sizeof address.sun_path) {
      return false;
    }
  }
  std::memcpy(address.sun_path, path.data(), path.size());
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
  return true;
}

RuntimeFolder Refused(std::string path, RuntimeProblem problem, int error = 0, uid_t owner = 0) {
  RuntimeFolder folder;
  folder.Path = std::move(path);
  folder.Problem = problem;
  folder.Error = error;
  folder.Owner = owner;
  return folder;
}

// Folders that only this user may enter: the session's runtime folder is made so (0700, the
// user's own), and so is each folder the game makes.
bool Private(const struct stat& info) {
  return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

enum class Asked { Forwarded, Ending, NoGame, TimedOut };

// One request on a fresh connection, all of it bounded by the deadline. NoGame when nobody of
// this user answers there: no socket yet, a full backlog, or a game that let go of its socket.
Asked AskOnce(const sockaddr_un& address, socklen_t length, std::string_view request,
              Clock::time_point deadline) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    return Asked::NoGame;
  }
  const auto finish = [fd](Asked asked) {
    close(fd);
    return asked;
  };
  // A full backlog fails at once with EAGAIN instead of waiting in the kernel.
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
    if (errno != EINPROGRESS) {
      return finish(Asked::NoGame);
    }
    if (!WaitFor(fd, POLLOUT, deadline)) {
      return finish(Asked::TimedOut);
    }
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
      return finish(Asked::NoGame);
    }
  }
  // Whoever listens there must be this user's game.
  if (!SameUser(fd)) {
    return finish(Asked::NoGame);
  }
  std::size_t sent = 0;
  while (sent < request.size()) {
    const ssize_t done =
        send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (done > 0) {
      sent += static_cast<std::size_t>(done);
    } else if (done < 0 && (errno == EAGAIN || errno == EINTR)) {
      if (!WaitFor(fd, POLLOUT, deadline)) {
        return finish(Asked::TimedOut);
      }
    } else {
      return finish(Asked::NoGame);
    }
  }
  std::string answer;
  while (answer.find('\n') == std::string::npos) {
    if (!WaitFor(fd, POLLIN, deadline)) {
      return finish(Asked::TimedOut);
    }
    char bytes[64];
    const ssize_t got = recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
      continue;
    }
    if (got <= 0) {
      // Closed unanswered: the game let go of its socket as it ended.
      return finish(Asked::NoGame);
    }
    answer.append(bytes, static_cast<std::size_t>(got));
  }
  if (answer == ForwardAnswer) {
    return finish(Asked::Forwarded);
  }
  if (answer != EndingAnswer) {
    return finish(Asked::NoGame);
  }
  // The ending game closes this connection once it has let go of the lock.
  for (;;) {
    if (!WaitFor(fd, POLLIN, deadline)) {
      return finish(Asked::TimedOut);
    }
    char bytes[64];
    const ssize_t got = recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
      return finish(Asked::Ending);
    }
  }
}

}  // namespace

LaunchToken LaunchTokenFromEnvironment() {
  LaunchToken token;
  if (const char* value = std::getenv("XDG_ACTIVATION_TOKEN"); value && ValidToken(value)) {
    token.ActivationToken = value;
  }
  if (const char* value = std::getenv("DESKTOP_STARTUP_ID"); value && ValidToken(value)) {
    token.StartupId = value;
  }
  return token;
}

RuntimeFolder OpenRuntimeFolder(const char* xdgRuntimeDir, const char* tmpDir) {
  std::string path;
  struct stat info = {};
  if (xdgRuntimeDir != nullptr && IsAbsolute(xdgRuntimeDir) && lstat(xdgRuntimeDir, &info) == 0 &&
      Private(info)) {
    path = Join(xdgRuntimeDir, "brenvik");
  } else {
    // Without a session's runtime folder: a folder of this user's own in the temporary folder,
    // its uid in the name. Another user may make that name first; a sticky base at least keeps
    // them from renaming or removing ours once it is there.
    const std::string base = tmpDir != nullptr && IsAbsolute(tmpDir) ? tmpDir : "/tmp";
    if (stat(base.c_str(), &info) != 0) {
      return Refused(base, RuntimeProblem::CannotMake, errno);
    }
    if (!S_ISDIR(info.st_mode) || (info.st_uid != 0 && info.st_uid != geteuid()) ||
        ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0)) {
      return Refused(base, RuntimeProblem::UnsafeBase, 0, info.st_uid);
    }
    path = Join(base, "brenvik-" + std::to_string(geteuid()));
  }
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    return Refused(path, RuntimeProblem::CannotMake, errno);
  }
  // O_NOFOLLOW: a link put there leads nowhere of ours.
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    return Refused(path,
                   error == ELOOP || error == ENOTDIR ? RuntimeProblem::NotAFolder
                                                      : RuntimeProblem::CannotMake,
                   error);
  }
  if (fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode)) {
    close(fd);
    return Refused(path, RuntimeProblem::NotAFolder);
  }
  if (info.st_uid != geteuid()) {
    close(fd);
    return Refused(path, RuntimeProblem::OwnedByAnother, 0, info.st_uid);
  }
  // Ours, but made under a mask that left others in, or one that left us out (0277): ours
  // alone now. What another user may have put there meanwhile is checked where it is used.
  if ((info.st_mode & 0777) != 0700 && fchmod(fd, 0700) != 0) {
    const int error = errno;
    close(fd);
    return Refused(path, RuntimeProblem::CannotMake, error);
  }
  RuntimeFolder folder;
  folder.Path = std::move(path);
  folder.Fd = fd;
  return folder;
}

struct SingleInstance::Peer {
  int Fd = -1;
  std::string Request;
  QSocketNotifier* Notifier = nullptr;
  QTimer* Deadline = nullptr;
};

SingleInstance::SingleInstance()
    : SingleInstance(OpenRuntimeFolder(std::getenv("XDG_RUNTIME_DIR"), std::getenv("TMPDIR"))) {}

SingleInstance::SingleInstance(RuntimeFolder folder) : runtime_(std::move(folder)) {
  if (runtime_.Fd < 0) {
    return;
  }
  // The folder's identity, which needs no read permission on it.
  const int here = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  struct stat info = {};
  if (here < 0 || fstat(here, &info) != 0) {
    runtime_.Problem = RuntimeProblem::NoLock;
    runtime_.Error = errno;
    if (here >= 0) {
      close(here);
    }
    return;
  }
  close(here);
  char name[64];
  std::snprintf(name, sizeof name, "%llx-%llx", static_cast<unsigned long long>(info.st_dev),
                static_cast<unsigned long long>(info.st_ino));
  lockName_ = std::string(name) + ".lock";
  socketName_ = std::string(name) + ".socket";
  switch (TakeLock()) {
    case Lock::Taken:
      Listen();
      break;
    case Lock::Held:
      first_ = false;
      break;
    case Lock::Failed:
      break;
  }
}

SingleInstance::~SingleInstance() {
  for (const auto& peer : peers_) {
    close(peer->Fd);
  }
  // The socket and the lock go while the lock is held, so no start takes a name that a new
  // game has made already.
  if (listener_ >= 0) {
    close(listener_);
    unlinkat(runtime_.Fd, socketName_.c_str(), 0);
  }
  if (lock_ >= 0) {
    unlinkat(runtime_.Fd, lockName_.c_str(), 0);
    close(lock_);
  }
  // Only now: a start that was told the game is ending finds the lock free when these close.
  for (const int fd : endingPeers_) {
    close(fd);
  }
  if (runtime_.Fd >= 0) {
    close(runtime_.Fd);
  }
}

SingleInstance::Lock SingleInstance::TakeLock() {
  // A game letting go removes its lock file: a lock taken on a file no longer in the folder
  // is no lock, and the file there now is tried instead.
  for (int attempt = 0; attempt < 16; ++attempt) {
    const int fd = openat(runtime_.Fd, lockName_.c_str(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat opened = {};
    if (fd < 0 || fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_uid != geteuid()) {
      // Not a lock file of this user's: something put there while the folder was open to
      // others. It goes; the folder is ours.
      const int error = errno;
      if (fd >= 0) {
        close(fd);
      }
      if (unlinkat(runtime_.Fd, lockName_.c_str(), 0) != 0 && errno != ENOENT) {
        runtime_.Problem = RuntimeProblem::NoLock;
        runtime_.Error = fd < 0 ? error : EPERM;
        return Lock::Failed;
      }
      continue;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      close(fd);
      if (error == EWOULDBLOCK) {
        return Lock::Held;
      }
      runtime_.Problem = RuntimeProblem::NoLock;
      runtime_.Error = error;
      return Lock::Failed;
    }
    struct stat there = {};
    if (fstatat(runtime_.Fd, lockName_.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
        there.st_dev == opened.st_dev && there.st_ino == opened.st_ino) {
      lock_ = fd;
      return Lock::Taken;
    }
    close(fd);
  }
  runtime_.Problem = RuntimeProblem::NoLock;
  runtime_.Error = EAGAIN;
  return Lock::Failed;
}

void SingleInstance::Listen() {
  sockaddr_un address{};
  socklen_t length = 0;
  if (!SocketAddress(runtime_, socketName_, address, length)) {
    return;
  }
  // Bound at once, so that a start that finds the lock held a moment later finds the socket
  // too; its requests wait in the backlog until the event loop runs. A socket left by a game
  // that was killed is in the way, and only the lock's holder removes it.
  listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  unlinkat(runtime_.Fd, socketName_.c_str(), 0);
  if (listener_ >= 0 &&
      (bind(listener_, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
       listen(listener_, 16) != 0)) {
    close(listener_);
    listener_ = -1;
  }
}

void SingleInstance::AnswerRequests(std::function<void(const LaunchToken&)> forward,
                                    std::function<bool()> ending) {
  forward_ = std::move(forward);
  ending_ = std::move(ending);
  if (listener_ >= 0 && notifier_ == nullptr) {
    notifier_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SingleInstance::Requested);
  }
}

void SingleInstance::Requested() {
  for (;;) {
    const int fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      return;
    }
    // Only this user's own starts may move this user's window.
    if (!SameUser(fd)) {
      close(fd);
      continue;
    }
    if (ending_ && ending_()) {
      AnswerEnding(fd);
      continue;
    }
    // The request is read as it comes, so a start that stops half way stops nothing here.
    auto peer = std::make_unique<Peer>();
    Peer* raw = peer.get();
    raw->Fd = fd;
    raw->Notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(raw->Notifier, &QSocketNotifier::activated, this, [this, raw] { PeerReadable(raw); });
    raw->Deadline = new QTimer(this);
    raw->Deadline->setSingleShot(true);
    connect(raw->Deadline, &QTimer::timeout, this, [this, raw] {
      close(raw->Fd);
      DropPeer(raw);
    });
    raw->Deadline->start(std::chrono::seconds(AnswerWaitSeconds));
    peers_.push_back(std::move(peer));
  }
}

void SingleInstance::PeerReadable(Peer* peer) {
  for (;;) {
    char bytes[512];
    const ssize_t got = recv(peer->Fd, bytes, sizeof bytes, MSG_DONTWAIT);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0 && errno == EAGAIN) {
      return;
    }
    if (got <= 0 || peer->Request.size() + static_cast<std::size_t>(got) > MostRequestBytes) {
      close(peer->Fd);
      DropPeer(peer);
      return;
    }
    peer->Request.append(bytes, static_cast<std::size_t>(got));
    if (peer->Request.size() >= 2 &&
        peer->Request.compare(peer->Request.size() - 2, 2, "\n\n") == 0) {
      break;
    }
  }
  const int fd = peer->Fd;
  const std::string request = std::move(peer->Request);
  DropPeer(peer);
  if (request.rfind("forward\n", 0) != 0) {
    close(fd);
    return;
  }
  if (ending_ && ending_()) {
    AnswerEnding(fd);
    return;
  }
  LaunchToken token;
  std::size_t start = std::string_view("forward\n").size();
  for (std::size_t end; (end = request.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string_view line(request.data() + start, end - start);
    const auto value = [&line](std::string_view key) { return line.substr(key.size()); };
    if (line.rfind("XDG_ACTIVATION_TOKEN=", 0) == 0 && ValidToken(value("XDG_ACTIVATION_TOKEN="))) {
      token.ActivationToken = value("XDG_ACTIVATION_TOKEN=");
    } else if (line.rfind("DESKTOP_STARTUP_ID=", 0) == 0 &&
               ValidToken(value("DESKTOP_STARTUP_ID="))) {
      token.StartupId = value("DESKTOP_STARTUP_ID=");
    }
  }
  if (forward_) {
    forward_(token);
  }
  [[maybe_unused]] const ssize_t sent =
      send(fd, ForwardAnswer.data(), ForwardAnswer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  close(fd);
}

void SingleInstance::DropPeer(Peer* peer) {
  peer->Notifier->setEnabled(false);
  peer->Notifier->deleteLater();
  peer->Deadline->stop();
  peer->Deadline->deleteLater();
  peers_.erase(std::find_if(peers_.begin(), peers_.end(),
                            [peer](const std::unique_ptr<Peer>& p) { return p.get() == peer; }));
}

void SingleInstance::AnswerEnding(int fd) {
  [[maybe_unused]] const ssize_t sent =
      send(fd, EndingAnswer.data(), EndingAnswer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  endingPeers_.push_back(fd);
}

SingleInstance::Meeting SingleInstance::AskRunningGame(const LaunchToken& token, int seconds) {
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(seconds);
  sockaddr_un address{};
  socklen_t length = 0;
  if (runtime_.Fd < 0 || !SocketAddress(runtime_, socketName_, address, length)) {
    return Meeting::NoAnswer;
  }
  std::string request = "forward\n";
  if (!token.ActivationToken.empty()) {
    request += "XDG_ACTIVATION_TOKEN=" + token.ActivationToken + "\n";
  }
  if (!token.StartupId.empty()) {
    request += "DESKTOP_STARTUP_ID=" + token.StartupId + "\n";
  }
  request += "\n";
  for (;;) {
    switch (TakeLock()) {
      case Lock::Taken:
        first_ = true;
        Listen();
        return Meeting::BecameFirst;
      case Lock::Failed:
        // Nothing keeps this start off the save any more than the first game had.
        first_ = true;
        return Meeting::BecameFirst;
      case Lock::Held:
        break;
    }
    switch (AskOnce(address, length, request, deadline)) {
      case Asked::Forwarded:
        return Meeting::Forwarded;
      case Asked::TimedOut:
        return Meeting::NoAnswer;
      case Asked::Ending:
        break;
      case Asked::NoGame:
        // The game is between taking the lock and listening, or letting go of both; or its
        // backlog is full.
        PauseUntil(deadline);
        break;
    }
    if (Clock::now() >= deadline) {
      return Meeting::NoAnswer;
    }
  }
}

}  // namespace brenvik
