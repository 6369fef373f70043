#pragma once
// Starting programs, for tests: records every run as one text line
//   run DXF_FIXUP.EXE /data/a.dxf
// (the program's file name, then the arguments) and returns scripted ends,
// exit code 0 when the script is empty. An empty optional in a script of
// exit codes stands for a program that cannot be started (no such file);
// a script of ends can also have it killed (kKilled). A hook can play the
// program's part, for example write the file it would leave behind.
#include <cerrno>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ports/process_port.h"

namespace test {

// A program started and killed by a signal: no exit code.
inline constexpr ports::ProgramEnd kKilled{};
// A program that is not there.
inline constexpr ports::ProgramEnd kMissing{std::nullopt, ENOENT};

class ScriptedProcess : public ports::ProcessPort {
 public:
  void Script(std::initializer_list<std::optional<int>> codes) {
    for (const std::optional<int>& code : codes)
      ends_.push_back(code ? ports::ProgramEnd{code} : kMissing);
  }
  void Script(std::initializer_list<ports::ProgramEnd> ends) { ends_.insert(ends_.end(), ends); }

  ports::ProgramEnd RunAndWait(const ports::ProgramRun& run) override {
    runs.push_back(run);
    std::string line = "run " + run.program.filename().string();
    for (const auto& a : run.arguments) line += " " + a;
    lines.push_back(line);
    if (on_run) on_run(run);
    if (ends_.empty()) return {0};
    const ports::ProgramEnd end = ends_.front();
    ends_.pop_front();
    return end;
  }

  std::function<void(const ports::ProgramRun&)> on_run;
  std::vector<ports::ProgramRun> runs;
  std::vector<std::string> lines;

 private:
  std::deque<ports::ProgramEnd> ends_;
};

}  // namespace test
