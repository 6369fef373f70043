#include "common/cp932.h"

#include <errno.h>
#include <iconv.h>

#include <stdexcept>
#include <vector>

namespace common {
namespace {

// One iconv conversion descriptor per direction, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts in; on an invalid or unconvertible sequence writes "?", skips
  // `skip(in, pos)` bytes of the input and, when replaced is given, adds the
  // sequence's offset in the input to it.
  template <typename Skip>
  std::string Convert(std::string_view in, Skip skip,
                      std::vector<std::size_t>* replaced = nullptr) {
    std::string out;
    out.reserve(in.size() * 2);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::size_t pos = 0;
    char buffer[1024];
    while (pos < in.size()) {
      char* src = const_cast<char*>(in.data() + pos);
      std::size_t src_left = in.size() - pos;
      char* dst = buffer;
      std::size_t dst_left = sizeof buffer;
      std::size_t rc = iconv(cd_, &src, &src_left, &dst, &dst_left);
      out.append(buffer, dst - buffer);
      pos = in.size() - src_left;
      if (rc == static_cast<std::size_t>(-1)) {
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL (truncated sequence at the end): replace one char.
        out.push_back('?');
        if (replaced) replaced->push_back(pos);
        pos += skip(in, pos);
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      }
    }
    return out;
  }

 private:
  iconv_t cd_;
};

std::size_t Utf8SequenceLength(std::string_view s, std::size_t pos) {
  const auto b = static_cast<unsigned char>(s[pos]);
  std::size_t n = 1;
  if (b >= 0xF0)
    n = 4;
  else if (b >= 0xE0)
    n = 3;
  else if (b >= 0xC0)
    n = 2;
  // Do not swallow bytes that are not continuation bytes.
  std::size_t k = 1;
  while (k < n && pos + k < s.size() && (static_cast<unsigned char>(s[pos + k]) & 0xC0) == 0x80)
    ++k;
  return k;
}

// Bytes a sequence that does not decode takes. A lead byte takes the next
// byte with it only when that byte is a trail byte outside ASCII; an ASCII
// byte after it is read again as itself, as the Encoding Standard's
// Shift_JIS decoder does. So a name cut in the middle of a kanji keeps its
// closing quote, the comma and the line end after it.
std::size_t Cp932SequenceLength(std::string_view s, std::size_t pos) {
  const auto b = static_cast<unsigned char>(s[pos]);
  if (!IsCp932LeadByte(b) || pos + 1 >= s.size()) return 1;
  const auto next = static_cast<unsigned char>(s[pos + 1]);
  return IsCp932TrailByte(next) && next >= 0x80 ? 2 : 1;
}

Converter& ToCp932Converter() {
  thread_local Converter c("CP932", "UTF-8");
  return c;
}

Converter& FromCp932Converter() {
  thread_local Converter c("UTF-8", "CP932");
  return c;
}

}  // namespace

std::string ToCp932(std::string_view utf8) {
  // Plain ASCII is the same bytes in both (tested for every character), and
  // most texts the programs write are numbers.
  bool ascii = true;
  for (const char c : utf8) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return std::string(utf8);
  return ToCp932Converter().Convert(utf8, Utf8SequenceLength);
}

Cp932Decoded DecodeCp932(std::string_view cp932) {
  std::vector<std::size_t> replaced;
  Cp932Decoded decoded;
  decoded.utf8 = FromCp932Converter().Convert(cp932, Cp932SequenceLength, &replaced);
  // Offsets ascend; count the line ends before each one once.
  int line = 1;
  std::size_t counted = 0;
  for (const std::size_t at : replaced) {
    for (; counted < at; ++counted) line += cp932[counted] == '\n' ? 1 : 0;
    if (decoded.unreadable_lines.empty() || decoded.unreadable_lines.back() != line) {
      decoded.unreadable_lines.push_back(line);
    }
  }
  return decoded;
}

std::string FromCp932(std::string_view cp932) {
  return DecodeCp932(cp932).utf8;
}

std::size_t Cp932Length(std::string_view utf8) {
  return ToCp932(utf8).size();
}

std::string_view CutCp932Bytes(std::string_view cp932, std::size_t max_bytes) {
  std::size_t pos = 0;
  while (pos < cp932.size()) {
    std::size_t n = IsCp932LeadByte(static_cast<unsigned char>(cp932[pos])) ? 2 : 1;
    if (pos + n > max_bytes || pos + n > cp932.size()) break;
    pos += n;
  }
  return cp932.substr(0, pos);
}

std::string CutToCp932Bytes(std::string_view utf8, std::size_t max_bytes) {
  std::size_t used = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    std::size_t n = Utf8SequenceLength(utf8, pos);
    std::size_t bytes = ToCp932(utf8.substr(pos, n)).size();
    if (used + bytes > max_bytes) break;
    used += bytes;
    pos += n;
  }
  return std::string(utf8.substr(0, pos));
}

}  // namespace common
