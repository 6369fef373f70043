#pragma once
// CP932 (Windows Shift-JIS) text. Files the programs exchange are CP932; in
// memory text is UTF-8. Strict Shift_JIS lacks characters such as U+FF5E
// "～" that our own captions use, so the code page is always CP932.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// UTF-8 to CP932 bytes. A character CP932 cannot hold (or a broken UTF-8
// sequence) becomes "?".
std::string ToCp932(std::string_view utf8);

// CP932 bytes to UTF-8. A byte sequence that is not CP932 becomes one "?":
// a byte CP932 does not define (0x80, 0xA0, 0xFD..0xFF); a lead byte at the
// end, or whose next byte is ASCII or no trail byte and makes no character
// with it (the lead byte alone: the next byte is then read as itself); an
// undefined pair of a lead byte and a trail byte outside ASCII.
std::string FromCp932(std::string_view cp932);

// A file's bytes decoded as FromCp932 does, with where a "?" stands for bytes
// that did not decode, so that the user can be told which lines they were in.
struct Cp932Decoded {
  std::string utf8;
  // 1-based numbers of the lines (each ended by LF) that held such bytes,
  // ascending, each once.
  std::vector<int> unreadable_lines;
};
Cp932Decoded DecodeCp932(std::string_view cp932);

// True when the byte starts a two-byte CP932 character.
constexpr bool IsCp932LeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// True when the byte can be the second byte of a two-byte CP932 character.
constexpr bool IsCp932TrailByte(unsigned char b) {
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// Length of the text in CP932 bytes.
std::size_t Cp932Length(std::string_view utf8);

// The longest prefix of raw CP932 bytes of at most max_bytes bytes that does
// not split a two-byte character.
std::string_view CutCp932Bytes(std::string_view cp932, std::size_t max_bytes);

// The longest prefix of a UTF-8 text whose CP932 form fits in max_bytes.
std::string CutToCp932Bytes(std::string_view utf8, std::size_t max_bytes);

}  // namespace common
