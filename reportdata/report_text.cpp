#include "reportdata/report_text.h"

#include <charconv>

#include "common/cp932.h"
#include "common/format.h"
#include "common/line_file.h"

namespace reportdata {

void AppendText(std::string& line, Cp932Bytes text) {
  for (char c : text.bytes) {
    auto b = static_cast<unsigned char>(c);
    line.push_back(b < 0x20 || b == 0x7F ? ' ' : c);
  }
}

void AppendText(std::string& line, std::string_view utf8) {
  AppendText(line, Cp932Bytes{common::ToCp932(utf8)});
}

void AppendInt(std::string& line, std::int64_t value, int width) {
  common::AppendWhole(line, value, width);
}

std::vector<std::string> ReadReportLines(const std::filesystem::path& path) {
  auto lines = common::ReadLines(path);
  if (!lines) throw ReadError(path.string(), 0, "cannot read the file");
  return std::move(*lines);
}

bool ParseInt(std::string_view text, std::int64_t& value) {
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(first, last, value);
  // Both tests are needed: from_chars stops at the first non-digit, so "12x" yields 12 with end
  // short of last and the call returns false; trailing blanks fail the same way.
  return ec == std::errc() && end == last;
}

}  // namespace reportdata
