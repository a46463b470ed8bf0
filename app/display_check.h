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

// The platforms Qt tries, in its order: those named by platformArgument (the -platform option)
// or else QT_QPA_PLATFORM ("wayland;xcb", each with its own ":options"), or else the session's
// (wayland when XDG_SESSION_TYPE says so) and then xcb. Only the names, lower case.
std::vector<std::string> PlatformCandidates(const Environment& environment,
                                            const std::optional<std::string>& platformArgument);

// Whether the named platform can be opened: xcb connects to $DISPLAY, wayland to the
// compositor's socket; any other platform (offscreen, minimal, a frame buffer) needs no
// display and counts as open.
bool CanOpenPlatform(const std::string& platform, const Environment& environment);

// Nothing when one of the candidates opens; otherwise the one line to print, naming what was
// tried ("brenvik: cannot open the display (DISPLAY is not set)").
std::optional<std::string> DisplayProblem(const Environment& environment,
                                          const std::optional<std::string>& platformArgument);

}  // namespace brenvik
