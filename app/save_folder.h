// The folder of the save made this game's before the save is read: with --data-dir the data
// folder checked and entered, the folder taken for this one game, and an older save moved in.
#pragma once

#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/single_instance.h"

namespace brenvik {

// Run with the application made and the translations in, before the window. Returns the exit
// status when this start must not play, after its line on standard error (and, where the
// running game cannot be reached, a dialog): 0 when the game that already runs with this save
// was brought forward, 1 when the data folder cannot be used, the old save cannot be moved, or
// the running game does not answer. Otherwise instance holds this game's claim on the folder.
// token is this start's launch token, handed on to a game that already runs.
std::optional<int> TakeSaveFolder(const CommandLine& commandLine, const LaunchToken& token,
                                  std::unique_ptr<SingleInstance>& instance);

}  // namespace brenvik
