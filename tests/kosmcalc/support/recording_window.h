#pragma once
// The main window as model procedures see it, for tests: holds cmd_mode and
// old_mode and writes one text line per change or request, e.g.
//   cmd_mode 3
//   old_mode -99
//   refresh
//   status 1 交点計算＞線分１を指定してください
//   pointer 99
//   button 9 1
// Pass the same object for every port a procedure takes.
#include <string>
#include <vector>

#include "kosmcalc/model/pick_mode.h"
#include "kosmcalc/model/window_ports.h"

namespace test {

class RecordingWindow : public kosmcalc::model::PickModePort,
                        public kosmcalc::model::RepaintPort,
                        public kosmcalc::model::StatusBarPort,
                        public kosmcalc::model::MousePointerPort,
                        public kosmcalc::model::ToolbarPort {
 public:
  // Lines go to log when given, else to this window's own lines.
  explicit RecordingWindow(std::vector<std::string>* log = nullptr) : out_(log ? *log : lines) {}

  std::int16_t cmd_mode() const override { return cmd_mode_; }
  void set_cmd_mode(std::int16_t mode) override {
    cmd_mode_ = mode;
    out_.push_back("cmd_mode " + std::to_string(mode));
  }
  std::int16_t old_mode() const override { return old_mode_; }
  void set_old_mode(std::int16_t mode) override {
    old_mode_ = mode;
    out_.push_back("old_mode " + std::to_string(mode));
  }
  void Refresh() override {
    ++refreshes;
    out_.push_back("refresh");
  }
  void SetPanelText(int panel, const std::string& text) override {
    if (panel >= 1 && panel <= 2) panels[panel - 1] = text;
    out_.push_back("status " + std::to_string(panel) + " " + text);
  }
  void SetMousePointer(std::int16_t pointer) override {
    this->pointer = pointer;
    out_.push_back("pointer " + std::to_string(pointer));
  }
  void SetButtonValue(int index, std::int16_t value) override {
    if (index >= 0 && index < 13) buttons[index] = value;
    out_.push_back("button " + std::to_string(index) + " " + std::to_string(value));
  }

  // Sets the modes as a test's starting point, without a line.
  void StartIn(std::int16_t cmd, std::int16_t old = 0) {
    cmd_mode_ = cmd;
    old_mode_ = old;
  }

  std::vector<std::string> lines;
  int refreshes = 0;
  std::string panels[2];
  std::int16_t pointer = 0;
  std::int16_t buttons[13] = {};

 private:
  std::int16_t cmd_mode_ = 0;
  std::int16_t old_mode_ = 0;
  std::vector<std::string>& out_;
};

}  // namespace test
