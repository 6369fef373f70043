#pragma once
// Everything one engine run holds: the input as read (with the driver's
// three changes), the columns and units of the x being computed, and the
// result records. Owned once by the driver, allocated once per run and passed
// by reference; the report writers read it.
#include <filesystem>

#include "reportdata/pdt_file.h"
#include "setleng/geometry/soil_column.h"
#include "setleng/input/input_model.h"
#include "setleng/results/result_records.h"
#include "setleng/settlement/consolidation_units.h"
#include "setleng/settlement/divided_blocks.h"
#include "setleng/settlement/final_settlement.h"

namespace setleng {

class HeldFiles;  // report_files.h

struct EngineRun {
  std::filesystem::path folder;  // where the run reads and writes its files
  int threads = 1;               // threads the profile and the positions are computed on
  // Set while a position is computed on a thread of its own: its report and
  // plot files are written under temporary names and held here
  // (report_files.h).
  HeldFiles* held_files = nullptr;
  InputModel model;
  reportdata::StampTime stamp;  // local time of the run, taken after reading
  divided_blocks_t blocks;      // strip pieces of the embankment and cut blocks

  // The x being computed (a profile point or a calculation position).
  soil_column_t column;
  cut_column_t cut_column;
  settlement_rows_t rows;
  unit_table_t units;
  int time_curve_missing = 0;  // 1 when the position lacks a LogCv-LogP curve

  profile_t profile;
  position_snapshot_t snapshot;
  stage_results_t stage_results;
  stage_units_t stage_units;
  time_results_t time_results;
};

}  // namespace setleng
