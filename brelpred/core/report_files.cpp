#include "brelpred/core/report_files.h"

#include <system_error>

namespace brelpred {
namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string ReportDataName(int station) {
  return "BR_PRD" + std::to_string(station) + ".PDT";
}

std::string TimeSettlementPlotName(int station) {
  return "YOSOKU" + std::to_string(station) + ".PZK";
}

std::string RegressionPlotName(int station) {
  return "KAIKI_" + std::to_string(station) + ".PZK";
}

bool MatchesNoCase(std::string_view pattern, std::string_view name) {
  // Greedy match that backtracks to the last "*": linear in practice.
  std::size_t p = 0, n = 0;
  std::size_t star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> DeleteReportFiles(const std::filesystem::path& app_dir) {
  std::vector<std::string> kept;
  for (std::string_view pattern : kReportFilePatterns) {
    // Collect first: removing entries while iterating leaves the iteration
    // unspecified.
    std::vector<std::filesystem::path> matching;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(app_dir, ec)) {
      std::error_code ec2;
      if (entry.is_regular_file(ec2) && MatchesNoCase(pattern, entry.path().filename().string())) {
        matching.push_back(entry.path());
      }
    }
    for (const auto& path : matching) {
      std::error_code ec2;
      if (!std::filesystem::remove(path, ec2) || ec2) kept.push_back(path.filename().string());
    }
  }
  return kept;
}

}  // namespace brelpred
