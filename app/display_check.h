// Whether Qt will find a display, asked before the application object exists: without one Qt
// aborts with a core dump instead of saying what is wrong.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brenvik {

// The environment as the checks read it: a variable that is unset gives nullopt.
using Environment = std::function<std::optional<std::string>(const char* name)>;

// The process environment.
Environment ProcessEnvironment();

// Qt's window options that choose the display, as the command line gave them.
struct DisplayOptions {
  // -platform: the platforms to try, before QT_QPA_PLATFORM.
  std::optional<std::string> Platform;
  // -display: the X server, before $DISPLAY.
  std::optional<std::string> Display;
};

// The platforms Qt tries, in its order: those named by the -platform option or else by
// QT_QPA_PLATFORM ("wayland;xcb", each with its own ":options"), or else wayland when
// WAYLAND_DISPLAY is set (even empty) or XDG_SESSION_TYPE is "wayland", and then xcb. Only the
// names, lower case.
std::vector<std::string> PlatformCandidates(const Environment& environment,
                                            const DisplayOptions& options);

// Whether the named platform can be opened: xcb connects to the X server of -display or
// $DISPLAY, wayland (and its variants, wayland-egl...) to the compositor's socket as the Wayland
// client library finds it; any other platform (offscreen, minimal, a frame buffer) needs no
// display and counts as open.
bool CanOpenPlatform(const std::string& platform, const Environment& environment,
                     const DisplayOptions& options = {});

// The words of that line, each with %1 where its part goes: English unless the caller has them
// in the player's language.
struct DisplayWords {
  std::string Line = "brenvik: cannot open the display (%1)";
  // %1 is a variable's name: DISPLAY, WAYLAND_DISPLAY.
  std::string NotSet = "%1 is not set";
  // %1 is a platform of Qt's that needs no display of these two, such as eglfs.
  std::string Platform = "platform %1";
};

// The one line for a display that does not open, naming every candidate and where it looked
// ("brenvik: cannot open the display (Wayland: WAYLAND_DISPLAY=wayland-1; X11: DISPLAY is not
// set)"); also the line for Qt's own failure to start them.
std::string DisplayFailure(const Environment& environment, const DisplayOptions& options,
                           const DisplayWords& words = {});

// Nothing when one of the candidates opens; otherwise DisplayFailure.
std::optional<std::string> DisplayProblem(const Environment& environment,
                                          const DisplayOptions& options,
                                          const DisplayWords& words = {});

}  // namespace brenvik
