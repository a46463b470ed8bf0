// One game per save folder, on scratch folders: where the lock and the socket live, how a later
// start meets the running game (answering, slow, ending, stopped, swamped), and what another
// user of the machine can do to either of them.
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/single_instance.h"

namespace brenvik {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

unsigned Mode(const fs::path& path) {
  struct stat info = {};
  return lstat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// Starts what in a child process as another user (nobody), which ends with what it returns;
// -1 when this test cannot be another user (it does not run as root).
pid_t SpawnAsAnotherUser(const std::function<int()>& what) {
  if (geteuid() != 0) {
    return -1;
  }
  const pid_t child = fork();
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setresgid(NoGroup, NoGroup, NoGroup) != 0 ||
        setresuid(Nobody, Nobody, Nobody) != 0) {
      _exit(120);
    }
    _exit(what());
  }
  return child;
}

int Reap(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 121;
}

// Runs what as another user and returns its exit status, or -1 (see SpawnAsAnotherUser).
int AsAnotherUser(const std::function<int()>& what) {
  const pid_t child = SpawnAsAnotherUser(what);
  return child < 0 ? -1 : Reap(child);
}

// Runs the event loop, where the running game answers, until done is true; done is set on
// another thread or in another process, which then calls Wake.
class Loop {
 public:
  void RunUntil(const std::atomic<bool>& done) {
    while (!done) {
      QEventLoop loop;
      QTimer poke;
      QObject::connect(&poke, &QTimer::timeout, &loop, &QEventLoop::quit);
      poke.start(std::chrono::milliseconds(20));
      loop.exec();
    }
  }
};

// A scratch tree per test: save folders and a private runtime folder, removed afterwards, and
// the working directory put back.
class OneGameFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "brenvik-one-game-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // Another user must reach what a case gives them.
    fs::permissions(root_, fs::perms(0755));
    fs::create_directories(root_ / "save");
    fs::create_directory(root_ / "runtime");
    fs::permissions(root_ / "runtime", fs::perms(0700));
    fs::create_directory(root_ / "fallback");
    fs::permissions(root_ / "fallback", fs::perms(01777));
    previous_ = fs::current_path();
    fs::current_path(root_ / "save");
  }
  void TearDown() override {
    fs::current_path(previous_);
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root_, ignored)) {
      if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) {
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
      }
    }
    fs::remove_all(root_);
  }
  // A fallback of the test's own, should a case leave the runtime folder open: never /tmp.
  RuntimeFolder Runtime() const {
    return OpenRuntimeFolder((root_ / "runtime").c_str(), (root_ / "fallback").c_str());
  }
  std::unique_ptr<SingleInstance> Instance() const {
    return std::make_unique<SingleInstance>(Runtime());
  }
  // The running game's socket, as a process of another user would find it.
  fs::path Socket() const {
    for (const auto& entry : fs::directory_iterator(root_ / "runtime/brenvik")) {
      if (entry.path().extension() == ".socket") {
        return entry.path();
      }
    }
    return {};
  }

  fs::path root_;
  fs::path previous_;
};

// ---------------------------------------------------------------------------------------------
// A later start meets the running game

enum class Game { Answers, AnswersAfterASecond, Ending, NeverAnswers };

struct AskCase {
  const char* Name;
  Game Running;
  LaunchToken Token;
  SingleInstance::Meeting Expected;
  bool Forwarded;

  friend void PrintTo(const AskCase& row, std::ostream* out) { *out << row.Name; }
};

class Asking : public OneGameFolder, public ::testing::WithParamInterface<AskCase> {};

TEST_P(Asking, EndsAsTheRunningGameAnswers) {
  const AskCase& row = GetParam();
  std::unique_ptr<SingleInstance> running = Instance();
  ASSERT_TRUE(running->First());
  std::optional<LaunchToken> handed;
  if (row.Running != Game::NeverAnswers) {
    running->AnswerRequests(
        [&](const LaunchToken& token) {
          handed = token;
          // A game busy for a second, as a loaded machine makes it: far within the wait.
          if (row.Running == Game::AnswersAfterASecond) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
          }
        },
        [&] {
          if (row.Running != Game::Ending) {
            return false;
          }
          // The ending game lets go once it has answered.
          QTimer::singleShot(0, [&running] { running.reset(); });
          return true;
        });
  }
  std::unique_ptr<SingleInstance> later = Instance();
  ASSERT_FALSE(later->First());

  std::atomic<bool> done{false};
  SingleInstance::Meeting met{};
  std::thread asker([&] {
    met = later->AskRunningGame(row.Token);
    done = true;
  });
  Loop().RunUntil(done);
  asker.join();

  EXPECT_EQ(met, row.Expected);
  EXPECT_EQ(handed.has_value(), row.Forwarded);
  if (handed) {
    EXPECT_EQ(handed->ActivationToken, row.Token.ActivationToken);
    EXPECT_EQ(handed->StartupId, row.Token.StartupId);
  }
  EXPECT_EQ(later->First(), row.Expected == SingleInstance::Meeting::BecameFirst);
  if (row.Expected == SingleInstance::Meeting::BecameFirst) {
    // It is the game now: the next start meets it.
    later->AnswerRequests([](const LaunchToken&) {}, [] { return false; });
    std::unique_ptr<SingleInstance> third = Instance();
    ASSERT_FALSE(third->First());
    done = false;
    std::thread next([&] {
      met = third->AskRunningGame({});
      done = true;
    });
    Loop().RunUntil(done);
    next.join();
    EXPECT_EQ(met, SingleInstance::Meeting::Forwarded);
  }
}

const AskCase AskCases[] = {
    {"AnswersWithoutAToken", Game::Answers, {}, SingleInstance::Meeting::Forwarded, true},
    {"HandsOnBothTokens",
     Game::Answers,
     {"wayland-token-1", "desktop-launch-42_TIME123456"},
     SingleInstance::Meeting::Forwarded,
     true},
    // The wait is seconds long: a game that takes one to answer is still met.
    {"SlowGameIsWaitedFor",
     Game::AnswersAfterASecond,
     {"t", ""},
     SingleInstance::Meeting::Forwarded,
     true},
    // Never "forward" from a game on its way out: the start becomes the game.
    {"EndingGameIsWaitedForAndReplaced",
     Game::Ending,
     {},
     SingleInstance::Meeting::BecameFirst,
     false},
    // A game that never looks at its socket (stopped): the start gives up in bounded time.
    {"StoppedGameIsNoAnswer", Game::NeverAnswers, {}, SingleInstance::Meeting::NoAnswer, false},
};

INSTANTIATE_TEST_SUITE_P(Table, Asking, ::testing::ValuesIn(AskCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// More starts than the backlog holds, against a game that does not answer: each ends, none
// hangs in connect(2).
TEST_F(OneGameFolder, ManyStartsAgainstAStoppedGameAllEnd) {
  std::unique_ptr<SingleInstance> running = Instance();
  ASSERT_TRUE(running->First());
  constexpr int Starts = 40;
  std::vector<std::unique_ptr<SingleInstance>> later;
  for (int i = 0; i < Starts; ++i) {
    later.push_back(Instance());
    ASSERT_FALSE(later.back()->First());
  }
  std::vector<SingleInstance::Meeting> met(Starts, SingleInstance::Meeting::Forwarded);
  std::vector<std::thread> askers;
  for (int i = 0; i < Starts; ++i) {
    askers.emplace_back(
        [&, i] { met[static_cast<std::size_t>(i)] = later[i]->AskRunningGame({}); });
  }
  for (std::thread& asker : askers) {
    asker.join();
  }
  for (int i = 0; i < Starts; ++i) {
    EXPECT_EQ(met[static_cast<std::size_t>(i)], SingleInstance::Meeting::NoAnswer) << "start " << i;
  }
}

// A game killed leaves its lock file and socket behind: the next start is the game.
TEST_F(OneGameFolder, WhatAKilledGameLeftStopsNothing) {
  const pid_t child = fork();
  if (child == 0) {
    SingleInstance killed(Runtime());
    kill(getpid(), SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_FALSE(Socket().empty()) << "the killed game left no socket to be in the way";
  EXPECT_TRUE(Instance()->First());
}

// ---------------------------------------------------------------------------------------------
// One folder, one game: the folder's identity

struct FolderCase {
  const char* Name;
  // Where the second start runs, below the scratch root; the first runs in save/.
  const char* Second;
  bool SecondIsFirst;

  friend void PrintTo(const FolderCase& row, std::ostream* out) { *out << row.Name; }
};

class SameFolder : public OneGameFolder, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(SameFolder, MeetsOnlyInTheSameFolder) {
  fs::create_directory(root_ / "other");
  fs::create_directory_symlink(root_ / "save", root_ / "link");
  const std::unique_ptr<SingleInstance> first = Instance();
  ASSERT_TRUE(first->First());
  fs::current_path(root_ / GetParam().Second);
  EXPECT_EQ(Instance()->First(), GetParam().SecondIsFirst);
}

INSTANTIATE_TEST_SUITE_P(Table, SameFolder,
                         ::testing::Values(FolderCase{"TheSameFolder", "save", false},
                                           FolderCase{"ThroughALink", "link", false},
                                           FolderCase{"SpelledWithDots", "other/../save/.", false},
                                           FolderCase{"AnotherFolder", "other", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A folder the player may write and enter but not read (0300) is one game's all the same. Run
// as another user where the test can, as the player's own bits bind nobody else but root.
TEST_F(OneGameFolder, AFolderWithoutReadPermissionIsOneGames) {
  const fs::path folder = root_ / "writeonly";
  const fs::path runtime = root_ / "nobody-runtime";
  fs::create_directory(folder);
  fs::create_directory(runtime);
  if (geteuid() == 0) {
    ASSERT_EQ(chown(folder.c_str(), Nobody, NoGroup), 0);
    ASSERT_EQ(chown(runtime.c_str(), Nobody, NoGroup), 0);
  }
  fs::permissions(folder, fs::perms(0300));
  fs::permissions(runtime, fs::perms(0700));
  const auto twoStarts = [&] {
    if (chdir(folder.c_str()) != 0) {
      return 10;
    }
    SingleInstance first(OpenRuntimeFolder(runtime.c_str(), runtime.c_str()));
    SingleInstance second(OpenRuntimeFolder(runtime.c_str(), runtime.c_str()));
    return first.First() && !second.First() ? 0 : 11;
  };
  int status = AsAnotherUser(twoStarts);
  if (status == -1) {
    status = twoStarts();
  }
  EXPECT_EQ(status, 0) << "10: cannot enter the folder, 11: two games on one save";
}

// ---------------------------------------------------------------------------------------------
// Where the lock and the socket live

enum class Base { Private, Open, Relative, Unset };
enum class Place { Missing, Ours0777, OursLink, OthersFolder, UnsafeTmp };

struct RuntimeCase {
  const char* Name;
  Base Xdg;
  Place TmpFolder;
  mode_t Mask;
  // Expected: the folder below the scratch root, or the problem.
  const char* Folder;
  RuntimeProblem Problem;
  bool NeedsRoot;

  friend void PrintTo(const RuntimeCase& row, std::ostream* out) { *out << row.Name; }
};

class RuntimePlace : public OneGameFolder, public ::testing::WithParamInterface<RuntimeCase> {};

TEST_P(RuntimePlace, IsThePlayersAloneOrRefused) {
  const RuntimeCase& row = GetParam();
  if (row.NeedsRoot && geteuid() != 0) {
    GTEST_SKIP() << "only root can make a folder another user's";
  }
  const fs::path xdg = root_ / "xdg";
  fs::create_directory(xdg);
  fs::permissions(xdg, fs::perms(row.Xdg == Base::Open ? 0755 : 0700));
  fs::path tmp = root_ / "tmp";
  fs::create_directory(tmp);
  fs::permissions(tmp, fs::perms(row.TmpFolder == Place::UnsafeTmp ? 0777 : 01777));
  const fs::path ours = tmp / ("brenvik-" + std::to_string(geteuid()));
  switch (row.TmpFolder) {
    case Place::Missing:
    case Place::UnsafeTmp:
      break;
    case Place::Ours0777:
      fs::create_directory(ours);
      fs::permissions(ours, fs::perms(0777));
      break;
    case Place::OursLink:
      fs::create_directory(root_ / "elsewhere");
      fs::create_directory_symlink(root_ / "elsewhere", ours);
      break;
    case Place::OthersFolder:
      fs::create_directory(ours);
      ASSERT_EQ(chown(ours.c_str(), Nobody, NoGroup), 0);
      break;
  }
  const std::string xdgText = xdg.string();
  const char* xdgValue = row.Xdg == Base::Relative ? "xdg"
                         : row.Xdg == Base::Unset  ? nullptr
                                                   : xdgText.c_str();
  const unsigned elsewhere = Mode(root_ / "elsewhere");
  const mode_t maskBefore = umask(row.Mask);
  const RuntimeFolder folder = OpenRuntimeFolder(xdgValue, tmp.c_str());
  umask(maskBefore);
  if (folder.Fd >= 0) {
    close(folder.Fd);
  }
  EXPECT_EQ(folder.Problem, row.Problem);
  EXPECT_EQ(folder.Fd >= 0, row.Problem == RuntimeProblem::None);
  if (row.Problem == RuntimeProblem::None) {
    std::string expected = (root_ / row.Folder).string();
    if (expected.back() == '-') {
      expected += std::to_string(geteuid());
    }
    EXPECT_EQ(folder.Path, expected);
    EXPECT_EQ(Mode(folder.Path), 0700u);
  }
  if (row.Problem == RuntimeProblem::OwnedByAnother) {
    EXPECT_EQ(folder.Owner, Nobody);
  }
  EXPECT_EQ(Mode(root_ / "elsewhere"), elsewhere) << "a link was followed";
}

const RuntimeCase RuntimeCases[] = {
    {"PrivateRuntimeDir", Base::Private, Place::Missing, 022, "xdg/brenvik", RuntimeProblem::None,
     false},
    {"MadeUnderAMaskThatLeavesTheOwnerOut", Base::Private, Place::Missing, 0277, "xdg/brenvik",
     RuntimeProblem::None, false},
    {"OpenRuntimeDirIsPassedOver", Base::Open, Place::Missing, 022, "tmp/brenvik-",
     RuntimeProblem::None, false},
    {"RelativeRuntimeDirIsPassedOver", Base::Relative, Place::Missing, 022, "tmp/brenvik-",
     RuntimeProblem::None, false},
    {"NoRuntimeDirMakesOneInTmp", Base::Unset, Place::Missing, 022, "tmp/brenvik-",
     RuntimeProblem::None, false},
    {"OurOwnFolderInTmpIsMadePrivate", Base::Unset, Place::Ours0777, 022, "tmp/brenvik-",
     RuntimeProblem::None, false},
    {"ALinkInTmpIsRefused", Base::Unset, Place::OursLink, 022, "", RuntimeProblem::NotAFolder,
     false},
    {"AnotherUsersFolderInTmpIsRefused", Base::Unset, Place::OthersFolder, 022, "",
     RuntimeProblem::OwnedByAnother, true},
    {"ATmpAnyoneMayRenameInIsRefused", Base::Unset, Place::UnsafeTmp, 022, "",
     RuntimeProblem::UnsafeBase, false},
};

INSTANTIATE_TEST_SUITE_P(Table, RuntimePlace, ::testing::ValuesIn(RuntimeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LaunchTokenFromEnvironment, TakesOnlyWhatCouldBeAToken) {
  struct Row {
    const char* Activation;
    const char* Startup;
    LaunchToken Expected;
  };
  const Row rows[] = {
      {nullptr, nullptr, {}},
      {"abc-123", nullptr, {"abc-123", ""}},
      {nullptr, "kde-launch_TIME99", {"", "kde-launch_TIME99"}},
      {"tab\tinside", "line\nbreak", {}},
      // A launcher's startup id with the path of a game in a folder whose name has a blank.
      {nullptr,
       "brenvik-42-host-/opt/my games/brenvik-0_TIME99",
       {"", "brenvik-42-host-/opt/my games/brenvik-0_TIME99"}},
      {"", "", {}},
  };
  for (const Row& row : rows) {
    const auto set = [](const char* name, const char* value) {
      if (value == nullptr) {
        unsetenv(name);
      } else {
        setenv(name, value, 1);
      }
    };
    set("XDG_ACTIVATION_TOKEN", row.Activation);
    set("DESKTOP_STARTUP_ID", row.Startup);
    const LaunchToken token = LaunchTokenFromEnvironment();
    EXPECT_EQ(token.ActivationToken, row.Expected.ActivationToken);
    EXPECT_EQ(token.StartupId, row.Expected.StartupId);
  }
  unsetenv("XDG_ACTIVATION_TOKEN");
  unsetenv("DESKTOP_STARTUP_ID");
}

// ---------------------------------------------------------------------------------------------
// Another user of the machine

// Connects to path, sends a request and reads what comes back; "" for nothing, or
// "error <errno>" when it could not connect.
std::string TryRequest(const fs::path& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    const int error = errno;
    close(fd);
    return "error " + std::to_string(error);
  }
  const std::string request = "forward\n\n";
  [[maybe_unused]] const ssize_t sent = send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  std::string answer;
  char bytes[64];
  for (ssize_t got; (got = recv(fd, bytes, sizeof bytes, 0)) > 0;) {
    answer.append(bytes, static_cast<std::size_t>(got));
  }
  close(fd);
  return answer;
}

class AnotherUser : public OneGameFolder {
 protected:
  void SetUp() override {
    OneGameFolder::SetUp();
    if (geteuid() != 0) {
      GTEST_SKIP() << "only root can be another user";
    }
  }
};

// In the folder as the game makes it, another user can neither reach the socket nor make one
// in its place.
TEST_F(AnotherUser, CannotReachOrTakeTheSocket) {
  std::unique_ptr<SingleInstance> running = Instance();
  ASSERT_TRUE(running->First());
  const fs::path socketPath = Socket();
  ASSERT_FALSE(socketPath.empty());
  const int status = AsAnotherUser([&] {
    if (TryRequest(socketPath) != "error " + std::to_string(EACCES)) {
      return 1;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string beside = (socketPath.parent_path() / "taken.socket").string();
    std::strncpy(address.sun_path, beside.c_str(), sizeof address.sun_path - 1);
    return bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 2 : 0;
  });
  EXPECT_EQ(status, 0) << "1: it reached the socket, 2: it made one in the folder";
}

// Should the folder be open to others after all, a request of another user still moves
// nothing and is not answered.
TEST_F(AnotherUser, RequestIsRefused) {
  std::unique_ptr<SingleInstance> running = Instance();
  ASSERT_TRUE(running->First());
  int forwarded = 0;
  running->AnswerRequests([&](const LaunchToken&) { ++forwarded; }, [] { return false; });
  const fs::path socketPath = Socket();
  fs::permissions(root_ / "runtime", fs::perms(0755));
  fs::permissions(socketPath.parent_path(), fs::perms(0777));
  fs::permissions(socketPath, fs::perms(0777));

  int answers[2];
  ASSERT_EQ(pipe2(answers, O_CLOEXEC), 0);
  const pid_t child = SpawnAsAnotherUser([&] {
    const std::string answer = TryRequest(socketPath);
    [[maybe_unused]] const ssize_t written = write(answers[1], answer.data(), answer.size());
    return answer.rfind("error", 0) == 0 ? 1 : 0;
  });
  close(answers[1]);
  // The game answers in the event loop while the other user waits for it.
  std::atomic<bool> done{false};
  std::string reported;
  std::thread waiter([&] {
    char bytes[64];
    for (ssize_t got; (got = read(answers[0], bytes, sizeof bytes)) > 0;) {
      reported.append(bytes, static_cast<std::size_t>(got));
    }
    done = true;
  });
  Loop().RunUntil(done);
  waiter.join();
  close(answers[0]);
  const int status = Reap(child);
  EXPECT_EQ(reported, "") << "another user was answered";
  EXPECT_EQ(status, 0) << "another user could not connect, so nothing was tried";
  EXPECT_EQ(forwarded, 0) << "another user's request moved the window";
}

// Should the folder be open to others after all, a socket another user put in the game's
// place is not taken for the game.
TEST_F(AnotherUser, ASocketOfTheirsIsNotTheGame) {
  std::unique_ptr<SingleInstance> running = Instance();
  ASSERT_TRUE(running->First());
  const fs::path socketPath = Socket();
  fs::permissions(root_ / "runtime", fs::perms(0755));
  fs::permissions(socketPath.parent_path(), fs::perms(0777));
  fs::remove(socketPath);

  int ready[2];
  ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
  const pid_t squatter = fork();
  if (squatter == 0) {
    if (setgroups(0, nullptr) != 0 || setresgid(NoGroup, NoGroup, NoGroup) != 0 ||
        setresuid(Nobody, Nobody, Nobody) != 0) {
      _exit(1);
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 64) != 0) {
      _exit(2);
    }
    [[maybe_unused]] const ssize_t written = write(ready[1], "r", 1);
    // Answers everyone as the game would, until it is ended.
    for (;;) {
      const int peer = accept(fd, nullptr, nullptr);
      [[maybe_unused]] const ssize_t sent = send(peer, "forward\n", 8, MSG_NOSIGNAL);
      close(peer);
    }
  }
  close(ready[1]);
  const std::unique_ptr<int, std::function<void(int*)>> endSquatter(new int(squatter),
                                                                    [](int* pid) {
                                                                      kill(*pid, SIGKILL);
                                                                      waitpid(*pid, nullptr, 0);
                                                                      delete pid;
                                                                    });
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the other user could not bind";
  close(ready[0]);
  // The session's folder is private again; the game's own one inside it still holds theirs.
  fs::permissions(root_ / "runtime", fs::perms(0700));

  std::unique_ptr<SingleInstance> later = Instance();
  ASSERT_FALSE(later->First());
  EXPECT_EQ(later->AskRunningGame({}), SingleInstance::Meeting::NoAnswer)
      << "another user's socket was believed";
}

// The save's folder, readable by all, locked by another user: the game does not care.
TEST_F(AnotherUser, TheirLockOnTheSaveFolderStopsNothing) {
  int ready[2];
  ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
  int hold[2];
  ASSERT_EQ(pipe2(hold, O_CLOEXEC), 0);
  const fs::path save = root_ / "save";
  const pid_t locker = fork();
  if (locker == 0) {
    close(hold[1]);
    if (setgroups(0, nullptr) != 0 || setresgid(NoGroup, NoGroup, NoGroup) != 0 ||
        setresuid(Nobody, Nobody, Nobody) != 0) {
      _exit(1);
    }
    const int fd = open(save.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) {
      _exit(2);
    }
    [[maybe_unused]] const ssize_t written = write(ready[1], "r", 1);
    char byte = 0;
    [[maybe_unused]] const ssize_t got = read(hold[0], &byte, 1);
    _exit(0);
  }
  close(ready[1]);
  close(hold[0]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the other user could not lock the folder";
  close(ready[0]);
  const bool first = Instance()->First();
  close(hold[1]);
  waitpid(locker, nullptr, 0);
  EXPECT_TRUE(first) << "another user's lock kept the player's game from starting";
}

}  // namespace
}  // namespace brenvik

int main(int argc, char** argv) {
  // The running game answers in the event loop; the sockets need nothing more than Qt Core.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
