#pragma once
// The main window's pan bars for tests: keeps each bar's value and writes
// one text line per change, e.g.
//   pan h 0
// A hook runs on every change, as the window's pan handler would.
#include <functional>
#include <string>
#include <vector>

#include "kosmcalc/model/view_window.h"

namespace test {

class RecordingPanBars : public kosmcalc::model::PanBarPort {
 public:
  using PanBar = kosmcalc::model::PanBar;

  // Lines go to log when given, else to these bars' own lines.
  explicit RecordingPanBars(std::vector<std::string>* log = nullptr) : out_(log ? *log : lines) {}

  void SetPanBarValue(PanBar bar, std::int16_t value) override {
    (bar == PanBar::Horizontal ? h : v) = value;
    out_.push_back(std::string("pan ") + (bar == PanBar::Horizontal ? "h " : "v ") +
                   std::to_string(value));
    if (on_change) on_change(bar);
  }
  std::int16_t PanBarValue(PanBar bar) const override { return bar == PanBar::Horizontal ? h : v; }

  std::int16_t h = 0;
  std::int16_t v = 0;
  std::function<void(PanBar)> on_change;
  std::vector<std::string> lines;

 private:
  std::vector<std::string>& out_;
};

}  // namespace test
