/*
 * Splits DXF bytes into code/value pairs and records the first framing fault. NextLine cuts one
 * LF-ended line, counts it and trims it; Next takes two lines, checks the code, builds its number
 * and stops at 0 / EOF. After a fault or EOF, Next keeps returning false, so FramingError just
 * drains a reader and returns its error.
 */
#include "tools/dxf_fixup/dxf_framing.h"

#include "common/format.h"

namespace dxf_fixup {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsGroupCode(std::string_view text) {
  // At most four digits keep the number built in Next below 10000; a sign or an inner blank is
  // refused, since the line is already trimmed.
  if (text.empty() || text.size() > 4) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

bool DxfPairReader::NextLine(std::string_view& line) {
  const std::size_t end = bytes_.find('\n', pos_);
  const std::size_t stop = end == std::string_view::npos ? bytes_.size() : end;
  ++line_;
  // The length is measured before trimming, so blanks and the CR count toward the limit; a last
  // line without LF runs to the end of bytes.
  if (stop - pos_ > kMaxLineBytes) {
    error_ = common::Format("line %d: longer than %zu bytes", line_, kMaxLineBytes);
    return false;
  }
  line = Trimmed(bytes_.substr(pos_, stop - pos_));
  pos_ = end == std::string_view::npos ? bytes_.size() : end + 1;
  return true;
}

bool DxfPairReader::Next(DxfPair& pair) {
  if (done_ || !error_.empty()) return false;
  if (pos_ >= bytes_.size()) {
    error_ = "the file ends before its EOF marker";
    return false;
  }
  if (!NextLine(pair.code)) return false;
  pair.line = line_;
  if (!IsGroupCode(pair.code)) {
    error_ = common::Format("line %d: no group code", line_);
    return false;
  }
  if (pos_ >= bytes_.size()) {
    error_ = common::Format("line %d: group code without value", line_);
    return false;
  }
  if (!NextLine(pair.value)) return false;
  pair.end = pos_;
  pair.number = 0;
  for (const char c : pair.code) pair.number = pair.number * 10 + (c - '0');
  // Codes such as "00" also have number 0, so "00" / "EOF" ends the walk too.
  done_ = pair.number == 0 && pair.value == "EOF";
  return true;
}

std::string_view CoreValue(std::string_view value) {
  value = value.substr(0, value.find('\0'));
  constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
  const std::size_t first = value.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return value.substr(first, value.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string FramingError(std::string_view bytes) {
  DxfPairReader reader(bytes);
  DxfPair pair;
  while (reader.Next(pair)) {
  }
  return reader.error();
}

}  // namespace dxf_fixup
