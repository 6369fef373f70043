// Novabump: the updater the window programs start, as a stand-in (see
// update_check.h). What it tells the user comes in a message box when a
// display is reachable, on standard error otherwise.
#include <string_view>
#include <vector>

#include "platform/standalone_notice.h"
#include "tools/novabump/update_check.h"

int main(int argc, char** argv) {
  platform::StandaloneNotices notices(argc, argv);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return novabump::CheckForUpdate(args, [&](const std::string& text, const std::string& caption) {
    notices.Show(text, caption, platform::NoticeIcon::Information);
  });
}
