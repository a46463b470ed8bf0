// Brenvik: a puzzle of lights and switches in one window.
#include <malloc.h>

#include <QApplication>

#include "app/command_line.h"
#include "app/platform_failure.h"
#include "app/save_folder.h"
#include "app/shutdown_watch.h"
#include "app/terminal_words.h"
#include "app/translation.h"
#include "platform/activation.h"
#include "platform/wayland/buffer_integration.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
  // --help and --version answer without a display; a missing display ends the game here with
  // one line instead of a core dump, before anything is read or written.
  const brenvik::CommandLine commandLine =
      brenvik::ParseCommandLine(brenvik::Arguments(argc, argv));
  if (commandLine.Action != brenvik::StartAction::Play) {
    return brenvik::AnswerCommandLine(commandLine, argc, argv);
  }
  if (!brenvik::PrepareToPlay(commandLine)) {
    return 1;
  }
  // Before the toolkit starts any thread: an ending signal is the window's thread's alone.
  brenvik::ShutdownWatch::HoldEndingSignals(true);
  brenvik::PaintWithSharedMemoryOnly();
  // Read before the toolkit starts: Qt's X11 platform takes DESKTOP_STARTUP_ID out of the
  // environment as it connects, and a second start hands it on to the running game.
  const brenvik::LaunchToken launchToken = brenvik::LaunchTokenFromEnvironment();
  // A platform Qt cannot start after all ends the game with the same one line.
  brenvik::EndOnPlatformFailure(brenvik::DisplayFailureLine(commandLine));
  QApplication app(argc, argv);
  brenvik::InstallTranslations(app);
  // The data folder, and one game per save: a second start only brings the first one forward.
  // A start that only meets the running game stays as easy to end as any program.
  brenvik::ShutdownWatch::HoldEndingSignals(false);
  std::unique_ptr<brenvik::SingleInstance> instance;
  if (const std::optional<int> status =
          brenvik::TakeSaveFolder(commandLine, launchToken, instance)) {
    return *status;
  }
  brenvik::ShutdownWatch::HoldEndingSignals(true);
  // Wayland desktops match the window to its menu entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.brenvik.Brenvik"));
  brenvik::Form1 form;
  form.Session().Keeper().SetWords(brenvik::TranslatedSaveWords());
  // Another start with this save brings this window forward, with that start's launch token;
  // once the game is ending it is told so, and waits to be the game itself.
  instance->AnswerRequests(
      [&form](const brenvik::LaunchToken& token) {
        brenvik::BringWindowForward(form, token.ActivationToken, token.StartupId);
      },
      [&form] { return brenvik::ShutdownWatch::GameEnding(form.Session().Keeper()); });
  // Made after the window and gone before it: a signal, a logout or a lost display save the game,
  // and so does an event loop that ends without a close. A game that ends unsaved (the save
  // failed, or the player closed without it) says so in its status.
  brenvik::ShutdownWatch watch(form, form.Session().Keeper());
  form.show();
  // What the start freed (the icons' pictures decoded for the window system, the panel's
  // measuring) goes back to the system rather than staying in the program's memory unused.
#ifdef __GLIBC__
  malloc_trim(0);
#endif
  return watch.RunEventLoop();
}
