// Paths of the data folder and of the one-game folder, put together as plain bytes.
#pragma once

#include <string>
#include <string_view>

namespace brenvik {

inline bool IsAbsolute(std::string_view path) {
  return !path.empty() && path.front() == '/';
}

// One slash between the two, whether or not the folder ends with one.
inline std::string Join(const std::string& folder, std::string_view name) {
  std::string path = folder;
  if (path.empty() || path.back() != '/') {
    path += '/';
  }
  path += name;
  return path;
}

}  // namespace brenvik
