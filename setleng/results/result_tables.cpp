/*
 * Formats the result tables' lines: a profile or position row, one position's stress-check rows,
 * and the whole time-result table written straight into a ResultFile.
 */
#include "setleng/results/result_tables.h"

#include "common/cp932.h"
#include "common/format.h"

namespace setleng {

std::string profile_line(const profile_row_t& row) {
  std::string line;
  // Six decimals and no line end, since ResultFile::add_line adds the CR LF.
  common::AppendFixed(line, row.x, 0, 6);
  line += ',';
  common::AppendFixed(line, row.ground_level, 0, 6);
  line += ',';
  common::AppendFixed(line, row.settlement, 0, 6);
  return line;
}

std::string stress_check_lines(std::string_view position_name,
                               const position_snapshot_t& snapshot) {
  std::string lines;
  for (int i = 0; i < snapshot.layer_count; ++i) {
    lines.append(position_name);
    lines += ',';
    // Block indices are 0-based, so index 0 prints as soil-block number 1.
    common::AppendWhole(lines, snapshot.block[i] + 1, 0);
    for (int m = 0; m < snapshot.stage_count; ++m) {
      lines += ',';
      // Only stored stages are written, so each row has snapshot.stage_count stress columns.
      common::AppendFixed(lines, snapshot.stress[m][i], 0, 6);
    }
    lines += "\r\n";
  }
  return lines;
}

void add_time_result_rows(const InputModel& model, const time_results_t& results,
                          ResultFile& table) {
  table.add_line(common::ToCp932("指定日数"));
  table.add_line(common::WholeText(results.leave_days, 0));
  table.add_line(common::ToCp932("計算位置名称,指定日の沈下量,残留沈下量,最終沈下量,90％圧密日数"));
  for (int p = 0; p < model.position_count; ++p) {
    const position_result_t& r = results.position[p];
    // The position name is joined as stored, while the captions above go through ToCp932.
    table.add_line(model.positions[p].name + common::Format(",%lf,%lf,%lf,%d", r.settlement_at_day,
                                                            r.residual, r.final_settlement,
                                                            r.days_90));
  }
}

}  // namespace setleng
