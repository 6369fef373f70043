/*
 * Converts between a station's record arrays and the observation table's cell texts. StoredCell
 * and StationRows render records for display, CheckObservationCell vets a typed cell, and
 * CopyGridToStation writes the whole table back into the station. Records are indexed from 1, so
 * slot 0 of each array goes unused. All typed numbers go through common::ReadTypedNumber, so the
 * settlement check, the SW display and the stored SW agree on what counts as a number.
 */
#include "brelpred/window/observation_table.h"

#include <algorithm>

#include "brelpred/window/grid_date.h"
#include "brelpred/window/main_texts.h"
#include "common/format.h"
#include "common/number_text.h"
#include "common/typed_number.h"

namespace brelpred::window {

RecordCell StoredCell(const StationRec& s, int j, int col) {
  // A record outside 1..Count, or a station for which HoldsRecords is false, gives an empty cell
  // with no value.
  if (j < 1 || j > s.Count || !HoldsRecords(s)) return {};
  switch (col) {
    case kDateCol:
      if (s.ObsDate[j] == kZeroDate) return {};
      return {GridDateText(s.ObsDate[j]), s.ObsDate[j]};
    case kSettleCol:
      if (!HasSettlement(s.ObsSettle[j])) return {};
      return {common::FormatMask(s.ObsSettle[j], "0.000"), s.ObsSettle[j]};
    case kNoteCol:
      return {s.ObsNote[j], std::nullopt};
    case kSwCol:
      // Only a stored 1 shows "1"; a stored 2 shows empty but keeps 2 as its value.
      return {s.ObsSW[j] == 1 ? "1" : "", s.ObsSW[j]};
    default:
      return {};
  }
}

std::vector<ObservationRow> StationRows(const StationRec& s) {
  std::vector<ObservationRow> rows;
  if (!HoldsRecords(s)) return rows;
  rows.reserve(static_cast<std::size_t>(s.Count));
  for (int j = 1; j <= s.Count; ++j) {
    // Column 0 holds the record number, e.g. "3" for j = 3.
    ObservationRow row{std::to_string(j)};
    for (int c = kDateCol; c < kObservationCols; ++c) row[c] = StoredCell(s, j, c).text;
    rows.push_back(std::move(row));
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
  // Only a reading of exactly 1 stores 1; "0", "1.5" or a non-number stores 0.
  return common::ReadTypedNumber(text).value == 1.0 ? 1 : 0;
}

}  // namespace

std::optional<double> SettlementOf(std::string_view text) {
  return common::ReadTypedNumber(text).value;
}

std::string SwCellShown(std::string_view text) {
  // A number shows "1" only when it is exactly 1, so "2" shows "0".
  if (!common::ReadTypedNumber(text).value) return std::string(text);
  return TypedSw(text) == 1 ? "1" : "0";
}

CellTyping CheckObservationCell(int col, std::string_view typed) {
  const std::string text(typed);
  if (col == kSettleCol) {
    const common::TypedNumber n = common::ReadTypedNumber(typed);
    // An empty settlement is taken; CopyGridToStation stores it as kNoSettlement.
    if (n.value || n.fault == common::TypedNumberFault::kEmpty) return {text, {}};
    return {text, common::TypedNumberProblem(typed, n.fault)};
  }
  if (col == kSwCol) {
    const common::TypedNumber n = common::ReadTypedNumber(typed);
    if (n.fault == common::TypedNumberFault::kEmpty || n.value == 0.0 || n.value == 1.0)
      return {text, {}};
    return {text, std::string("SW に入力できない値です。") + kSwMeaning};
  }
  if (col == kDateCol) {
    const std::string date_text = NarrowDateText(typed);
    // A date cell that is all blanks gives empty text and no reason, so the cell is cleared.
    if (date_text.find_first_not_of(' ') == std::string::npos) return {};
    const std::optional<Date> date = ParseGridDate(date_text);
    if (!date) return {text, kEnterValidDate};
    if (SplitDate(*date)->year < kFirstTypedYear)
      return {text, "年が " + std::to_string(kFirstTypedYear) +
                        " 年より前です。年は 4 桁で入力してください。"};
    // Stores the narrowed text, so full-width digits are kept as ASCII.
    return {date_text, {}};
  }
  return {text, {}};
}

void CopyGridToStation(const GridReader& grid, StationRec& s) {
  // e.g. 600 data rows give 500, and -1 gives 0.
  const int count = std::clamp(grid.LastDataRow(), 0, kMaxRecords);
  s.Count = static_cast<std::int16_t>(count);
  // Plus one because index 0 is unused. Arrays only grow, so entries above count are kept.
  const auto size = static_cast<std::size_t>(count) + 1;
  if (s.ObsDate.size() < size) s.ObsDate.resize(size, kZeroDate);
  if (s.ObsSettle.size() < size) s.ObsSettle.resize(size, kNoSettlement);
  if (s.ObsNote.size() < size) s.ObsNote.resize(size);
  if (s.ObsSW.size() < size) s.ObsSW.resize(size, 0);
  for (int j = 1; j <= count; ++j) {
    // The untouched cell's exact value comes first, then the parsed text, then the zero date.
    s.ObsDate[j] = grid.CellValue(j, kDateCol)
                       .value_or(ParseGridDate(grid.TextMatrix(j, kDateCol)).value_or(kZeroDate));
    s.ObsSettle[j] =
        grid.CellValue(j, kSettleCol)
            .value_or(SettlementOf(grid.TextMatrix(j, kSettleCol)).value_or(kNoSettlement));
    s.ObsNote[j] = grid.TextMatrix(j, kNoteCol);
    if (const auto sw = grid.CellValue(j, kSwCol))
      s.ObsSW[j] = static_cast<std::int16_t>(*sw);
    else
      s.ObsSW[j] = TypedSw(grid.TextMatrix(j, kSwCol));
  }
}

}  // namespace brelpred::window
