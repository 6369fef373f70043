#pragma once
// The observation table of the main window as the logic reads and fills it:
// data rows 1..500; column 0 the record number, 1 the date, 2 the
// settlement in m, 3 the note, 4 the SW mark (1 = invalid record).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brelpred/core/project_data.h"

namespace brelpred::window {

inline constexpr int kObservationRows = kMaxRecords + 1;  // header row + 500 records
inline constexpr int kObservationCols = 5;
inline constexpr int kDateCol = 1;
inline constexpr int kSettleCol = 2;
inline constexpr int kNoteCol = 3;
inline constexpr int kSwCol = 4;

// The table's members the logic reads (those of the grid control).
class GridReader {
 public:
  virtual ~GridReader() = default;
  virtual int LastDataRow() const = 0;
  virtual std::string TextMatrix(int row, int col) const = 0;
  // The exact number behind a cell filled from the station, while the user
  // has not changed its text.
  virtual std::optional<double> CellValue(int row, int col) const = 0;
};

// The five cells of one table row.
using ObservationRow = std::array<std::string, kObservationCols>;

// A cell of a record as the table shows it, and the exact number the text
// stands for (none for an empty cell and for the note).
struct RecordCell {
  std::string text;
  std::optional<double> value;
};

// Cell col (kDateCol..kSwCol) of record j (1..Count): the date in the short
// date form (empty for a record without a date, which holds the zero date),
// the settlement "0.000" (empty for one without a settlement), the note, and
// "1" or "" for SW (its value the stored SW, whatever it is).
RecordCell StoredCell(const StationRec& station, int record, int col);

// Rows 1..Count of a station as the table shows them: the number, then
// StoredCell of each column.
std::vector<ObservationRow> StationRows(const StationRec& station);

// The cells of a row joined by Tabs, as the last record is written.
std::string RowText(const ObservationRow& row);

// The settlement a cell's text gives: the text wholly a number; nothing
// for an empty cell or any other text.
std::optional<double> SettlementOf(std::string_view text);

// What an SW cell shows for its text: "1" when the record will be marked
// invalid (the text reads exactly 1), "0" for any other number, and a text
// that is no number as it stands.
std::string SwCellShown(std::string_view text);

// The first year a typed date may have: "224/5/16" is a slip, not the year
// 224.
inline constexpr int kFirstTypedYear = 1900;
inline constexpr const char* kSwMeaning =
    "SW は、予測に使わない記録に 1 を、使う記録に 0 を入力するか、空欄にしてください。";

// What the table stores for a text typed into cell col, or why it is
// refused (the reason alone: the refusal names the table, the row, the
// column and the text as typed). A date is one ParseGridDate reads (stored
// in ASCII, as typed with full-width digits it shows the same) whose year
// is not before kFirstTypedYear; a settlement is wholly a number; an SW is
// 0, 1 or empty. An empty cell and a note are taken as they stand.
struct CellTyping {
  std::string text;
  std::string reason;  // empty when taken
};
CellTyping CheckObservationCell(int col, std::string_view typed);

// CopyGridToStation: Count := LastDataRow (limited to 0..500, the table's
// data rows); the record arrays resized keeping their contents; per row the
// date when the cell is recognised as one, else the zero date (no date:
// the row's record is what the row shows, whatever record stood there
// before rows were inserted or deleted above it), the settlement of column 2
// (SettlementOf), else kNoSettlement (an emptied cell is no reading of 0 m),
// the note, and SW 1 when column 4 reads 1, else 0.
// A date, settlement or SW cell the user did not edit gives back the number
// it was filled with, so a reading of 0.12345 m shown as "0.123" stays
// 0.12345 and a date keeps its time of day.
void CopyGridToStation(const GridReader& grid, StationRec& station);

}  // namespace brelpred::window
