#include "common/item_writer.h"

#include <charconv>
#include <cmath>

#include "common/cp932.h"

namespace common {

void ItemWriter::Separator() {
  if (line_has_item_) text_.push_back(',');
  line_has_item_ = true;
}

ItemWriter& ItemWriter::Text(std::string_view utf8) {
  Separator();
  text_.push_back('"');
  text_.append(SafeItemText(utf8));
  text_.push_back('"');
  return *this;
}

ItemWriter& ItemWriter::Number(double value) {
  Separator();
  text_.append(NumberText(value));
  return *this;
}

ItemWriter& ItemWriter::Int(std::int64_t value) {
  Separator();
  text_.append(std::to_string(value));
  return *this;
}

ItemWriter& ItemWriter::Bare(std::string_view utf8) {
  Separator();
  text_.append(utf8);
  return *this;
}

ItemWriter& ItemWriter::EndLine() {
  text_.append("\r\n");
  line_has_item_ = false;
  return *this;
}

std::string ItemWriter::Cp932() const { return ToCp932(text_); }

std::string SafeItemText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    auto b = static_cast<unsigned char>(c);
    if (c == '"') out.append("\xEF\xBC\x82");  // U+FF02 FULLWIDTH QUOTATION MARK
    else if (b < 0x20 || b == 0x7F) out.push_back(' ');
    else out.push_back(c);
  }
  return out;
}

std::string NumberText(double value) {
  if (!std::isfinite(value)) return "0";
  if (value == 0) return "0";  // no "-0"
  // Plain decimal notation, never an exponent: the shortest fixed-point
  // text that reads back to the same double (a double's fixed form has at
  // most 309 digits before the point and 1074 after it).
  char buffer[1100];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

}  // namespace common
