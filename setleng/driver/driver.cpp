#include "setleng/driver/driver.h"

#include <cerrno>
#include <ctime>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <system_error>

#include "common/app_dir.h"
#include "common/replace_file.h"
#include "setleng/driver/computable_input.h"
#include "setleng/driver/gathered_notices.h"
#include "setleng/driver/input_checks.h"
#include "setleng/driver/position_checks.h"
#include "setleng/driver/positions.h"
#include "setleng/driver/profile.h"
#include "setleng/driver/stale_temporaries.h"
#include "setleng/geometry/block_outline.h"
#include "setleng/input/condition_echo.h"
#include "setleng/input/condition_reader.h"
#include "setleng/input/input_order.h"
#include "setleng/results/report_files.h"
#include "setleng/results/result_file.h"
#include "setleng/results/result_tables.h"
#include "setleng/results/stage_numbers.h"
#include "setleng/settlement/divided_blocks.h"
#include "setleng/settlement/final_settlement.h"

namespace setleng {
namespace {

reportdata::StampTime local_time_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return reportdata::StampTime::FromTm(local);
}

void compute_results(EngineRun& run, GatheredNotices& notices, ReportWriters& reports) {
  const std::filesystem::path& folder = run.folder;
  HeldFiles& outputs = *run.held_files;
  ResultFile profile_table;
  profile_table.open(folder, kProfileTableName);
  const std::string profile_failure = compute_profile(run, profile_table);
  reports.profile_done(run);
  profile_table.close(outputs);

  ResultFile position_table;
  ResultFile stress_table;
  position_table.open(folder, kPositionTableName);
  stress_table.open(folder, kStressCheckTableName);
  compute_positions(run, notices, reports, position_table, stress_table);
  if (!profile_failure.empty()) throw FatalError{profile_failure, "error"};
  stress_table.close(outputs);
  reports.write_max_settlement_plot(run);
  reports.write_condition_report(run);
  position_table.close(outputs);

  ResultFile time_table;
  time_table.open(folder, kTimeResultTableName);
  add_time_result_rows(run.model, run.time_results, time_table);
  time_table.close(outputs);
}

// The outputs are not flushed one by one (that costs more than a third of
// the run on the largest project); one sync of the folder's file system
// puts them all on disk before the run ends, and a disk that cannot take
// them ends it as a failed write would.
void sync_outputs(const std::filesystem::path& folder) {
  if (common::SyncFolder(folder)) return;
  common::FileWrite sync;
  sync.file = folder;
  sync.error = errno;
  throw FatalError{common::WriteFailureMessage(kOutputsNotOnDisk, sync), "error"};
}

}  // namespace

void apply_run_options(InputModel& model) {
  if (model.opt_cut_preload == 0) model.cut_count = 0;
  if (model.opt_sand_immediate == 0) {
    for (int b = 0; b < within_table(model.soil_count, kMaxBlocks); ++b)
      if (model.soil_blocks[b].soil_type != 0) model.soil_blocks[b].method = kMethodNone;
  }
}

namespace {

// The run in procedure order, its notices gathered. Its outputs are held
// until everything is computed, then named and put on disk; a run that
// ends on a fatal condition before that leaves none of them.
void run_in_order(EngineRun& run, GatheredNotices& notices, ReportWriters& reports) {
  remove_stale_temporaries(run.folder);
  read_condition_file(run.folder, run.model);
  put_input_in_order(run.model);
  check_stage_numbers(run.model);
  check_positions_in_section(run.model);
  check_computable_input(run.model);
  run.stamp = local_time_now();

  HeldFiles outputs;
  run.held_files = &outputs;
  struct Release {
    EngineRun& run;
    ~Release() { run.held_files = nullptr; }
  } release{run};
  hold_output(outputs, common::PathForWrite(run.folder, kCheckListFileName), check_list_message(),
              check_list_text(run.model));
  apply_run_options(run.model);
  tell_input_slips(run.model, notices);
  divide_blocks(run.model, run.blocks);
  compute_results(run, notices, reports);

  outputs.name_all();
  try {
    sync_outputs(run.folder);
  } catch (...) {
    outputs.remove_named();
    throw;
  }
}

// A failure the steps did not foresee (a library's exception): the run ends
// saying so, with the library's own words when it has any.
std::string unexpected_end_text(const char* what) {
  std::string text = kUnexplainedEnd;
  if (what != nullptr && *what != '\0') text += std::string("\n（") + what + "）";
  return text;
}

}  // namespace

// A run that ends on a fatal condition says only why it ended: what was
// gathered speaks of figures that the run then does not give (a curve read
// "as it stands", a Cv of 0 that the end names again), and is told on the
// next run once the input is mended.
void run_calculation(EngineRun& run, Notices& notices, ReportWriters& reports) {
  GatheredNotices gathered(run.model, {kDeBeerNoticeCaption});
  run_in_order(run, gathered, reports);
  gathered.give_out(notices);
}

int run_engine(const std::filesystem::path& folder, Notices& notices, ReportWriters& reports,
               int threads) {
  try {
    auto run = std::make_unique<EngineRun>();
    run->folder = folder;
    run->threads = threads;
    run_calculation(*run, notices, reports);
    return 0;
  } catch (const FatalError& fatal) {
    notices.Notice(fatal.message, fatal.caption);
  } catch (const std::bad_alloc&) {
    notices.Notice(kOutOfMemory, kFatalCaption);
  } catch (const std::exception& e) {
    notices.Notice(unexpected_end_text(e.what()), kFatalCaption);
  } catch (...) {
    notices.Notice(kUnexplainedEnd, kFatalCaption);
  }
  return 1;
}

}  // namespace setleng
