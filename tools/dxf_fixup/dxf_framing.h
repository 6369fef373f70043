#pragma once
// The line framing of an ASCII DXF file: pairs of lines, a group-code line
// holding a whole number and a value line, ending with the pair 0 / "EOF".
// dxflib reads any text without complaint (a spoilt code line reads as some
// number, a cut-off file simply ends), so the converter checks the framing
// first and refuses a file that is not whole.
#include <string>
#include <string_view>

namespace dxf_fixup {

// Empty when bytes are a complete ASCII DXF up to its "EOF" pair (what
// follows that pair is not looked at); otherwise what is wrong, with the
// 1-based line number. Lines end at LF; blanks and a CR around a line are
// ignored, as CAD programs right-align group codes ("  0").
std::string FramingError(std::string_view bytes);

}  // namespace dxf_fixup
