#include "tools/dxf_fixup/declared_counts.h"

#include <gtest/gtest.h>

#include <string>

namespace dxf_fixup {
namespace {

// An entity with one declared count followed by `pairs` pairs of filler,
// then the end of the file (two more pairs).
std::string Drawing(const std::string& entity, const std::string& code, const std::string& count,
                    int pairs) {
  std::string text = "0\nSECTION\n2\nENTITIES\n0\n" + entity + "\n" + code + "\n" + count + "\n";
  for (int i = 0; i < pairs; ++i) text += "10\n0\n";
  return text + "0\nENDSEC\n0\nEOF\n";
}

TEST(DeclaredCounts, MayNotExceedWhatTheRestOfTheFileHolds) {
  const struct {
    const char* entity;
    const char* code;
    const char* count;
    int filler;           // pairs after the count, before ENDSEC and EOF
    const char* error;    // "" when accepted
  } cases[] = {
      // A vertex takes two pairs: 4 filler + 2 closing pairs hold 3 vertices.
      {"LWPOLYLINE", "90", "3", 4, ""},
      {"LWPOLYLINE", "90", "4", 4, "line 8: a count of 4 where the file holds at most 3"},
      {"LWPOLYLINE", "90", "100000000", 4,
       "line 8: a count of 100000000 where the file holds at most 3"},
      {"LWPOLYLINE", "090", "4", 4, "line 8: a count of 4 where the file holds at most 3"},
      {"LWPOLYLINE", "90", "-1", 4, "line 8: a count of -1 where the file holds at most 3"},
      // Read as dxflib reads it: the leading number, cut to 32 bits.
      {"LWPOLYLINE", "90", " 3 vertices", 4, ""},
      {"LWPOLYLINE", "90", "4294967299", 4, ""},  // 2^32 + 3 is 3
      {"LWPOLYLINE", "90", "2147483648", 4,
       "line 8: a count of -2147483648 where the file holds at most 3"},
      // A knot takes one pair, the other items two.
      {"SPLINE", "72", "6", 4, ""},
      {"SPLINE", "72", "7", 4, "line 8: a count of 7 where the file holds at most 6"},
      {"SPLINE", "73", "4", 4, "line 8: a count of 4 where the file holds at most 3"},
      {"SPLINE", "74", "4", 4, "line 8: a count of 4 where the file holds at most 3"},
      {"LEADER", "76", "4", 4, "line 8: a count of 4 where the file holds at most 3"},
      // The entity name as dxflib compares it.
      {"LWPOLYLINE\t", "90", "4", 4, "line 8: a count of 4 where the file holds at most 3"},
      // Codes that count nothing, or count in other entities.
      {"LWPOLYLINE", "91", "100000000", 4, ""},
      {"LINE", "90", "100000000", 4, ""},
      {"POLYLINE", "90", "100000000", 4, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " " + c.code + " " + c.count);
    EXPECT_EQ(DeclaredCountError(Drawing(c.entity, c.code, c.count, c.filler)), c.error);
  }
}

TEST(DeclaredCounts, NulEndsTheEntityNameAsForDxflib) {
  std::string text = Drawing("LWPOLYLINE", "90", "100000000", 2);
  text.insert(text.find("LWPOLYLINE") + 10, std::string("\0x", 2));
  EXPECT_NE(DeclaredCountError(text), "");
}

}  // namespace
}  // namespace dxf_fixup
