#pragma once
// The lines of the engine's four result tables. Every real is written in
// fixed notation with six decimals ("%lf"), "." as the decimal point
// whatever the locale; texts are CP932 bytes; the files end their lines
// with CR LF (result_file.h).
//
//   "tnk.csv"        x, ground level, settlement of each of the 1000 profile rows
//   "tnk1.csv"       x, ground level, final settlement of each calculation position
//   "ork_check.csv"  name, soil-block number, then the stress after each loaded
//                    stage, for every sublayer of every position
//   "tnk2.csv"       the time results of every position, after a short head
#include <string>
#include <string_view>

#include "exchange/exchanged_files.h"
#include "setleng/input/input_model.h"
#include "setleng/results/result_file.h"
#include "setleng/results/result_records.h"

namespace setleng {

inline constexpr const char* kProfileTableName = exchange::kProfileTable;
inline constexpr const char* kPositionTableName = exchange::kPositionTable;
inline constexpr const char* kStressCheckTableName = exchange::kStressCheckTable;
inline constexpr const char* kTimeResultTableName = exchange::kTimeResultTable;

// "%lf,%lf,%lf": one profile row, or a position's x, ground level and final
// settlement (m).
std::string profile_line(const profile_row_t& row);

// The stress check rows of one position: "%s,%d" with the position's name
// and the sublayer's soil-block number (index + 1), then ",%lf" with the
// stress (kN/m2) after each stored stage, one row per sublayer from the top.
// Each line ends with CR LF.
std::string stress_check_lines(std::string_view position_name, const position_snapshot_t& snapshot);

// The whole "tnk2.csv": the fixed head "指定日数", the leave period of the
// time curves, the column captions, then per position "%s,%lf,%lf,%lf,%ld":
// name, settlement at the leave period, residual settlement, final settlement
// (m), days to 90 %.
void add_time_result_rows(const InputModel& model, const time_results_t& results,
                          ResultFile& table);

}  // namespace setleng
