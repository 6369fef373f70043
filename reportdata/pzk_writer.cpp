/*
 * Builds a plot file in memory: the heading with name, size and comment, then one line per drawing
 * call. Each Plot method adds its offset to its coordinates in 64-bit arithmetic and passes both
 * the raw arguments and the resulting numbers to Command, which formats the line. Under
 * PlotRange::Int16, a value outside the 16-bit range drops that command and marks the writer, and
 * Save then refuses to write.
 */
#include "reportdata/pzk_writer.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <charconv>

#include "common/cp932.h"
#include "common/replace_file.h"

namespace reportdata {
namespace {

bool FitsInt16(std::initializer_list<std::int64_t> values) {
  return std::all_of(values.begin(), values.end(),
                     [](std::int64_t v) { return v >= -32768 && v <= 32767; });
}

}  // namespace

PzkWriter::PzkWriter(std::string_view name, int size_x, int size_y, PlotRange range)
    : range_(range) {
  AppendText(bytes_, name);
  EndLine(bytes_);
  AppendInt(bytes_, size_x);
  bytes_.push_back(',');
  AppendInt(bytes_, size_y);
  EndLine(bytes_);
  AppendText(bytes_, kPzkComment);
  EndLine(bytes_);
}

bool PzkWriter::Command(PlotCommandKind kind, std::initializer_list<std::int64_t> arguments,
                        std::initializer_list<std::int64_t> numbers) {
  // in_range_ is never set back to true, so one refused command makes the whole file unsavable.
  if (range_ == PlotRange::Int16 && !(FitsInt16(arguments) && FitsInt16(numbers))) {
    in_range_ = false;
    return false;
  }
  const PlotCommandShape& shape = ShapeOf(kind);
  assert(static_cast<int>(numbers.size()) == shape.aligned + shape.plain);
  // The line is put together here and appended at once: plots run to tens
  // of thousands of commands.
  char line[8 + kMaxPlotNumbers * 24];
  // The buffer holds the letter, CR LF and up to seven numbers, each at most a blank, three pad
  // blanks and a 20-character 64-bit value.
  char* at = line;
  *at++ = shape.letter;
  int i = 0;
  for (std::int64_t n : numbers) {
    *at++ = ' ';
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, n);
    const auto length = end - digits;
    // The first shape.aligned numbers are padded to four columns: 7 becomes "   7", while -12345
    // is longer and gets no padding.
    for (auto pad = (i++ < shape.aligned ? kPlotColumns : 0) - length; pad > 0; --pad) *at++ = ' ';
    at = std::copy(digits, end, at);
  }
  *at++ = '\r';
  *at++ = '\n';
  bytes_.append(line, static_cast<std::size_t>(at - line));
  return true;
}

void PzkWriter::PlotLine(int ox, int oy, int x1, int y1, int x2, int y2, int type, int pen) {
  // Offsets are widened before adding, so two large ints cannot overflow the sum.
  std::int64_t ax = ox, ay = oy;
  Command(PlotCommandKind::Line, {ox, oy, x1, y1, x2, y2},
          {ax + x1, ay + y1, ax + x2, ay + y2, type, pen});
}

void PzkWriter::PlotBox(int ox, int oy, int x1, int y1, int x2, int y2, int type, int pen) {
  std::int64_t ax = ox, ay = oy;
  Command(PlotCommandKind::Box, {ox, oy, x1, y1, x2, y2},
          {ax + x1, ay + y1, ax + x2, ay + y2, type, pen});
}

void PzkWriter::PlotText(int ox, int oy, int x, int y, int width, int height, int angle, int pen,
                         Cp932Bytes text) {
  std::int64_t ax = ox, ay = oy;
  // The text line follows only a written command, so a refused command leaves no text line behind
  // that a reader would take for a command.
  if (Command(PlotCommandKind::Text, {ox, oy, x, y}, {ax + x, ay + y, width, height, angle, pen})) {
    AppendText(bytes_, text);
    EndLine(bytes_);
  }
}

void PzkWriter::PlotText(int ox, int oy, int x, int y, int width, int height, int angle, int pen,
                         std::string_view text) {
  PlotText(ox, oy, x, y, width, height, angle, pen, Cp932Bytes{common::ToCp932(text)});
}

void PzkWriter::PlotMarker(int ox, int oy, int x, int y, int r, int style) {
  // The 16-bit program forms x + ox before subtracting r, so that sum must
  // fit as well; it is written as the centre anyway.
  std::int64_t cx = std::int64_t{ox} + x, cy = std::int64_t{oy} + y;
  Command(PlotCommandKind::Marker, {ox, oy, x, y, r},
          {cx - r, cy - r, cx, cy, cx - r, cy - r, style});
}

common::FileWrite PzkWriter::Save(const std::filesystem::path& path) const {
  if (in_range_) return common::WriteFileAtomic(path, bytes_);
  // Nothing is written; the result names the file, with EINVAL as the cause.
  common::FileWrite refused;
  refused.file = path;
  refused.error = EINVAL;
  return refused;
}

}  // namespace reportdata
