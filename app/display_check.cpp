// Trying the display the way Qt's platform plugins will, cheaply and without Qt.
#include "app/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>

#ifdef BRENVIK_HAS_XCB
#include <xcb/xcb.h>
#endif

namespace brenvik {

namespace {

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for the negative values a
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// "wayland;xcb:foo=1" -> {"wayland", "xcb"}.
std::vector<std::string> PlatformNames(std::string_view list) {
  std::vector<std::string> names;
  while (!list.empty()) {
    // Without a further semicolon find() gives npos, which min() cuts to the length, so the last
    // entry needs no case of its own.
    const std::size_t end = std::min(list.find(';'), list.size());
    std::string_view entry = list.substr(0, end);
    entry = entry.substr(0, std::min(entry.find(':'), entry.size()));
    if (!entry.empty()) {
      names.push_back(Lower(std::string(entry)));
    }
    // The separator goes too, but never more than is left: "wayland;xcb:foo=1" loses 8 characters,
    // then the remaining 9, not 10.
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return names;
}

bool IsSet(const std::optional<std::string>& value) {
  return value && !value->empty();
}

// The X server Qt's xcb platform connects to: -display wins over $DISPLAY.
std::optional<std::string> XDisplay(const Environment& environment, const DisplayOptions& options) {
  return options.Display ? options.Display : environment("DISPLAY");
}

bool CanOpenX(const Environment& environment, const DisplayOptions& options) {
  const std::optional<std::string> display = XDisplay(environment, options);
  if (!IsSet(display)) {
    return false;
  }
#ifdef BRENVIK_HAS_XCB
  xcb_connection_t* connection = xcb_connect(display->c_str(), nullptr);
  const bool open = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return open;
#else
  // Without the xcb library only Qt can tell; let it try.
  return true;
#endif
}

bool CanOpenWayland(const Environment& environment) {
  // A socket handed over by the compositor is already open.
  if (IsSet(environment("WAYLAND_SOCKET"))) {
    return true;
  }
  // As the client library reads them: only an unset WAYLAND_DISPLAY means wayland-0 (an empty
  // one names the runtime folder itself), and the runtime folder must be an absolute path.
  const std::string name = environment("WAYLAND_DISPLAY").value_or("wayland-0");
  std::string path;
  if (!name.empty() && name.front() == '/') {
    path = name;
  } else {
    const std::optional<std::string> runtime = environment("XDG_RUNTIME_DIR");
    if (!IsSet(runtime) || runtime->front() != '/') {
      return false;
    }
    path = *runtime + "/" + name;
  }
  sockaddr_un address{};
  // The path and its terminating zero must fit; the client library refuses a longer one even
  // though the kernel would take a full sun_path without the zero.
  if (path.size() >= sizeof(address.sun_path)) {
    return false;
  }
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    return false;
  }
  const bool open = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  close(fd);
  return open;
}

// The words with their part in place of %1.
std::string Filled(const std::string& words, const std::string& part) {
  std::string filled = words;
  if (const std::size_t at = filled.find("%1"); at != std::string::npos) {
    filled.replace(at, 2, part);
  }
  return filled;
}

std::string Describe(const std::string& name, const Environment& environment,
                     const DisplayWords& words) {
  const std::optional<std::string> value = environment(name.c_str());
  return IsSet(value) ? name + "=" + *value : Filled(words.NotSet, name);
}

bool IsWayland(const std::string& platform) {
  return platform.rfind("wayland", 0) == 0;
}

// Where the platform looked for its display: "X11: DISPLAY=:1", "Wayland: WAYLAND_DISPLAY is
// not set", "platform eglfs".
std::string DescribePlatform(const std::string& platform, const Environment& environment,
                             const DisplayOptions& options, const DisplayWords& words) {
  if (platform == "xcb") {
    return "X11: " + (options.Display ? "-display " + *options.Display
                                      : Describe("DISPLAY", environment, words));
  }
  if (IsWayland(platform)) {
    return "Wayland: " + Describe("WAYLAND_DISPLAY", environment, words);
  }
  return Filled(words.Platform, platform);
}

}  // namespace

Environment ProcessEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    // The value is copied, since a later change to the environment may invalidate getenv's
    // pointer.
    if (const char* value = std::getenv(name); value != nullptr) {
      return std::string(value);
    }
    return std::nullopt;
  };
}

std::vector<std::string> PlatformCandidates(const Environment& environment,
                                            const DisplayOptions& options) {
  if (IsSet(options.Platform)) {
    return PlatformNames(*options.Platform);
  }
  if (const std::optional<std::string> chosen = environment("QT_QPA_PLATFORM"); IsSet(chosen)) {
    return PlatformNames(*chosen);
  }
  std::vector<std::string> names;
  if (environment("WAYLAND_DISPLAY") || environment("XDG_SESSION_TYPE").value_or("") == "wayland") {
    names.emplace_back("wayland");
  }
  names.emplace_back("xcb");
  return names;
}

bool CanOpenPlatform(const std::string& platform, const Environment& environment,
                     const DisplayOptions& options) {
  if (platform == "xcb") {
    return CanOpenX(environment, options);
  }
  if (IsWayland(platform)) {
    return CanOpenWayland(environment);
  }
  return true;
}

std::string DisplayFailure(const Environment& environment, const DisplayOptions& options,
                           const DisplayWords& words) {
  std::string tried;
  for (const std::string& platform : PlatformCandidates(environment, options)) {
    if (!tried.empty()) {
      tried += "; ";
    }
    tried += DescribePlatform(platform, environment, options, words);
  }
  return Filled(words.Line, tried);
}

std::optional<std::string> DisplayProblem(const Environment& environment,
                                          const DisplayOptions& options,
                                          const DisplayWords& words) {
  for (const std::string& platform : PlatformCandidates(environment, options)) {
    if (CanOpenPlatform(platform, environment, options)) {
      return std::nullopt;
    }
  }
  return DisplayFailure(environment, options, words);
}

}  // namespace brenvik
