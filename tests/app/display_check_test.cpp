// The display check before Qt starts: which platforms Qt would try, and whether each opens.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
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
  // nullopt stands for no platform option; a value here beats even QT_QPA_PLATFORM.
  std::optional<std::string> PlatformArgument;
  std::vector<std::string> Expected;
};

class PlatformCandidatesTest : public ::testing::TestWithParam<CandidatesCase> {};

TEST_P(PlatformCandidatesTest, InQtsOrder) {
  const CandidatesCase& c = GetParam();
  EXPECT_EQ(PlatformCandidates(With(c.Variables), c.PlatformArgument), c.Expected);
}

// Expected names are lower case and without options: "Wayland:foo=1;xcb" splits at the semicolon,
// loses ":foo=1" and gives {"wayland", "xcb"}.
const CandidatesCase CandidatesCases[] = {
    {"NothingSetMeansX", {}, std::nullopt, {"xcb"}},
    {"X11Session", {{"XDG_SESSION_TYPE", "x11"}}, std::nullopt, {"xcb"}},
    {"WaylandSessionFallsBackToX",
     {{"XDG_SESSION_TYPE", "wayland"}},
     std::nullopt,
     {"wayland", "xcb"}},
    {"QtQpaPlatformWins",
     {{"XDG_SESSION_TYPE", "wayland"}, {"QT_QPA_PLATFORM", "offscreen"}},
     std::nullopt,
     {"offscreen"}},
    {"ListWithOptions",
     {{"QT_QPA_PLATFORM", "Wayland:foo=1;xcb"}},
     std::nullopt,
     {"wayland", "xcb"}},
    {"EmptyQtQpaPlatformIsUnset", {{"QT_QPA_PLATFORM", ""}}, std::nullopt, {"xcb"}},
    {"PlatformOptionWinsOverAll",
     {{"QT_QPA_PLATFORM", "xcb"}},
     std::string("offscreen"),
     {"offscreen"}},
};

// Name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PlatformCandidatesTest, ::testing::ValuesIn(CandidatesCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A compositor's socket that accepts connections, in a scratch runtime folder.
class WaylandSocket {
 public:
  WaylandSocket() {
    folder_ =
        std::filesystem::temp_directory_path() / ("brenvik_runtime_" + std::to_string(getpid()));
    // The process id in the folder name keeps test processes running side by side apart. Two
    // objects in one process would share the folder, so the tests hold one at a time.
    std::filesystem::create_directories(folder_);
    const std::string path = (folder_ / "wayland-test").string();
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    // bind fails when the path already exists, so a socket file left by an earlier run has to go
    // first.
    unlink(path.c_str());
    // No accept call is needed: the kernel completes a connect as long as the listen queue has
    // room. The result is kept for the tests to assert on.
    listening_ = bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                 listen(fd_, 4) == 0;
  }
  ~WaylandSocket() {
    // Closing the descriptor leaves the socket's file on disk; removing the folder clears it.
    close(fd_);
    std::filesystem::remove_all(folder_);
  }
  // A copy would close the same descriptor and remove the same folder a second time.
  WaylandSocket(const WaylandSocket&) = delete;
  WaylandSocket& operator=(const WaylandSocket&) = delete;
  bool Listening() const { return listening_; }
  std::string Folder() const { return folder_.string(); }

 private:
  std::filesystem::path folder_;
  int fd_ = -1;
  bool listening_ = false;
};

TEST(CanOpenPlatform, WaylandNeedsTheCompositorsSocket) {
  const WaylandSocket compositor;
  ASSERT_TRUE(compositor.Listening());
  EXPECT_TRUE(CanOpenPlatform("wayland", With({{"XDG_RUNTIME_DIR", compositor.Folder()},
                                               {"WAYLAND_DISPLAY", "wayland-test"}})));
  EXPECT_TRUE(CanOpenPlatform("wayland",
                              With({{"WAYLAND_DISPLAY", compositor.Folder() + "/wayland-test"}})))
      << "an absolute socket path needs no runtime folder";
  EXPECT_FALSE(CanOpenPlatform("wayland", With({{"XDG_RUNTIME_DIR", compositor.Folder()},
                                                {"WAYLAND_DISPLAY", "wayland-9"}})));
  EXPECT_FALSE(CanOpenPlatform("wayland", With({{"XDG_RUNTIME_DIR", compositor.Folder()}})))
      << "wayland-0 is the default and is not there";
  EXPECT_FALSE(CanOpenPlatform("wayland", With({{"WAYLAND_DISPLAY", "wayland-test"}})))
      << "no runtime folder to find the socket in";
}

TEST(CanOpenPlatform, XNeedsAServer) {
  EXPECT_FALSE(CanOpenPlatform("xcb", With({})));
  EXPECT_FALSE(CanOpenPlatform("xcb", With({{"DISPLAY", ""}})));
  // No server listens on display 59999 (Xvfb takes the lowest free number) here: nothing in the
  // test set-up starts one.
  EXPECT_FALSE(CanOpenPlatform("xcb", With({{"DISPLAY", ":59999"}})));
}

TEST(CanOpenPlatform, PlatformsWithoutADisplayOpen) {
  EXPECT_TRUE(CanOpenPlatform("offscreen", With({})));
  EXPECT_TRUE(CanOpenPlatform("minimal", With({})));
}

TEST(DisplayProblem, OneLineNamingWhatWasTried) {
  EXPECT_EQ(DisplayProblem(With({}), std::nullopt),
            "brenvik: cannot open the display (X11: DISPLAY is not set)");
  // Failures are joined in candidate order, Wayland before X11; an unset variable is reported as
  // not set, a set one with its value.
  EXPECT_EQ(
      DisplayProblem(With({{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":59999"}}), std::nullopt),
      "brenvik: cannot open the display (Wayland: WAYLAND_DISPLAY is not set; X11: "
      "DISPLAY=:59999)");
  EXPECT_EQ(DisplayProblem(With({{"QT_QPA_PLATFORM", "offscreen"}}), std::nullopt), std::nullopt);
  const WaylandSocket compositor;
  ASSERT_TRUE(compositor.Listening());
  // DISPLAY is unset, so the xcb fallback could not open; one working candidate is enough for no
  // problem to be reported.
  EXPECT_EQ(DisplayProblem(With({{"XDG_SESSION_TYPE", "wayland"},
                                 {"XDG_RUNTIME_DIR", compositor.Folder()},
                                 {"WAYLAND_DISPLAY", "wayland-test"}}),
                           std::nullopt),
            std::nullopt)
      << "the first candidate opens";
}

}  // namespace
}  // namespace brenvik
