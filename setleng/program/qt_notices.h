#pragma once
// The engine program's notices: message boxes without owner when a display
// is reachable, standard error otherwise (platform::StandaloneNotices), so
// the engine never blocks without a user.
#include <string>

#include "platform/standalone_notice.h"
#include "setleng/notices.h"

namespace setleng::program {

class QtNotices : public setleng::Notices {
 public:
  // argc and argv of main, which outlive this object.
  QtNotices(int& argc, char** argv) : notices_(argc, argv) {}

  void Notice(const std::string& text, const std::string& caption) override {
    notices_.Show(text, caption);
  }

 private:
  platform::StandaloneNotices notices_;
};

}  // namespace setleng::program
