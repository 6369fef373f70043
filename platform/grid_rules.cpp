/*
 * Holds the grid's rules without Qt. Typed text passes the file-character check, then a number
 * check that depends on the column's kind. Refusals are worded into one message. Data rows are
 * counted for insertion and deletion, and emptied rows are sorted by rule into stored and refused.
 */
#include "platform/grid_rules.h"

#include <algorithm>
#include <charconv>

#include "common/file_text.h"
#include "common/typed_number.h"

namespace platform {

namespace {

bool Ascii(std::string_view text) {
  // Any byte of 0x80 or above, such as part of a UTF-8 full-width digit, makes the text non-ASCII.
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The shortest text that reads back as the value ("15", "0.7").
std::string ShortestText(double value) {
  char buffer[32];
  // to_chars with no format gives the shortest text that reads back to the same double.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// A header as one line: line breaks and runs of blanks as one blank.
std::string OneLine(std::string_view header) {
  std::string line;
  // "Load\r\n(kN)\t " gives "Load (kN)": leading blanks are skipped because the line is still
  // empty, and one trailing blank is popped.
  for (char c : header) {
    const bool blank = c == ' ' || c == '\r' || c == '\n' || c == '\t';
    if (!blank)
      line += c;
    else if (!line.empty() && line.back() != ' ')
      line += ' ';
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace

CellKind KindOfFormat(std::string_view format) {
  // "#0.000" gives number and "#0" whole number. "0.000", with no '#', has only '0' and '.', so it
  // falls through to number. "yyyy/mm/dd" and "" give text.
  if (format.empty() || format.find('#') == std::string_view::npos) {
    // "0.000" is a mask too; "yyyy/mm/dd" and plain text are not.
    if (format.empty() || format.find_first_not_of("0.") != std::string_view::npos)
      return CellKind::kText;
  }
  return format.find('.') == std::string_view::npos ? CellKind::kWholeNumber : CellKind::kNumber;
}

TypedCell CheckTypedCell(CellKind kind, std::string_view typed) {
  const common::FileText file = common::CheckFileText(typed);
  if (!file.refused.empty())
    return {std::string(typed), common::RefusedCharactersMessage(file.refused),
            file.refused.front()};
  if (kind == CellKind::kText) return {file.text, {}, {}};
  const common::TypedNumber number = kind == CellKind::kWholeNumber
                                         ? common::ReadTypedWholeNumber(file.text)
                                         : common::ReadTypedNumber(file.text);
  switch (number.fault) {
    case common::TypedNumberFault::kNone:
      // Full-width digits are stored as the number they show, so that
      // every reader of the cell reads that number.
      return {Ascii(file.text) ? file.text : ShortestText(*number.value), {}, {}};
    case common::TypedNumberFault::kEmpty:
      // An empty text is taken, and stores empty.
      return {{}, {}, {}};
    default:
      // No refused part means the whole typed text is selected.
      return {std::string(typed), common::TypedNumberProblem(typed, number.fault), {}};
  }
}

std::string CellRefusalMessage(std::string_view reason, std::string_view table, int row,
                               std::string_view column, std::string_view typed) {
  std::string message(reason);
  message += "\n\n";
  if (!table.empty()) {
    message += table;
    message += ' ';
  }
  message += "No." + std::to_string(row);
  const std::string header = OneLine(column);
  if (!header.empty()) message += ' ' + header;
  // A blank cell has no text to quote.
  if (typed.empty()) return message + "：（空欄）";
  message += "：「";
  message += typed;
  message += "」";
  return message;
}

int DataRows::Insertable(int row, int count) const {
  // With 10 grid rows and last 7, at most 2 rows fit, filling rows 8 and 9. A full table gives a
  // count of 0 or less, and therefore 0.
  count = std::min(count, rows - 1 - last);
  if (locked || row < 1 || row > last + 1 || count <= 0) return 0;
  return count;
}

int DataRows::Deletable(int row, int count) const {
  // Clipped to the rows from row to last; a start below the data leaves a count of 0 or less.
  count = std::min(count, last - row + 1);
  if (locked || row < 1 || count <= 0) return 0;
  return count;
}

int LastFilledRow(int last_data_row, const std::function<bool(int)>& empty) {
  int last = last_data_row;
  while (last >= 1 && empty(last)) --last;
  // Also yields 0 when last_data_row is below 1.
  return std::max(last, 0);
}

StoredRows RowsToStore(int last_data_row, const std::function<bool(int)>& empty,
                       EmptiedRowRule rule) {
  StoredRows stored;
  // With last 5 and rows 2 and 5 empty: close-up stores rows 1, 3 and 4 with none refused;
  // refuse-among stores the same rows and refuses row 2; refuse-any scans to 5, stores the same
  // rows and refuses row 2.
  const int last =
      rule == EmptiedRowRule::kRefuseAny ? last_data_row : LastFilledRow(last_data_row, empty);
  for (int r = 1; r <= last; ++r) {
    if (!empty(r)) {
      stored.rows.push_back(r);
    } else if (rule != EmptiedRowRule::kDropAndCloseUp && stored.refused == 0) {
      stored.refused = r;
    }
  }
  return stored;
}

}  // namespace platform
