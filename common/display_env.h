#pragma once

// Which window platforms a program may try, read from the environment alone,
// so that a program without the toolkit can tell whether a message box is
// worth loading it for, and one with it never ends on a display it cannot
// reach.

#include <cstdlib>
#include <string>
#include <string_view>

namespace common {

inline bool EnvironmentSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

inline bool HeadlessPlatform(std::string_view name) {
  return name == "offscreen" || name == "minimal";
}

// The platforms to try, ending in "offscreen": a display that cannot be
// reached then gives a headless application instead of ending the process.
// Empty when no display is named at all or a headless platform is chosen.
inline std::string DisplayPlatformList() {
  if (EnvironmentSet("QT_QPA_PLATFORM")) {
    const std::string chosen = std::getenv("QT_QPA_PLATFORM");
    if (HeadlessPlatform(chosen)) return {};
    return chosen + ";offscreen";
  }
  std::string list;
  if (EnvironmentSet("WAYLAND_DISPLAY")) list += "wayland;";
  if (EnvironmentSet("DISPLAY")) list += "xcb;";
  if (list.empty()) return {};
  return list + "offscreen";
}

}  // namespace common
