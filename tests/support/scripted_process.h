#pragma once
// Starting programs, for tests: records every run as one text line
//   run DXF_FIXUP.EXE /data/a.dxf
// (the program's file name, then the arguments) and returns scripted exit
// codes, 0 when the script is empty. An empty optional in the script stands
// for a program that cannot be started. A hook can play the program's part,
// for example write the file it would leave behind.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ports/process_port.h"

namespace test {

class ScriptedProcess : public ports::ProcessPort {
 public:
  void Script(std::initializer_list<std::optional<int>> codes) {
    codes_.insert(codes_.end(), codes);
  }

  std::optional<int> RunAndWait(const ports::ProgramRun& run) override {
    runs.push_back(run);
    std::string line = "run " + run.program.filename().string();
    for (const auto& a : run.arguments) line += " " + a;
    lines.push_back(line);
    if (on_run) on_run(run);
    if (codes_.empty()) return 0;
    auto code = codes_.front();
    codes_.pop_front();
    return code;
  }

  std::function<void(const ports::ProgramRun&)> on_run;
  std::vector<ports::ProgramRun> runs;
  std::vector<std::string> lines;

 private:
  std::deque<std::optional<int>> codes_;
};

}  // namespace test
