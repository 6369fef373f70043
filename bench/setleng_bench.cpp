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

// Clays reaching 90 % after some 1,000 years: the decile searches and the
// time pass run over all their days.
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
