/*
 * Parses a plot file from CP932 lines: three heading lines, then commands identified by their
 * first letter and checked against the shape table for their count of numbers. A text command
 * takes the following line as its text, so one command can span two lines. Errors throw ReadError
 * with the 1-based line number.
 */
#include "reportdata/pzk_reader.h"

#include <limits>

#include "common/cp932.h"
#include "common/line_file.h"

namespace reportdata {
namespace {

class PzkParser {
 public:
  explicit PzkParser(std::string file) : file_(std::move(file)) {}

  PzkFile Parse(const std::vector<std::string>& lines) {
    if (lines.size() < 3) Fail(static_cast<int>(lines.size()) + 1, "heading line missing");
    PzkFile pzk;
    pzk.name = common::FromCp932(lines[0]);
    ParseSize(lines[1], pzk);
    pzk.comment = common::FromCp932(lines[2]);
    for (std::size_t i = 3; i < lines.size(); ++i) {
      PlotCommand c = ParseCommand(lines[i], static_cast<int>(i) + 1);
      if (ShapeOf(c.kind).text_line) {
        // If the text command was on the last line, the reported line is the one after it, where
        // the text was expected.
        if (++i == lines.size()) Fail(static_cast<int>(i) + 1, "text line missing");
        c.text = common::FromCp932(lines[i]);
      }
      pzk.commands.push_back(std::move(c));
    }
    return pzk;
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw ReadError(file_, line, what);
  }

  void ParseSize(std::string_view line, PzkFile& pzk) const {
    // Splits at the first comma; both halves must parse and fit an int.
    std::size_t comma = line.find(',');
    std::int64_t x = 0, y = 0;
    if (comma == std::string_view::npos || !ParseInt(line.substr(0, comma), x) ||
        !ParseInt(line.substr(comma + 1), y) || !FitsInt(x) || !FitsInt(y)) {
      Fail(2, "size line expected");
    }
    pzk.size_x = static_cast<int>(x);
    pzk.size_y = static_cast<int>(y);
  }

  static bool FitsInt(std::int64_t v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
  }

  // The letter, then the shape's numbers, each after at least one blank.
  PlotCommand ParseCommand(std::string_view line, int number) const {
    const PlotCommandShape* shape = nullptr;
    for (const auto& s : kPlotCommandShapes) {
      if (!line.empty() && line[0] == s.letter) shape = &s;
    }
    if (!shape) Fail(number, "unknown command");
    PlotCommand c;
    c.kind = shape->kind;
    std::size_t pos = 1;
    for (int i = 0; i < shape->aligned + shape->plain; ++i) {
      // Each number must start with a blank. The slice handed to ParseInt runs from that blank to
      // the next blank after the digits, leading blanks included, which is how "%4d" padding is
      // read.
      if (pos >= line.size() || line[pos] != ' ') Fail(number, "number expected");
      std::size_t start = line.find_first_not_of(' ', pos);
      std::size_t end = line.find(' ', start == std::string_view::npos ? line.size() : start);
      if (end == std::string_view::npos) end = line.size();
      if (!ParseInt(line.substr(pos, end - pos), c.numbers[i])) Fail(number, "number expected");
      pos = end;
    }
    // Leftover text, even a single trailing blank, fails here instead of being ignored.
    if (pos != line.size()) Fail(number, "too many numbers");
    return c;
  }

  std::string file_;
};

}  // namespace

PzkFile ReadPzk(std::string_view bytes, const std::string& file) {
  return PzkParser(file).Parse(common::SplitLines(bytes));
}

PzkFile ReadPzkFile(const std::filesystem::path& path) {
  return PzkParser(path.string()).Parse(ReadReportLines(path));
}

}  // namespace reportdata
