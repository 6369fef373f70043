/*
 * Checks the list of Qt platform plugins built from QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY,
 * with each case set in turn and put back by scoped variables when it ends.
 */
#include "common/display_env.h"

#include <gtest/gtest.h>

#include "tests/support/scoped_env.h"

namespace {

// Sets or clears the three variables for one case and puts back what the
// test process had when it ends.
struct DisplayEnvironment {
  DisplayEnvironment(const char* platform, const char* wayland, const char* display)
      : platform("QT_QPA_PLATFORM", platform),
        wayland("WAYLAND_DISPLAY", wayland),
        display("DISPLAY", display) {}
  test::ScopedEnv platform, wayland, display;
};

TEST(DisplayPlatformList, FollowsTheNamedDisplayAndEndsHeadless) {
  struct Case {
    const char* platform;
    const char* wayland;
    const char* display;
    const char* list;
  };
  // An empty list comes when no display is named, when the variables are empty, or when
  // QT_QPA_PLATFORM names a plugin other than xcb; an empty QT_QPA_PLATFORM counts as unset,
  // WAYLAND_DISPLAY puts wayland first, and offscreen ends every non-empty list.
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
