/*
 * Reads and writes the project file through two tables of label lines, one for the project
 * settings and one for each station, so the same member pointers drive both WriteLine and
 * Reader::ReadLine and fix the order of lines in both directions. Writing builds UTF-8 text with
 * an ItemWriter, converts it to CP932 and replaces the file whole. Reading decodes CP932 and walks
 * the items with an ItemReader into a fresh ProjectData; the first bad item throws ItemReadError,
 * which ParseProjectFile turns into a DataFileError. WriteDataFile picks the project file or a
 * snapshot by mode.
 */
#include "brelpred/core/data_file.h"

#include <array>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

#include "brelpred/core/snapshots.h"
#include "common/app_dir.h"
#include "common/cp932.h"
#include "common/item_reader.h"
#include "common/item_writer.h"
#include "common/line_file.h"
#include "common/replace_file.h"

namespace brelpred {
namespace {

// One line of a label item followed by its values, read and written by the
// same entry so that reader and writer cannot drift apart.
template <class Record>
using Member = std::variant<std::int16_t Record::*, std::int32_t Record::*, double Record::*,
                            std::string Record::*>;

// Inclusive bounds for the integer values of a line; kAny32 admits every 32-bit value, so a line
// without its own range is not checked.
struct Range {
  std::int32_t min;
  std::int32_t max;
};
constexpr Range kAny32{std::numeric_limits<std::int32_t>::min(),
                       std::numeric_limits<std::int32_t>::max()};

// The range applies alike to every integer member listed in values.
template <class Record>
struct LabelLine {
  std::string_view label;
  std::vector<Member<Record>> values;
  Range range = kAny32;  // for the integer values of the line
};

// Lines in file order. The reader skips labels by position, so reordering or inserting an entry
// changes the format for reading and writing at once. Only the station count is bounded, because
// ReadProject indexes Station[1..StationCount] with it.
const std::array<LabelLine<ProjectData>, 10> kSettingLines{{
    {"FileVer", {&ProjectData::FileVer}},
    {"業務名称", {&ProjectData::JobName}},
    {"測定箇所数", {&ProjectData::StationCount}, {0, kMaxStations}},
    {"沈下オプション", {&ProjectData::SettleOption}},
    {"時間軸表記", {&ProjectData::TimeAxisMode}},
    {"経過日数(日)", {&ProjectData::LeaveDays}},
    {"最終沈下量に対する割合(%)", {&ProjectData::ConsolPercent}},
    {"残留沈下量(m)", {&ProjectData::ResidualSettle}},
    {"終了条件", {&ProjectData::EndConsolPercent}},
    {"丸め方法(1:四捨五入、2:五捨五入)", {&ProjectData::RoundMode}},
}};

// The count is bounded because ReadStation sizes the record arrays from it; the S-Sa line carries
// two values, Sa then SaEnd.
const std::array<LabelLine<StationRec>, 3> kStationLines{{
    {"名称", {&StationRec::Name}},
    {"測定件数", {&StationRec::Count}, {0, kMaxRecords}},
    {"S-Sa", {&StationRec::Sa, &StationRec::SaEnd}},
}};

// A single text item with commas inside, the header of the record columns.
// The note column is free text whatever the header calls it.
constexpr std::string_view kRecordHeader = "年月日,沈下量(m),盛土高(m)";

// ---- writing

void WriteValue(common::ItemWriter& w, std::int16_t v) {
  // The overload is picked by the field's type in WriteLine's visit, so 16-bit and 32-bit fields
  // go out as integers and doubles as numbers.
  w.Int(v);
}
void WriteValue(common::ItemWriter& w, std::int32_t v) {
  w.Int(v);
}
void WriteValue(common::ItemWriter& w, double v) {
  w.Number(v);
}
void WriteValue(common::ItemWriter& w, const std::string& v) {
  w.Text(v);
}

template <class Record>
void WriteLine(common::ItemWriter& w, const LabelLine<Record>& line, const Record& record) {
  w.Text(line.label);
  for (const auto& member : line.values) {
    // std::visit dispatches on which pointer alternative the entry holds, and the type of
    // record.*m selects the WriteValue overload.
    std::visit([&](auto m) { WriteValue(w, record.*m); }, member);
  }
  w.EndLine();
}

// ---- reading

struct Reader {
  // The item stream and the file name, which only labels errors.
  common::ItemReader items;
  std::string file;

  // The line comes from the caller, taken before the value was read; the item number is the
  // reader's current one.
  [[noreturn]] void Fail(int line, const std::string& what) {
    throw common::ItemReadError(file, line, items.Item(), what);
  }
  // Example: with range {0, kMaxRecords}, a count of -1 fails with "value -1 outside 0..",
  // followed by the maximum.
  void CheckRange(std::int32_t value, Range range, int line) {
    if (value < range.min || value > range.max) {
      Fail(line, "value " + std::to_string(value) + " outside " + std::to_string(range.min) + ".." +
                     std::to_string(range.max));
    }
  }
  void ReadValue(std::int16_t& v, Range range) {
    // The line is taken before Int16 consumes the item, so the error names the line where the
    // value began.
    int line = items.Line();
    v = items.Int16();
    CheckRange(v, range, line);
  }
  void ReadValue(std::int32_t& v, Range range) {
    int line = items.Line();
    v = items.Int32();
    CheckRange(v, range, line);
  }
  // Numbers and texts take no range.
  void ReadValue(double& v, Range) { v = items.Number(); }
  void ReadValue(std::string& v, Range) { v = items.Text(); }

  template <class Record>
  void ReadLine(const LabelLine<Record>& line, Record& record) {
    // Any text item is accepted in the label's place; its content is never compared.
    items.Text();  // the label, skipped unread
    for (const auto& member : line.values) {
      std::visit([&](auto m) { ReadValue(record.*m, line.range); }, member);
    }
  }

  // One record line in the order ProjectFileText writes it: date, settlement, note, switch. A date
  // ParseFileDate refuses fails at the line where the record began.
  void ReadRecord(StationRec& s, int j) {
    int line = items.Line();
    auto date = ParseFileDate(items.Text());
    if (!date) Fail(line, "not a date");
    s.ObsDate[j] = *date;
    s.ObsSettle[j] = items.Number();
    s.ObsNote[j] = items.Text();
    s.ObsSW[j] = items.Int16();
  }

  void ReadStation(StationRec& s) {
    for (const auto& line : kStationLines) ReadLine(line, s);
    items.SkipLine();  // the column header
    // The arrays are 1-based with slot 0 unused, so Count records need Count+1 slots; e.g. Count 3
    // gives size 4, records at 1..3. Count has already passed its range check, so it is not
    // negative here.
    std::size_t size = static_cast<std::size_t>(s.Count) + 1;
    s.ObsDate.resize(size, kZeroDate);
    s.ObsSettle.resize(size, 0.0);
    s.ObsNote.resize(size);
    s.ObsSW.resize(size, 0);
    for (int j = 1; j <= s.Count; ++j) ReadRecord(s, j);
  }

  void ReadProject(ProjectData& data) {
    for (const auto& line : kSettingLines) ReadLine(line, data);
    // The empty line written after the settings.
    items.SkipLine();  // the empty line after the settings
    for (int i = 1; i <= data.StationCount; ++i) ReadStation(data.Station[i]);
  }
};

}  // namespace

// Returns nothing at the first value the reader would refuse; the partly built text is then
// dropped.
std::optional<std::string> ProjectFileText(const ProjectData& data) {
  // A count the reader would refuse is not written either.
  if (data.StationCount < 0 || data.StationCount > kMaxStations) return std::nullopt;
  common::ItemWriter w;
  for (const auto& line : kSettingLines) WriteLine(w, line, data);
  w.EndLine();
  for (int i = 1; i <= data.StationCount; ++i) {
    const StationRec& s = data.Station[i];
    if (s.Count > kMaxRecords || !HoldsRecords(s)) return std::nullopt;
    for (const auto& line : kStationLines) WriteLine(w, line, s);
    // The header is written as one text item with its commas inside; the reader skips the whole
    // line.
    w.Text(kRecordHeader).EndLine();
    for (int j = 1; j <= s.Count; ++j) {
      auto date = FileDateText(s.ObsDate[j]);
      if (!date || !HasSettlement(s.ObsSettle[j])) return std::nullopt;
      // The date is written bare, keeping the #...# form that ParseFileDate reads back.
      w.Bare(*date).Number(s.ObsSettle[j]).Text(s.ObsNote[j]).Int(s.ObsSW[j]).EndLine();
    }
  }
  return w.Utf8();
}

std::optional<std::string> ProjectFileBytes(const ProjectData& data) {
  auto text = ProjectFileText(data);
  if (!text) return std::nullopt;
  return common::ToCp932(*text);
}

std::optional<DataFileError> ParseProjectFile(std::string_view utf8, const std::string& file,
                                              ProjectData& data) {
  // Read into a fresh project and take it over only when the whole file was
  // read, so a refused file leaves the caller's project as it was.
  auto read = std::make_unique<ProjectData>();
  Reader reader{common::ItemReader(std::string(utf8), file), file};
  try {
    reader.ReadProject(*read);
  } catch (const common::ItemReadError& e) {
    return DataFileError{e.file, e.line, e.item, e.what()};
  }
  // Reached only when ReadProject returned without throwing.
  data = std::move(*read);
  return std::nullopt;
}

common::FileWrite WriteProjectFile(const ProjectData& data, const std::filesystem::path& path) {
  auto bytes = ProjectFileBytes(data);
  if (bytes) return common::WriteFileAtomic(path, *bytes);
  // Not a byte was written: the file as it was.
  common::FileWrite refused;
  // The result of a refused write names the file behind any links and whether an old file exists
  // there, which stays untouched. An error from exists counts as no old file.
  refused.file = common::FileBehindLinks(path);
  std::error_code ec;
  refused.old_kept = std::filesystem::exists(refused.file, ec);
  return refused;
}

std::optional<DataFileError> ReadDataFile(ProjectData& data, const std::filesystem::path& path,
                                          std::vector<int>* unreadable_lines) {
  // A bare file name has an empty parent path, so it is looked up in the current folder.
  std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  auto found = common::FindFileNoCase(folder, path.filename().string());
  std::optional<std::string> bytes;
  if (found) bytes = common::ReadFileBytes(*found);
  if (!bytes) return DataFileError{path.string(), 0, 0, "cannot open the file"};
  common::Cp932Decoded decoded = common::DecodeCp932(*bytes);
  // Errors are labelled with the name actually found, which may differ in case from path.
  auto error = ParseProjectFile(decoded.utf8, found->string(), data);
  // The lines with unreadable characters are handed back only when the file was read.
  if (!error && unreadable_lines) *unreadable_lines = std::move(decoded.unreadable_lines);
  return error;
}

common::FileWrite WriteDataFile(const ProjectData& data, const std::string& name, std::int16_t mode,
                                const std::filesystem::path& app_dir) {
  if (mode == 0) return WriteProjectFile(data, name);
  return WriteSnapshot(data, name, app_dir);
}

}  // namespace brelpred
