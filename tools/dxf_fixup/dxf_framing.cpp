#include "tools/dxf_fixup/dxf_framing.h"

#include <cstddef>

#include "common/format.h"

namespace dxf_fixup {
namespace {

// Splits off the next line of bytes from pos and moves pos past its LF.
std::string_view NextLine(std::string_view bytes, std::size_t& pos) {
  const std::size_t end = bytes.find('\n', pos);
  const std::size_t stop = end == std::string_view::npos ? bytes.size() : end;
  std::string_view line = bytes.substr(pos, stop - pos);
  pos = end == std::string_view::npos ? bytes.size() : end + 1;
  return line;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsGroupCode(std::string_view text) {
  if (text.empty() || text.size() > 4) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::string FramingError(std::string_view bytes) {
  std::size_t pos = 0;
  int line = 0;
  while (pos < bytes.size()) {
    const std::string_view code = Trimmed(NextLine(bytes, pos));
    ++line;
    if (!IsGroupCode(code)) return common::Format("line %d: no group code", line);
    if (pos >= bytes.size()) return common::Format("line %d: group code without value", line);
    const std::string_view value = Trimmed(NextLine(bytes, pos));
    ++line;
    if (code.find_first_not_of('0') == std::string_view::npos && value == "EOF") return {};
  }
  return "the file ends before its EOF marker";
}

}  // namespace dxf_fixup
