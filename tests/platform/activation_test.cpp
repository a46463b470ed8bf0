// Bringing the window forward for another start: the launch's time read from a startup id, the
// message that ends a launch, and a minimised window shown again with nothing of the token left
// behind.
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/activation.h"

namespace brenvik {
namespace {

TEST(StartupIdTime, ReadsTheLaunchsTimeOnly) {
  struct Row {
    const char* Id;
    std::optional<std::uint32_t> Time;
  };
  const Row rows[] = {
      {"kwin-1234-5678-brenvik_TIME98765", 98765u},
      // Only the last _TIME counts, and only when digits alone follow it.
      {"host_TIME1-launcher_TIME42", 42u},
      {"gnome-shell-launch/brenvik-12-host-_TIME4294967295", 4294967295u},
      {"gnome-shell-launch_TIME4294967296", std::nullopt},
      {"launch_TIME0", std::nullopt},
      {"launch_TIME", std::nullopt},
      {"launch_TIME12x", std::nullopt},
      {"a-wayland-activation-token", std::nullopt},
      {"", std::nullopt},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(StartupIdTime(row.Id), row.Time) << row.Id;
  }
}

TEST(StartupRemoveMessage, QuotesOnlyWhatTheDesktopWouldSplit) {
  struct Row {
    const char* Id;
    const char* Message;
  };
  const Row rows[] = {
      {"launcher.py-2916-host-brenvik-0_TIME11405506",
       "remove: ID=launcher.py-2916-host-brenvik-0_TIME11405506"},
      // A quote or a backslash unescaped would end the value early or swallow the next character.
      {"launch\"1", "remove: ID=\"launch\\\"1\""},
      {"path\\to_TIME5", "remove: ID=\"path\\\\to_TIME5\""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(StartupRemoveMessage(row.Id), row.Message) << row.Id;
  }
}

TEST(BringWindowForward, ShowsAMinimisedWindowAndLeavesNoToken) {
  unsetenv("XDG_ACTIVATION_TOKEN");
  QWidget window;
  window.showMinimized();
  ASSERT_TRUE(window.isMinimized());
  BringWindowForward(window, "launcher-token", "launch_TIME77");
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isMinimized());
  EXPECT_EQ(std::getenv("XDG_ACTIVATION_TOKEN"), nullptr)
      << "a token left for the game's own later requests or children";
}

}  // namespace
}  // namespace brenvik

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // gtest_discover_tests lists the tests at build time, without the tests' environment: the
  // listing makes no application, so nothing of the machine's is read or left behind.
  if (GTEST_FLAG_GET(list_tests)) {
    return RUN_ALL_TESTS();
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
