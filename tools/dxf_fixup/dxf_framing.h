#pragma once
// The line framing of an ASCII DXF file: pairs of lines, a group-code line
// holding a whole number and a value line, ending with the pair 0 / "EOF".
// dxflib reads any text without complaint (a spoilt code line reads as some
// number, a cut-off file simply ends, a line longer than its line buffer
// comes in two pieces that shift every pair after it), so the converter
// checks the framing first and refuses a file that is not whole; dxflib then
// sees the very pairs that were checked.
#include <cstddef>
#include <string>
#include <string_view>

namespace dxf_fixup {

// Longest line taken (bytes before the LF): dxflib reads a line into a
// buffer of 1024 bytes. DXF writers keep values to 255 bytes or cut long
// texts into chunks of 250.
inline constexpr std::size_t kMaxLineBytes = 1000;

// One group: the code and the value without the blanks and the CR around
// them, the code's number, the 1-based line number of the code, and the
// byte offset just past the value's line.
struct DxfPair {
  std::string_view code;
  std::string_view value;
  int number = 0;
  int line = 0;
  std::size_t end = 0;
};

// Walks the pairs of bytes up to and including the "EOF" pair. Lines end at
// LF; blanks and a CR around a line are ignored, as CAD programs right-align
// group codes ("  0"). What follows the EOF pair is not looked at.
class DxfPairReader {
 public:
  explicit DxfPairReader(std::string_view bytes) : bytes_(bytes) {}

  // The next pair; false after the EOF pair and at a framing fault, which
  // error() then names (empty after the EOF pair).
  bool Next(DxfPair& pair);
  const std::string& error() const { return error_; }

 private:
  bool NextLine(std::string_view& line);

  std::string_view bytes_;
  std::size_t pos_ = 0;
  int line_ = 0;
  bool done_ = false;
  std::string error_;
};

// A value as dxflib may compare it: up to a NUL byte (it takes values as C
// strings) and without white space around it.
std::string_view CoreValue(std::string_view value);

// Empty when bytes are a complete ASCII DXF up to its "EOF" pair; otherwise
// what is wrong, with the 1-based line number.
std::string FramingError(std::string_view bytes);

}  // namespace dxf_fixup
