#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/line_file.h"
#include "setleng/reports/condition_report.h"
#include "setleng/reports/consolidation_report.h"
#include "setleng/reports/position_report.h"
#include "tests/setleng/reports/report_fixture.h"

namespace setleng {
namespace {

// The whole reports of the code-built fixture, byte for byte (CP932, CR LF).
// Their key values are checked field by field in the other tests.
std::string Golden(const std::string& name) {
  return common::ReadFileBytes(std::string(SUITE_FIXTURES) + "/setleng_reports/" + name)
      .value_or("<missing " + name + ">");
}

// SUITE_WRITE_GOLDEN=folder writes the reports there instead, for review.
void Compare(const std::string& bytes, const std::string& name) {
  if (const char* out = std::getenv("SUITE_WRITE_GOLDEN")) {
    common::WriteFileBytes(std::string(out) + "/" + name, bytes);
    return;
  }
  EXPECT_EQ(bytes, Golden(name)) << name;
}

TEST(ReportGolden, PositionReport) {
  auto run = test::MakeRun();
  const auto part = test::MakeTimePart(*run);
  reportdata::PdtWriter pdt = start_position_report(*run, 0);
  write_settlement_part(*run, 0, pdt);
  write_consolidation_part(*run, 0, *part, pdt);
  Compare(pdt.Bytes(), "tk_dt_01.pdt");
}

TEST(ReportGolden, ConditionReport) {
  auto run = test::MakeRun();
  run->time_results.leave_days = 180;
  run->time_results.position[0] = {0.25, 0.056, 0.306, 180};
  run->time_results.position[1] = {0, 0, 0.1234, 0};
  Compare(condition_report(*run).Bytes(), "tk_data.pdt");
}

}  // namespace
}  // namespace setleng
