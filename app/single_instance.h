// One game per save folder: the first start holds a lock for as long as it runs, and a later
// start that finds it held asks that game to bring its window forward.
#pragma once

#include <sys/types.h>

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSocketNotifier;

namespace brenvik {

// How long a later start waits, all told, for the running game: to connect, to send, to read
// its answer, and for the lock of a game that is ending. The running game may itself be
// starting, and on a loaded machine that takes a while.
inline constexpr int AnswerWaitSeconds = 4;

// The launch token a desktop gives a program it starts: XDG_ACTIVATION_TOKEN (Wayland's
// activation) and DESKTOP_STARTUP_ID (X11's startup notification, whose id carries the launch's
// time; GNOME puts its Wayland token there too). Empty where the start came from a terminal.
struct LaunchToken {
  std::string ActivationToken;
  std::string StartupId;
  bool Empty() const { return ActivationToken.empty() && StartupId.empty(); }
};

// The token of this start, from its environment; a value with blanks or control characters, or
// one longer than any desktop makes, is no token.
LaunchToken LaunchTokenFromEnvironment();

// Why there is no private folder for the lock and the socket, or no lock in it.
enum class RuntimeProblem {
  None,
  // The base folder ($TMPDIR or /tmp) lets others rename what is in it: not sticky, or owned
  // by another user.
  UnsafeBase,
  // It could not be made or opened (Error says why).
  CannotMake,
  // Something else than a folder stands there: a link, a file.
  NotAFolder,
  // Another user made it first (Owner).
  OwnedByAnother,
  // No lock could be taken there, or the save's folder has no identity (Error says why).
  NoLock,
};

// The private folder that holds the lock and the socket: its path and an open descriptor, or
// why none could be had.
struct RuntimeFolder {
  std::string Path;
  int Fd = -1;
  RuntimeProblem Problem = RuntimeProblem::None;
  uid_t Owner = 0;
  int Error = 0;
};

// $XDG_RUNTIME_DIR/brenvik when XDG_RUNTIME_DIR is an absolute path to a folder of this user's
// that nobody else may enter (0700, as the session makes it). Otherwise $TMPDIR/brenvik-<uid>
// (/tmp when TMPDIR is unset or relative), in a base that others cannot rename things in (not
// writable by them, or sticky like /tmp). The folder is made 0700 if missing, opened without
// following a link, and used only if it is this user's and nobody else's: one that another
// user made first, or a link, is refused.
RuntimeFolder OpenRuntimeFolder(const char* xdgRuntimeDir, const char* tmpDir);

// The lock is flock(2) on a file in the runtime folder named after the save folder's device and
// inode, so that two spellings of one folder meet and two folders never do; the kernel lets it
// go with the process however that ends. The running game answers on a Unix socket beside it,
// a path in that folder rather than a name in the abstract namespace, which any user could take
// first. Nobody else can open the lock, bind the name or connect, as nobody else may enter the
// folder; both ends check the other's user id all the same. The folder's identity needs no read
// permission on it, so a folder of mode 0300 is one game's too.
// Make it in the folder of the save, before the save is read.
class SingleInstance final : public QObject {
  Q_OBJECT

 public:
  // The runtime folder from the environment, or the one given (tests).
  SingleInstance();
  explicit SingleInstance(RuntimeFolder folder);
  ~SingleInstance() override;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // False when another game holds the folder.
  bool First() const { return first_; }

  // Why this game cannot keep a second one off its save (no private runtime folder, or no lock
  // in it); it runs all the same. Problem is None when it can.
  const RuntimeFolder& Runtime() const { return runtime_; }

  // For the first game: forward is called for every request of this user's own later starts,
  // with their launch token, while ending() is false; a request once ending() is true (the
  // game is closing, or a signal is ending it) is answered that the game is ending, and that
  // start waits for the lock instead.
  void AnswerRequests(std::function<void(const LaunchToken&)> forward,
                      std::function<bool()> ending);

  enum class Meeting {
    // The running game answered that it was asked to come forward.
    Forwarded,
    // The running game ended meanwhile: this start holds the lock now and is the game.
    BecameFirst,
    // No answer within the wait.
    NoAnswer,
  };

  // For a later start: asks the running game to bring its window forward, handing it token,
  // and never waits longer than seconds in all. A game that is ending is waited for.
  Meeting AskRunningGame(const LaunchToken& token, int seconds = AnswerWaitSeconds);

 private:
  struct Peer;
  enum class Lock { Taken, Held, Failed };

  Lock TakeLock();
  void Listen();
  void Requested();
  void PeerReadable(Peer* peer);
  void DropPeer(Peer* peer);
  // Answers "ending" and keeps the connection until the lock is let go.
  void AnswerEnding(int fd);

  bool first_ = true;
  RuntimeFolder runtime_;
  std::string lockName_;
  std::string socketName_;
  int lock_ = -1;
  int listener_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  std::function<void(const LaunchToken&)> forward_;
  std::function<bool()> ending_;
  std::vector<std::unique_ptr<Peer>> peers_;
  std::vector<int> endingPeers_;
};

}  // namespace brenvik
