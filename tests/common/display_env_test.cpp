#include "common/display_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Sets or clears the three variables for one case and puts back what the
// test process had when it ends.
class DisplayEnvironment {
 public:
  DisplayEnvironment(const char* platform, const char* wayland, const char* display) {
    Set("QT_QPA_PLATFORM", platform);
    Set("WAYLAND_DISPLAY", wayland);
    Set("DISPLAY", display);
  }
  ~DisplayEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value.has_value) {
        setenv(name, value.text.c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
  }

 private:
  struct Saved {
    bool has_value = false;
    std::string text;
  };
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, Saved{old != nullptr, old != nullptr ? old : ""}});
    if (value == nullptr) {
      unsetenv(name);
    } else {
      setenv(name, value, 1);
    }
  }
  std::vector<std::pair<const char*, Saved>> saved_;
};

TEST(DisplayPlatformList, FollowsTheNamedDisplayAndEndsHeadless) {
  struct Case {
    const char* platform;
    const char* wayland;
    const char* display;
    const char* list;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, ""},
      {nullptr, "", "", ""},
      {nullptr, nullptr, ":0", "xcb;offscreen"},
      {nullptr, "wayland-0", ":0", "wayland;xcb;offscreen"},
      {"offscreen", nullptr, ":0", ""},
      {"minimal", "wayland-0", nullptr, ""},
      {"xcb", nullptr, nullptr, "xcb;offscreen"},
      {"", nullptr, ":1", "xcb;offscreen"},
  };
  for (const Case& c : cases) {
    const DisplayEnvironment environment(c.platform, c.wayland, c.display);
    EXPECT_EQ(common::DisplayPlatformList(), c.list)
        << (c.platform ? c.platform : "-") << " " << (c.wayland ? c.wayland : "-") << " "
        << (c.display ? c.display : "-");
  }
}

}  // namespace
