#pragma once
// Small projects for the engine tests, the result tables read back as
// fields, and a report seam that records what the driver hands it.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/line_file.h"
#include "setleng/driver/driver.h"
#include "setleng/reports/engine_reports.h"
#include "setleng/reports/report_seam.h"
#include "tests/support/condition_file_builder.h"
#include "tests/support/recording_notices.h"

namespace test {

inline bool WriteCondition(const std::filesystem::path& folder, const ConditionFile& condition) {
  return common::WriteFileBytes(folder / "CAL_TNK.DAT", condition.Bytes());
}

// The lines of a table split at ","; each line must end with CR LF.
inline std::vector<std::vector<std::string>> ReadTable(const std::filesystem::path& file) {
  std::vector<std::vector<std::string>> rows;
  const auto bytes = common::ReadFileBytes(file);
  if (!bytes) {
    ADD_FAILURE() << "no " << file;
    return rows;
  }
  EXPECT_TRUE(bytes->empty() || bytes->ends_with("\r\n")) << file;
  for (std::size_t at = bytes->find('\n'); at != std::string::npos; at = bytes->find('\n', at + 1))
    EXPECT_TRUE(at > 0 && (*bytes)[at - 1] == '\r') << "bare LF in " << file;
  for (const std::string& line : common::SplitLines(*bytes)) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
      fields.push_back(line.substr(start, comma - start));
    fields.push_back(line.substr(start));
    rows.push_back(fields);
  }
  return rows;
}

inline double Number(const std::string& field) {
  double value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  EXPECT_TRUE(error == std::errc() && end == field.data() + field.size()) << field;
  return value;
}

// Clay from x -100 to 100 and from y 0 to -10 (one sublayer, effective unit
// weight 8 kN/m3, so P0 = 40 kN/m2 at its middle) under a strip load of 50
// kN/m2 from x -1000 to 1000 on its surface: the stress increase is q to
// within 3e-6 kN/m2 everywhere below. One calculation position at x = 0.
// The e-LogP curve is the straight line e = 2.0 - 0.8 log10(P / 10) (Cc 0.8),
// Mv is 0.001 m2/kN and Cv 100 cm2/day at every pressure.
inline ConditionFile ClayUnderWideStrip(int method) {
  ConditionFile c;
  CondSoil clay;
  clay.outline = Rectangle(-100, 100, 0, -10);
  clay.name = "粘土層";
  clay.unit_weight = 8;
  clay.cc = 0.8;
  clay.method = method;
  clay.elogp = {{10, 2.0}, {1000, 0.4}};
  clay.mv = {{40, 0.001}};
  clay.cv = {{40, 100}};
  c.soils.push_back(clay);
  c.strips.push_back({-1000, 0, 1000, 0, 50, 1, 0, 30});
  c.positions.push_back({"中央", 0});
  return c;
}

// Stress increase (kN/m2) at depth (m) below x under a strip load of
// intensity q on the surface from x_left to x_right, the elastic half-space
// solution: with A and B the angles from the vertical to the strip's two
// edges and alpha = B - A, q / pi (alpha + sin alpha cos(A + B)).
inline double StripStress(double q, double x_left, double x_right, double x, double depth) {
  const double a = std::atan((x - x_left) / -depth);
  const double b = std::atan((x - x_right) / -depth);
  return q / std::acos(-1.0) * (b - a + std::sin(b - a) * std::cos(a + b));
}

// What a run of the engine with its real report writers (on threads
// threads) did in folder: the exit code, the notices ("caption: text") and the names of the files
// it left there, the condition file's among them, sorted.
struct EngineOutcome {
  int code = -1;
  std::vector<std::string> notices;
  std::vector<std::string> files;
};

inline EngineOutcome RunWithReports(const std::filesystem::path& folder,
                                    const std::string& condition_bytes, int threads = 1) {
  EngineOutcome out;
  if (!common::WriteFileBytes(folder / "CAL_TNK.DAT", condition_bytes)) {
    ADD_FAILURE() << "no condition file in " << folder;
    return out;
  }
  RecordingNotices notices;
  setleng::EngineReports reports;
  out.code = setleng::run_engine(folder, notices, reports, threads);
  out.notices = notices.shown;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    out.files.push_back(entry.path().filename().string());
  std::sort(out.files.begin(), out.files.end());
  return out;
}

// The same with the condition file built from condition.
inline EngineOutcome RunWithReports(const std::filesystem::path& folder,
                                    const ConditionFile& condition, int threads = 1) {
  return RunWithReports(folder, condition.Bytes(), threads);
}

// Records the seam's calls with what the records hold at each.
class RecordingReports : public setleng::ReportWriters {
 public:
  struct PositionCall {
    int p = 0;
    setleng::position_snapshot_t snapshot;
    setleng::stage_results_t stage_results;
    setleng::stage_units_t stage_units;
    int time_curve_missing = 0;
    double pc = 0;
    bool time_part_present = false;
    setleng::position_result_t time_result;  // what run.time_results held for p
  };

  void write_position_report(const setleng::EngineRun& run, int p,
                             const setleng::time_part_t& part) override {
    calls.push_back("position " + std::to_string(p));
    positions.push_back({p, run.snapshot, run.stage_results, run.stage_units,
                         run.time_curve_missing, run.model.positions[p].pc, part.present,
                         run.time_results.position[p]});
  }
  void write_max_settlement_plot(const setleng::EngineRun&) override {
    calls.push_back("max plot");
  }
  void write_condition_report(const setleng::EngineRun&) override {
    calls.push_back("condition report");
  }

  std::vector<std::string> calls;
  std::vector<PositionCall> positions;
};

}  // namespace test
