/*
 * Turns a thread-count setting into the threads a run uses, falling back to the processors online.
 */
#include "setleng/driver/engine_threads.h"

#include <charconv>
#include <cstring>

namespace setleng {

int threads_from_setting(const char* setting) {
  if (setting != nullptr) {
    const char* end = setting + std::strlen(setting);
    int asked = 0;
    const auto [stop, error] = std::from_chars(setting, end, asked);
    // Only a whole string of digits within 1 .. kMaxThreads is taken: "4x", "0" or "-2" falls
    // through.
    if (error == std::errc() && stop == end && asked >= 1 && asked <= kMaxThreads) return asked;
  }
  const unsigned online = std::thread::hardware_concurrency();
  // hardware_concurrency() may report 0 when unknown, and the clamp then gives 1.
  return std::clamp(static_cast<int>(online), 1, kMaxThreads);
}

}  // namespace setleng
