// A platform that Qt cannot load or start ends the process with the game's one line and status
// 1; Qt's messages of a start that works still reach the handler installed before, and a fatal
// message after the start still aborts.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QString>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/platform_failure.h"

namespace brenvik {
namespace {

constexpr char Line[] = "brenvik: cannot open the display (platform test)";

// The application object's arguments, which must outlive it.
struct Arguments {
  explicit Arguments(std::vector<std::string> extra) : Texts(std::move(extra)) {
    Texts.insert(Texts.begin(), "platform_failure_tests");
    for (std::string& text : Texts) {
      Pointers.push_back(text.data());
    }
    Pointers.push_back(nullptr);
    Count = static_cast<int>(Texts.size());
  }
  std::vector<std::string> Texts;
  std::vector<char*> Pointers;
  int Count = 0;
};

// Starts an application with the handler installed, as the game does.
void Start(const std::map<std::string, std::string>& variables,
           const std::vector<std::string>& extra) {
  for (const auto& [name, value] : variables) {
    setenv(name.c_str(), value.c_str(), 1);
  }
  EndOnPlatformFailure(Line);
  Arguments arguments(extra);
  const QGuiApplication app(arguments.Count, arguments.Pointers.data());
}

bool HasPlugin(const char* path) {
  return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QLatin1Char('/') +
                           QString::fromLatin1(path));
}

struct FailureCase {
  const char* Name;
  std::map<std::string, std::string> Variables;
  std::vector<std::string> Arguments;
  // Plugins the case needs to fail where it means to (under the plugin folder).
  std::vector<const char*> Plugins;
};

void PrintTo(const FailureCase& row, std::ostream* out) {
  *out << row.Name;
}

class PlatformFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PlatformFailureTest, EndsWithTheOneLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const FailureCase& c = GetParam();
  for (const char* plugin : c.Plugins) {
    if (!HasPlugin(plugin)) {
      GTEST_SKIP() << plugin << " is not installed";
    }
  }
  // Exactly the line: Qt's own messages before its fatal one are held back and dropped.
  EXPECT_EXIT(Start(c.Variables, c.Arguments), ::testing::ExitedWithCode(1),
              ::testing::Eq(std::string(Line) + "\n"));
}

const FailureCase FailureCases[] = {
    {"UnknownPlatformInTheEnvironment", {{"QT_QPA_PLATFORM", "bogus"}}, {}, {}},
    {"UnknownPlatformOnTheCommandLine",
     {{"QT_QPA_PLATFORM", "offscreen"}},
     {"-platform", "bogus"},
     {}},
    {"EveryPlatformOfTheListFails", {{"QT_QPA_PLATFORM", "bogus;other"}}, {}, {}},
    // Qt's Wayland platform reports a compositor it cannot reach and gives up.
    {"CompositorNotThere",
     {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "/nonexistent/wayland-0"}},
     {},
     {}},
    // The frame buffer platform loads, then ends the start with its own fatal message while
    // it initialises: no graphics device at the configured path.
    {"PlatformFailsWhileItInitialises",
     {{"QT_QPA_PLATFORM", "eglfs"},
      {"QT_QPA_EGLFS_INTEGRATION", "eglfs_kms"},
      {"QT_QPA_EGLFS_KMS_CONFIG", MISSING_DRM_DEVICE_CONFIG}},
     {},
     {"platforms/libqeglfs.so", "egldeviceintegrations/libqeglfs-kms-integration.so"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlatformFailureTest, ::testing::ValuesIn(FailureCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct Logged {
  QtMsgType Type;
  std::string Category;
  QString Text;
  // The platform that was running when the message arrived.
  QString Platform;
};
std::vector<Logged> Messages;

void Record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  Messages.push_back({type, context.category != nullptr ? context.category : "", text,
                      QGuiApplication::platformName()});
}

TEST(PlatformStarts, HeldMessagesReachThePreviousHandler) {
  Messages.clear();
  qInstallMessageHandler(Record);
  setenv("QT_QPA_PLATFORM", "bogus;offscreen", 1);
  EndOnPlatformFailure(Line);
  {
    Arguments arguments({});
    const QGuiApplication app(arguments.Count, arguments.Pointers.data());
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    const auto aboutBogus = [](const Logged& message) {
      return message.Text.contains(QStringLiteral("\"bogus\""));
    };
    EXPECT_EQ(std::count_if(Messages.begin(), Messages.end(), aboutBogus), 1);
    const auto bogus = std::find_if(Messages.begin(), Messages.end(), aboutBogus);
    ASSERT_NE(bogus, Messages.end()) << "Qt's warning about the first platform was lost";
    EXPECT_EQ(bogus->Type, QtWarningMsg);
    EXPECT_EQ(bogus->Category, "qt.qpa.plugin");
    EXPECT_EQ(bogus->Platform, QStringLiteral("offscreen")) << "held until the platform ran";
    qWarning("after the start");
    ASSERT_FALSE(Messages.empty());
    EXPECT_EQ(Messages.back().Text, QStringLiteral("after the start"));
  }
  EXPECT_EQ(qInstallMessageHandler(nullptr), Record) << "the game's handler is out of the way";
  unsetenv("QT_QPA_PLATFORM");
}

TEST(PlatformStarts, ALaterFatalMessageStillAborts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        EndOnPlatformFailure(Line);
        Arguments arguments({});
        const QGuiApplication app(arguments.Count, arguments.Pointers.data());
        qFatal("fatal after the start");
      },
      ::testing::KilledBySignal(SIGABRT), "fatal after the start");
}

// With warnings made fatal, Qt aborts on the warning itself, after the handler has seen it: a
// held warning would be lost, so none is held.
TEST(PlatformStarts, FatalWarningsAreNotHeldBack) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(Start({{"QT_QPA_PLATFORM", "bogus"}, {"QT_FATAL_WARNINGS", "1"}}, {}),
              ::testing::KilledBySignal(SIGABRT),
              "Could not find the Qt platform plugin \"bogus\"");
}

}  // namespace
}  // namespace brenvik
