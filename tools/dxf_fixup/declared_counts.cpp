/*
 * Checks every count a drawing declares ahead of its items against the pairs left after it. One
 * pass follows the current entity from each code 0 pair and records each count whose entity and
 * code appear in kCountCodes, with its pair index and line. A second pass reports the first count
 * that is negative or too large.
 */
#include "tools/dxf_fixup/declared_counts.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/format.h"
#include "tools/dxf_fixup/dxf_framing.h"

namespace dxf_fixup {
namespace {

struct CountCode {
  std::string_view entity;
  int code;
  long pairs_per_item;
};

constexpr CountCode kCountCodes[] = {
    {"LWPOLYLINE", 90, 2},  // vertices: 10 x, 20 y
    {"SPLINE", 72, 1},      // knots: 40
    {"SPLINE", 73, 2},      // control points: 10, 20, 30
    {"SPLINE", 74, 2},      // fit points: 11, 21, 31
    {"LEADER", 76, 2},      // vertices: 10, 20, 30
};

// The count as dxflib takes it: strtol of the value, then the conversion to
// int, which keeps the low 32 bits.
long DxflibInt(std::string_view value) {
  const std::string text(value);
  const long read = std::strtol(text.c_str(), nullptr, 10);
  // The low 32 bits are read as signed: 4294967297 gives 1, and 2147483648 gives -2147483648,
  // which the check below refuses as negative.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(read));
}


struct Declared {
  long count;
  long pairs_per_item;
  long pair_index;
  int line;
};

}  // namespace

std::string DeclaredCountError(std::string_view bytes) {
  std::vector<Declared> declared;
  DxfPairReader reader(bytes);
  DxfPair pair;
  std::string_view entity;
  long pairs = 0;
  while (reader.Next(pair)) {
    const int code = pair.number;
    if (code == 0) {
      entity = CoreValue(pair.value);
    } else {
      for (const CountCode& c : kCountCodes) {
        if (entity == c.entity && code == c.code) {
          declared.push_back({DxflibInt(pair.value), c.pairs_per_item, pairs, pair.line});
        }
      }
    }
    ++pairs;
  }
  for (const Declared& d : declared) {
    // The pairs after a count include the EOF pair: a LWPOLYLINE count at pair index 10 of 20
    // leaves 9 pairs, so at most 9 / 2 = 4 vertices.
    const long pairs_after = pairs - d.pair_index - 1;
    if (d.count < 0 || d.count > pairs_after / d.pairs_per_item) {
      return common::Format("line %d: a count of %ld where the file holds at most %ld", d.line + 1,
                            d.count, pairs_after / d.pairs_per_item);
    }
  }
  return {};
}

}  // namespace dxf_fixup
