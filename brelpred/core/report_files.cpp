/*
 * Names each station's report files from the exchange patterns and deletes every report file in
 * the program folder.
 */
#include "brelpred/core/report_files.h"

#include <system_error>

namespace brelpred {
std::string ReportDataName(int station) {
  return exchange::kPredictionReport.Name(station);
}

std::string TimeSettlementPlotName(int station) {
  return exchange::kTimeSettlementPlot.Name(station);
}

std::string RegressionPlotName(int station) {
  return exchange::kRegressionPlot.Name(station);
}

std::vector<std::string> DeleteReportFiles(const std::filesystem::path& app_dir) {
  std::vector<std::string> kept;
  for (std::string_view pattern : kReportFilePatterns) {
    // Collect first: removing entries while iterating leaves the iteration
    // unspecified.
    std::vector<std::filesystem::path> matching;
    std::error_code ec;
    // When the folder cannot be opened, the error_code form yields no entries, so nothing is
    // deleted or reported.
    for (const auto& entry : std::filesystem::directory_iterator(app_dir, ec)) {
      std::error_code ec2;
      if (entry.is_regular_file(ec2) && MatchesNoCase(pattern, entry.path().filename().string())) {
        matching.push_back(entry.path());
      }
    }
    for (const auto& path : matching) {
      std::error_code ec2;
      // A file that remove() reports as not deleted, or that fails with an error, is listed as
      // kept.
      if (!std::filesystem::remove(path, ec2) || ec2) kept.push_back(path.filename().string());
    }
  }
  return kept;
}

}  // namespace brelpred
