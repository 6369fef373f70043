#pragma once
// The fixed scan formats of the condition file ("%d", "%ld", "%lf", "%d,%lf",
// ...), read the way the C library's sscanf reads them, but always with "."
// as the decimal point whatever the process locale: each conversion skips
// white space and takes the longest number it can, a literal in the format
// must match the next byte exactly, and the scan stops at the first mismatch,
// so a line keeps its leading numbers and the quoted label after them is
// ignored.
#include <array>
#include <cstdint>
#include <string_view>

namespace setleng {

struct ScannedLine {
  static constexpr int kMaxItems = 7;
  int converted = 0;                            // items converted, counted from the first
  std::array<std::int64_t, kMaxItems> whole{};  // "%d" and "%ld" items
  std::array<double, kMaxItems> real{};         // "%lf" items
};

// Scans line with format. "%d" and "%ld" read an optional sign and digits;
// beyond the 64-bit range the value saturates, and an int field keeps its low
// 32 bits as the C library stores it. "%lf" reads an optional sign, digits
// with at most one point and an optional exponent; a value beyond the range
// of a double reads as an infinity. Only these decimal forms are numbers
// ("inf", "nan" and hexadecimal text read as far as their decimal digits).
// A format holds at most kMaxItems conversions.
ScannedLine scan_fixed(std::string_view line, std::string_view format);

// The low 16 bits of a scanned integer, as a 16-bit field keeps them.
constexpr std::int16_t low_16_bits(std::int64_t value) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

// The low 32 bits of a scanned integer, as an int field keeps them.
constexpr int low_32_bits(std::int64_t value) {
  return static_cast<int>(static_cast<std::uint32_t>(value & 0xFFFFFFFF));
}

}  // namespace setleng
