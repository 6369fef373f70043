#pragma once
// The station list's changes to the project: whole station records move as
// the user inserts and deletes rows; names and the job title are taken over
// on OK.
#include <string>
#include <vector>

#include "brelpred/core/project_data.h"

namespace brelpred::window {

// Shown when rows are to be inserted into a list that holds 20 stations.
inline constexpr const char* kStationListFullText =
    "観測所は20箇所までしか登録できません。行を挿入するには、先に不要な観測所を削除してください。";

// True when an insertion of rows into the list found no room: the list held
// 20 stations before it (count_before) and still does (last_data_row).
bool StationListFull(int count_before, int last_data_row);

// After an edit of the list: row the grid's current row, last_data_row its
// last row holding data (0..20). More rows than stations: for each new row
// the records from StationCount down to row move up by one, Station(row)
// gets Count 0 and StationCount grows. Fewer: for each removed row the
// records above row move down by one, the last gets Count 0 and
// StationCount shrinks. Equal: nothing (a name was typed).
void ApplyStationRowsChanged(ProjectData& data, int row, int last_data_row);

// OK: JobName := job; StationCount := last_data_row; Station(i).Name :=
// names[i - 1] for i = 1..StationCount (names holds column 1 of rows 1..).
void ApplyStationListOk(ProjectData& data, const std::string& job, int last_data_row,
                        const std::vector<std::string>& names);

}  // namespace brelpred::window
