#pragma once
// The small hand-written condition file and edits of it, line by line.
#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/line_file.h"

namespace test {

inline std::string SetlengFixture(const std::string& name) {
  return common::ReadFileBytes(std::string(SUITE_FIXTURES) + "/setleng/" + name).value_or("");
}

// Lines of "cal_tnk_small.dat" as raw CP932 bytes.
inline std::vector<std::string> SmallConditionLines() {
  return common::SplitLines(SetlengFixture("cal_tnk_small.dat"));
}

// Replaces line `number` (1-based) by the given UTF-8 lines, in CP932.
inline void ReplaceLine(std::vector<std::string>& lines, int number,
                        const std::vector<std::string>& utf8) {
  auto at = lines.erase(lines.begin() + (number - 1));
  for (const auto& line : utf8) at = lines.insert(at, common::ToCp932(line)) + 1;
}

inline std::string JoinCrLf(const std::vector<std::string>& lines) {
  common::LineBuffer b;
  for (const auto& line : lines) b.Add(line);
  return b.Bytes();
}

}  // namespace test
