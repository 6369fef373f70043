#pragma once
// Records the engine's notices instead of showing them.
#include <string>
#include <vector>

#include "setleng/input/notices.h"

namespace test {

class RecordingNotices : public setleng::Notices {
 public:
  void Notice(const std::string& text, const std::string& caption) override {
    shown.push_back(caption + ": " + text);
  }
  std::vector<std::string> shown;
};

}  // namespace test
