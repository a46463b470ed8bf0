// Brenvik: a puzzle of lights and switches in one window.
#include <QApplication>

#include "app/command_line.h"
#include "app/platform_failure.h"
#include "app/save_folder.h"
#include "app/shutdown_watch.h"
#include "app/terminal_words.h"
#include "app/translation.h"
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
  brenvik::PaintWithSharedMemoryOnly();
  // A platform Qt cannot start after all ends the game with the same one line.
  brenvik::EndOnPlatformFailure(brenvik::DisplayFailureLine(commandLine));
  QApplication app(argc, argv);
  brenvik::InstallTranslations(app);
  // The data folder, and one game per save: a second start only brings the first one forward.
  std::unique_ptr<brenvik::SingleInstance> instance;
  if (const std::optional<int> status = brenvik::TakeSaveFolder(commandLine, instance)) {
    return *status;
  }
  // Wayland desktops match the window to its menu entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.brenvik.Brenvik"));
  brenvik::Form1 form;
  form.Session().Keeper().SetWords(brenvik::TranslatedSaveWords());
  instance->BringForwardOnRequest(form);
  // Made after the window and gone before it: a signal, a logout or a lost display save the game,
  // and so does an event loop that ends without a close. A game that ends unsaved (the save
  // failed, or the player closed without it) says so in its status.
  brenvik::ShutdownWatch watch(form, form.Session().Keeper());
  form.show();
  return watch.RunEventLoop();
}
