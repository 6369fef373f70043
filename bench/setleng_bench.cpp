// The engine's whole run (read, echo, profile, every position stage by stage,
// result tables) as the program does it, minus starting the process.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/largest_project.h"
#include "common/line_file.h"
#include "exchange/exchanged_files.h"
#include "setleng/driver/driver.h"
#include "setleng/input/notices.h"
#include "setleng/reports/engine_reports.h"
#include "setleng/reports/report_seam.h"
#include "tests/support/temp_folder.h"

namespace {

class CountingNotices : public setleng::Notices {
 public:
  void Notice(const std::string&, const std::string&) override { ++count; }
  int count = 0;
};

void RunEngineOn(benchmark::State& state, const std::string& condition,
                 setleng::ReportWriters& reports) {
  test::TempFolder folder;
  if (!common::WriteFileBytes(folder.path() / exchange::kConditionFile, condition)) {
    state.SkipWithError("cannot write the condition file");
    return;
  }
  CountingNotices notices;
  for (auto _ : state) {
    if (setleng::run_engine(folder.path(), notices, reports) != 0) {
      state.SkipWithError("the engine ended with exit code 1");
      break;
    }
  }
  state.counters["notices"] = notices.count;
}

void RunEngineOn(benchmark::State& state, const std::string& condition) {
  setleng::ReportWriters reports;
  RunEngineOn(state, condition, reports);
}

// The run with every report, plot and time part written, on one thread:
// the decile searches and the days of the time curves are what the project
// variants below stress.
void RunEngineWithReportsOn(benchmark::State& state, const std::string& condition) {
  setleng::EngineReports reports;
  RunEngineOn(state, condition, reports);
}

void BM_LargestProject(benchmark::State& state) {
  RunEngineOn(state, bench::LargestProject().Bytes());
}
BENCHMARK(BM_LargestProject)->Unit(benchmark::kMillisecond);

void BM_LargestProjectWithReports(benchmark::State& state) {
  RunEngineWithReportsOn(state, bench::LargestProject().Bytes());
}
BENCHMARK(BM_LargestProjectWithReports)->Unit(benchmark::kMillisecond);

// Clays reaching 90 % after some 1,000 years: the time pass runs over all
// their days, and the staged decile searches find every day.
void BM_LargestProjectSlowedClays(benchmark::State& state) {
  RunEngineWithReportsOn(state, bench::LargestProjectSlowedClays().Bytes());
}
BENCHMARK(BM_LargestProjectSlowedClays)->Unit(benchmark::kMillisecond);

// A drain coefficient of 0 in every drain line: no drained unit ever
// reaches a share, and its searches must not walk every day for that. To
// be within 1.5 times the plain project with its reports.
void BM_LargestProjectWithoutDrainCoefficient(benchmark::State& state) {
  RunEngineWithReportsOn(state, bench::LargestProjectWithoutDrainCoefficient().Bytes());
}
BENCHMARK(BM_LargestProjectWithoutDrainCoefficient)->Unit(benchmark::kMillisecond);

// A 3 m fill on 25 m of soft clay drained on top only (Cv 50 cm2/day, 90 %
// after some 106,000 days), in two lifts built over days 0 - 60 and 240 -
// 300, or in one lift over days 0 - 60: the staged decile searches are to
// cost the run at most half as much again as the closed form of one stage.
test::ConditionFile FillOnSoftClay(bool two_lifts) {
  test::ConditionFile c;
  test::CondSoil clay;
  clay.outline = test::Rectangle(-100, 100, 0, -25);
  clay.name = "軟弱粘土";
  clay.unit_weight = 6;
  clay.cc = 0.8;
  clay.drainage = 1;
  clay.elogp = {{10, 2.5}, {1000, 0.9}};
  clay.cv = {{10, 50}};
  c.soils.push_back(clay);
  for (int lift = 0; lift < 2; ++lift) {
    test::CondEmb fill;
    const double y0 = 1.5 * lift, y1 = y0 + 1.5;
    fill.outline = {{-40 + 2 * y0, y0}, {-40 + 2 * y1, y1}, {40 - 2 * y1, y1}, {40 - 2 * y0, y0}};
    fill.stage = two_lifts ? lift + 1 : 1;
    fill.start_day = two_lifts ? 240 * lift : 0;
    fill.build_days = 60;
    c.embs.push_back(fill);
  }
  c.positions.push_back({"中央", 0});
  return c;
}

void BM_FillInOneLift(benchmark::State& state) {
  RunEngineWithReportsOn(state, FillOnSoftClay(false).Bytes());
}
BENCHMARK(BM_FillInOneLift)->Unit(benchmark::kMillisecond);

void BM_FillInTwoLifts(benchmark::State& state) {
  RunEngineWithReportsOn(state, FillOnSoftClay(true).Bytes());
}
BENCHMARK(BM_FillInTwoLifts)->Unit(benchmark::kMillisecond);

void BM_ExampleProject(benchmark::State& state) {
  const auto bytes =
      common::ReadFileBytes(std::filesystem::path(SUITE_EXAMPLES) / exchange::kConditionFile);
  if (!bytes) {
    state.SkipWithError("no examples/CAL_TNK.DAT");
    return;
  }
  RunEngineOn(state, *bytes);
}
BENCHMARK(BM_ExampleProject)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
