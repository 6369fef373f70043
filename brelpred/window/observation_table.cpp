#include "brelpred/window/observation_table.h"

#include <algorithm>

#include "brelpred/window/grid_date.h"
#include "common/format.h"
#include "common/item_reader.h"
#include "common/number_text.h"

namespace brelpred::window {

std::vector<ObservationRow> StationRows(const StationRec& s) {
  std::vector<ObservationRow> rows;
  if (!HoldsRecords(s)) return rows;
  rows.reserve(static_cast<std::size_t>(s.Count));
  for (int j = 1; j <= s.Count; ++j) {
    const Date date = s.ObsDate[j];
    rows.push_back({std::to_string(j), date == kZeroDate ? std::string() : GridDateText(date),
                    common::FormatMask(s.ObsSettle[j], "0.000"), s.ObsNote[j],
                    s.ObsSW[j] == 1 ? "1" : ""});
  }
  return rows;
}

std::string RowText(const ObservationRow& row) {
  std::string text = row[0];
  for (int c = 1; c < kObservationCols; ++c) text += "\t" + row[c];
  return text;
}

namespace {

// The SW of a cell the user typed, as CopyGridToStation stores it.
std::int16_t TypedSw(std::string_view text) {
  return common::ReadLeadingNumber(text) == 1 ? 1 : 0;
}

}  // namespace

std::string SwCellShown(std::string_view text) {
  std::string number;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') number += c;
  if (!common::ParseDecimal(number)) return std::string(text);
  return TypedSw(text) == 1 ? "1" : "0";
}

void CopyGridToStation(const GridReader& grid, StationRec& s) {
  const int count = std::clamp(grid.LastDataRow(), 0, kMaxRecords);
  s.Count = static_cast<std::int16_t>(count);
  const auto size = static_cast<std::size_t>(count) + 1;
  if (s.ObsDate.size() < size) s.ObsDate.resize(size, kZeroDate);
  if (s.ObsSettle.size() < size) s.ObsSettle.resize(size, 0.0);
  if (s.ObsNote.size() < size) s.ObsNote.resize(size);
  if (s.ObsSW.size() < size) s.ObsSW.resize(size, 0);
  for (int j = 1; j <= count; ++j) {
    s.ObsDate[j] = grid.CellValue(j, kDateCol)
                       .value_or(ParseGridDate(grid.TextMatrix(j, kDateCol)).value_or(kZeroDate));
    s.ObsSettle[j] = grid.CellValue(j, kSettleCol)
                         .value_or(common::ReadLeadingNumber(grid.TextMatrix(j, kSettleCol)));
    s.ObsNote[j] = grid.TextMatrix(j, kNoteCol);
    if (const auto sw = grid.CellValue(j, kSwCol))
      s.ObsSW[j] = static_cast<std::int16_t>(*sw);
    else
      s.ObsSW[j] = TypedSw(grid.TextMatrix(j, kSwCol));
  }
}

}  // namespace brelpred::window
