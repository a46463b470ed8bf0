// The display check before Qt starts: which platforms Qt would try, and whether each opens.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/display_check.h"

namespace brenvik {
namespace {

// Runs the platform choice and the display check against environments built from maps. With wraps
// a map in the lookup function that PlatformCandidates, CanOpenPlatform and DisplayProblem take;
// the function holds its own copy, so it may outlive the argument. A table of cases pins which
// platforms are tried and in what order. The later tests ask whether a platform opens, with
// WaylandSocket standing in for a compositor, and then check the message that sums up the
// failures.
Environment With(std::map<std::string, std::string> variables) {
  return [variables](const char* name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    // An absent variable gives nullopt, which differs from one set to an empty string; the cases
    // with an empty QT_QPA_PLATFORM or DISPLAY depend on that difference.
    if (found == variables.end()) {
      return std::nullopt;
    }
    return found->second;
  };
}

struct CandidatesCase {
  const char* Name;
  std::map<std::string, std::string> Variables;
  DisplayOptions Options;
  std::vector<std::string> Expected;
};

void PrintTo(const CandidatesCase& row, std::ostream* out) {
  *out << row.Name;
}

class PlatformCandidatesTest : public ::testing::TestWithParam<CandidatesCase> {};

TEST_P(PlatformCandidatesTest, InQtsOrder) {
  const CandidatesCase& c = GetParam();
  EXPECT_EQ(PlatformCandidates(With(c.Variables), c.Options), c.Expected);
}

const CandidatesCase CandidatesCases[] = {
    {"NothingSetMeansX", {}, {}, {"xcb"}},
    {"X11Session", {{"XDG_SESSION_TYPE", "x11"}}, {}, {"xcb"}},
    {"WaylandSessionFallsBackToX", {{"XDG_SESSION_TYPE", "wayland"}}, {}, {"wayland", "xcb"}},
    {"WaylandDisplayFallsBackToX", {{"WAYLAND_DISPLAY", "wayland-1"}}, {}, {"wayland", "xcb"}},
    {"EmptyWaylandDisplayIsSetToo", {{"WAYLAND_DISPLAY", ""}}, {}, {"wayland", "xcb"}},
    {"QtQpaPlatformWins",
     {{"XDG_SESSION_TYPE", "wayland"}, {"QT_QPA_PLATFORM", "offscreen"}},
     {},
     {"offscreen"}},
    {"ListWithOptions", {{"QT_QPA_PLATFORM", "Wayland:foo=1;xcb"}}, {}, {"wayland", "xcb"}},
    {"EmptyQtQpaPlatformIsUnset", {{"QT_QPA_PLATFORM", ""}}, {}, {"xcb"}},
    {"PlatformOptionWinsOverAll", {{"QT_QPA_PLATFORM", "xcb"}}, {"offscreen", {}}, {"offscreen"}},
};

// Name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PlatformCandidatesTest, ::testing::ValuesIn(CandidatesCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A scratch runtime folder in which compositors' sockets listen, made under a name nobody can
// know beforehand, as a runtime folder is the user's alone.
class RuntimeFolder {
 public:
  RuntimeFolder() {
    std::string made = (std::filesystem::temp_directory_path() / "brenvik_runtime_XXXXXX").string();
    EXPECT_NE(mkdtemp(made.data()), nullptr) << made;
    folder_ = made;
  }
  ~RuntimeFolder() {
    for (const int fd : sockets_) {
      close(fd);
    }
    std::filesystem::remove_all(folder_);
  }
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;

  std::string Path() const { return folder_.string(); }

  // A name that makes Path()/name exactly length bytes long.
  std::string NameForPathOf(std::size_t length) const {
    return "wayland-" + std::string(length - Path().size() - 1 - 8, 'x');
  }

  // A socket that accepts connections at Path()/name. A path of all of sun_path's 108 bytes
  // is bound without its terminating zero, which Linux allows; a longer one cannot be bound.
  bool Listen(const std::string& name) {
    const std::string path = Path() + "/" + name;
    sockaddr_un address{};
    if (path.size() > sizeof(address.sun_path)) {
      return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockets_.push_back(fd);
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) +
                                               std::min(path.size() + 1, sizeof(address.sun_path)));
    return bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 && listen(fd, 4) == 0;
  }

 private:
  std::filesystem::path folder_;
  std::vector<int> sockets_;
};

// The rows' texts name the runtime folder as "{runtime}", its path relative to the working
// directory as "{relative}", and "{107}" for a socket name that makes a path of 107 bytes.
struct WaylandCase {
  const char* Name;
  std::vector<std::string> Sockets;
  std::map<std::string, std::string> Variables;
  const char* Platform;
  bool Opens;
};

void PrintTo(const WaylandCase& row, std::ostream* out) {
  *out << row.Name;
}

std::string Expand(std::string text, const RuntimeFolder& runtime) {
  const std::map<std::string, std::string> words = {
      {"{runtime}", runtime.Path()},
      {"{relative}",
       std::filesystem::relative(runtime.Path(), std::filesystem::current_path()).string()},
      {"{107}", runtime.NameForPathOf(107)},
      {"{108}", runtime.NameForPathOf(108)},
      {"{109}", runtime.NameForPathOf(109)}};
  for (const auto& [word, value] : words) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word)) {
      text.replace(at, word.size(), value);
    }
  }
  return text;
}

class CanOpenWaylandTest : public ::testing::TestWithParam<WaylandCase> {};

TEST_P(CanOpenWaylandTest, AsTheClientLibraryConnects) {
  const WaylandCase& c = GetParam();
  RuntimeFolder runtime;
  ASSERT_LT(runtime.Path().size(), 90U) << "the temporary folder leaves no room for the names";
  for (const std::string& name : c.Sockets) {
    ASSERT_TRUE(runtime.Listen(Expand(name, runtime))) << name;
  }
  std::map<std::string, std::string> variables;
  for (const auto& [name, value] : c.Variables) {
    variables[name] = Expand(value, runtime);
  }
  EXPECT_EQ(CanOpenPlatform(c.Platform, With(variables)), c.Opens);
}

const WaylandCase WaylandCases[] = {
    {"NamedSocketInTheRuntimeFolder",
     {"wayland-test"},
     {{"XDG_RUNTIME_DIR", "{runtime}"}, {"WAYLAND_DISPLAY", "wayland-test"}},
     "wayland",
     true},
    {"AbsoluteSocketPathNeedsNoRuntimeFolder",
     {"wayland-test"},
     {{"WAYLAND_DISPLAY", "{runtime}/wayland-test"}},
     "wayland",
     true},
    {"AnotherNameIsNotThere",
     {"wayland-test"},
     {{"XDG_RUNTIME_DIR", "{runtime}"}, {"WAYLAND_DISPLAY", "wayland-9"}},
     "wayland",
     false},
    {"UnsetNameMeansWaylandZero",
     {"wayland-0"},
     {{"XDG_RUNTIME_DIR", "{runtime}"}},
     "wayland",
     true},
    {"WaylandZeroIsNotThere", {"wayland-1"}, {{"XDG_RUNTIME_DIR", "{runtime}"}}, "wayland", false},
    {"EmptyNameIsNotWaylandZero",
     {"wayland-0"},
     {{"XDG_RUNTIME_DIR", "{runtime}"}, {"WAYLAND_DISPLAY", ""}},
     "wayland",
     false},
    {"NoRuntimeFolderToLookIn",
     {"wayland-test"},
     {{"WAYLAND_DISPLAY", "wayland-test"}},
     "wayland",
     false},
    {"RelativeRuntimeFolderIsRefused",
     {"wayland-test"},
     {{"XDG_RUNTIME_DIR", "{relative}"}, {"WAYLAND_DISPLAY", "wayland-test"}},
     "wayland",
     false},
    {"SocketHandedOverByTheCompositor", {}, {{"WAYLAND_SOCKET", "3"}}, "wayland", true},
    {"WaylandEglNeedsTheSocketToo", {}, {{"XDG_RUNTIME_DIR", "{runtime}"}}, "wayland-egl", false},
    {"WaylandEglOpensTheSocket",
     {"wayland-0"},
     {{"XDG_RUNTIME_DIR", "{runtime}"}},
     "wayland-egl",
     true},
    // sun_path holds 108 bytes: 107 and the terminating zero fit; 108 do not, though the
    // socket is there (an off-by-one here also overflows the address on the stack); 109 cannot
    // be bound at all.
    {"PathOf107BytesFits",
     {"{107}"},
     {{"XDG_RUNTIME_DIR", "{runtime}"}, {"WAYLAND_DISPLAY", "{107}"}},
     "wayland",
     true},
    {"PathOf108BytesLeavesNoRoomForTheZero",
     {"{108}"},
     {{"XDG_RUNTIME_DIR", "{runtime}"}, {"WAYLAND_DISPLAY", "{108}"}},
     "wayland",
     false},
    {"AbsolutePathOf108Bytes",
     {"{108}"},
     {{"WAYLAND_DISPLAY", "{runtime}/{108}"}},
     "wayland",
     false},
    {"PathOf109Bytes",
     {},
     {{"XDG_RUNTIME_DIR", "{runtime}"}, {"WAYLAND_DISPLAY", "{109}"}},
     "wayland",
     false},
};

INSTANTIATE_TEST_SUITE_P(Cases, CanOpenWaylandTest, ::testing::ValuesIn(WaylandCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Just enough of an X server for a client to connect: it answers every connection's set-up
// request with success and an empty screen list. It listens in the abstract socket namespace,
// where the X client library looks first for a local display, on the first free display
// number from 59000 on.
class FakeXServer {
 public:
  FakeXServer() {
    for (int number = 59000; number < 59100 && display_.empty(); ++number) {
      const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::memcpy(address.sun_path + 1, name.data(), name.size());
      const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
      if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
          listen(fd, 4) == 0) {
        fd_ = fd;
        display_ = ":" + std::to_string(number);
      } else {
        close(fd);
      }
    }
    if (fd_ >= 0) {
      server_ = std::thread([this] { Serve(); });
    }
  }
  ~FakeXServer() {
    if (fd_ >= 0) {
      // Wakes the accept() of the server thread.
      shutdown(fd_, SHUT_RDWR);
      server_.join();
      close(fd_);
    }
  }
  FakeXServer(const FakeXServer&) = delete;
  FakeXServer& operator=(const FakeXServer&) = delete;

  // ":59000", or empty when no display number was free.
  const std::string& Display() const { return display_; }

 private:
  void Serve() const {
    for (int client = accept(fd_, nullptr, nullptr); client >= 0;
         client = accept(fd_, nullptr, nullptr)) {
      unsigned char request[12];
      if (read(client, request, sizeof(request)) == static_cast<ssize_t>(sizeof(request))) {
        // Success, protocol 11.0, then 8 words of a set-up with nothing in it.
        unsigned char reply[40] = {1, 0, 11, 0, 0, 0, 8, 0};
        (void)!write(client, reply, sizeof(reply));
        // Until the client hangs up (it may still send the authorisation it had).
        unsigned char rest[256];
        while (read(client, rest, sizeof(rest)) > 0) {
        }
      }
      close(client);
    }
  }

  int fd_ = -1;
  std::string display_;
  std::thread server_;
};

struct XCase {
  const char* Name;
  std::map<std::string, std::string> Variables;
  // "{server}" stands for the fake server's display.
  std::optional<std::string> DisplayOption;
  bool Opens;
};

void PrintTo(const XCase& row, std::ostream* out) {
  *out << row.Name;
}

class CanOpenXTest : public ::testing::TestWithParam<XCase> {};

TEST_P(CanOpenXTest, ConnectsToTheServerQtWouldUse) {
  const XCase& c = GetParam();
  const FakeXServer server;
  ASSERT_FALSE(server.Display().empty()) << "no free display number";
  const auto expand = [&server](const std::string& text) {
    return text == "{server}" ? server.Display() : text;
  };
  std::map<std::string, std::string> variables;
  for (const auto& [name, value] : c.Variables) {
    variables[name] = expand(value);
  }
  DisplayOptions options;
  if (c.DisplayOption) {
    options.Display = expand(*c.DisplayOption);
  }
  EXPECT_EQ(CanOpenPlatform("xcb", With(variables), options), c.Opens);
}

// No server listens on display 59999 (Xvfb takes the lowest free number, the fake server one
// below 59100): nothing in the test set-up starts one.
const XCase XCases[] = {
    {"DisplayNotSet", {}, std::nullopt, false},
    {"DisplayEmpty", {{"DISPLAY", ""}}, std::nullopt, false},
    {"NoServerThere", {{"DISPLAY", ":59999"}}, std::nullopt, false},
    {"ServerThere", {{"DISPLAY", "{server}"}}, std::nullopt, true},
    {"DisplayOptionWithoutDisplay", {}, "{server}", true},
    {"DisplayOptionWinsOverDisplay", {{"DISPLAY", ":59999"}}, "{server}", true},
    {"DisplayOptionToNoServer", {{"DISPLAY", "{server}"}}, ":59999", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, CanOpenXTest, ::testing::ValuesIn(XCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CanOpenPlatform, PlatformsWithoutADisplayOpen) {
  EXPECT_TRUE(CanOpenPlatform("offscreen", With({})));
  EXPECT_TRUE(CanOpenPlatform("minimal", With({})));
}

struct FailureCase {
  const char* Name;
  std::map<std::string, std::string> Variables;
  DisplayOptions Options;
  const char* Line;
};

void PrintTo(const FailureCase& row, std::ostream* out) {
  *out << row.Name;
}

class DisplayFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DisplayFailureTest, OneLineNamingWhatWasTried) {
  const FailureCase& c = GetParam();
  EXPECT_EQ(DisplayFailure(With(c.Variables), c.Options), c.Line);
}

const FailureCase FailureCases[] = {
    {"NothingSet", {}, {}, "brenvik: cannot open the display (X11: DISPLAY is not set)"},
    {"WaylandSessionAndNoServer",
     {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":59999"}},
     {},
     "brenvik: cannot open the display (Wayland: WAYLAND_DISPLAY is not set; X11: "
     "DISPLAY=:59999)"},
    {"NoCompositor",
     {{"WAYLAND_DISPLAY", "wayland-87"}},
     {},
     "brenvik: cannot open the display (Wayland: WAYLAND_DISPLAY=wayland-87; X11: DISPLAY is "
     "not set)"},
    {"DisplayOption",
     {{"DISPLAY", ":59998"}},
     {std::nullopt, ":59999"},
     "brenvik: cannot open the display (X11: -display :59999)"},
    {"OtherPlatformsByName",
     {{"QT_QPA_PLATFORM", "wayland-egl;xcb"}},
     {"bogus;XCB", std::nullopt},
     "brenvik: cannot open the display (platform bogus; X11: DISPLAY is not set)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DisplayFailureTest, ::testing::ValuesIn(FailureCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(DisplayProblem, TheFailureUnlessACandidateOpens) {
  EXPECT_EQ(DisplayProblem(With({{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":59999"}}), {}),
            "brenvik: cannot open the display (Wayland: WAYLAND_DISPLAY is not set; X11: "
            "DISPLAY=:59999)");
  EXPECT_EQ(DisplayProblem(With({{"QT_QPA_PLATFORM", "offscreen"}}), {}), std::nullopt);
  RuntimeFolder runtime;
  ASSERT_TRUE(runtime.Listen("wayland-test"));
  EXPECT_EQ(
      DisplayProblem(
          With({{"XDG_RUNTIME_DIR", runtime.Path()}, {"WAYLAND_DISPLAY", "wayland-test"}}), {}),
      std::nullopt)
      << "the first candidate opens";
  const FakeXServer server;
  ASSERT_FALSE(server.Display().empty());
  EXPECT_EQ(
      DisplayProblem(With({{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", server.Display()}}), {}),
      std::nullopt)
      << "the second candidate opens";
}

}  // namespace
}  // namespace brenvik
