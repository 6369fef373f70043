/*
 * Tests ReadCustomDxf on hand-built DXF text. The custom_dxf_text.h helpers wrap a body in one
 * ENTITIES section. The reader turns LINE, LWPOLYLINE and POLYLINE/VERTEX runs into segments, and
 * Segments flattens them into one string for comparison. Sound files must read without an error
 * despite CR LF or bare LF ends, blanks around codes and unknown entities. Broken files must give
 * an error that carries the line where reading stopped.
 */
#include "kosmcalc/model/custom_dxf_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/kosmcalc/model/custom_dxf_text.h"

namespace kosmcalc::model {
namespace {

using test::DxfLines;
using test::EntitiesFile;

// The segments as "x1 y1 x2 y2" joined by "; ".
std::string Segments(const CustomDxf& read) {
  std::string text;
  // Segments are printed in the order the reader produced them, so that order is part of what each
  // case checks.
  for (const DxfSegment& s : read.segments) {
    if (!text.empty()) text += "; ";
    // NumberText gives the shortest text that reads back as the same double, so 0.00049 stays
    // "0.00049" and 1E+02 prints as "100".
    text += test::NumberText(s.X1) + " " + test::NumberText(s.Y1) + " " + test::NumberText(s.X2) +
            " " + test::NumberText(s.Y2);
  }
  return text;
}

TEST(ReadCustomDxf, SegmentsOfEachEntityKind) {
  struct Case {
    const char* name;
    std::string file;
    // The expected Segments() text; an empty string means no segment was read.
    const char* segments;
  };
  // Flag 70 of 1 adds the closing segment from the last vertex back to the first, but 129 does
  // not, so only the exact value 1 closes a LWPOLYLINE. A POLYLINE's flag 70 of 1 closes nothing.
  const Case cases[] = {
      {"line", EntitiesFile("0 LINE 8 0 10 0.00049 20 1 30 0 11 10.0004 21 1 31 0"),
       "0.00049 1 10.0004 1"},
      {"line with its end first", EntitiesFile("0 LINE 11 5 21 6 10 1 20 2"), "1 2 5 6"},
      {"exponents and bare points", EntitiesFile("0 LINE 10 1E+02 20 -2.5e-1 11 .5 21 7."),
       "100 -0.25 0.5 7"},
      {"open LWPOLYLINE", EntitiesFile("0 LWPOLYLINE 90 3 70 0 10 0 20 0 10 1 20 0 10 1 20 1"),
       "0 0 1 0; 1 0 1 1"},
      {"closed LWPOLYLINE gets its closing segment",
       EntitiesFile("0 LWPOLYLINE 90 4 70 1 10 0 20 0 10 1 20 0 10 1 20 1 10 0 20 1"),
       "0 0 1 0; 1 0 1 1; 1 1 0 1; 0 1 0 0"},
      {"LWPOLYLINE flags 129 are not exactly closed",
       EntitiesFile("0 LWPOLYLINE 90 4 70 129 10 0 20 0 10 1 20 0 10 1 20 1 10 0 20 1"),
       "0 0 1 0; 1 0 1 1; 1 1 0 1"},
      {"LWPOLYLINE of one vertex", EntitiesFile("0 LWPOLYLINE 90 1 70 0 10 7 20 7"), ""},
      {"bulges come in straight",
       EntitiesFile("0 LWPOLYLINE 90 2 70 0 10 30 20 0 42 0.5 10 40 20 0 42 0"), "30 0 40 0"},
      {"POLYLINE vertices up to SEQEND, never closed",
       EntitiesFile("0 POLYLINE 8 0 66 1 70 1 10 0 20 0 30 0"
                    " 0 VERTEX 8 0 10 0 20 -5 30 0 0 VERTEX 8 0 10 12.5 20 -5.25 30 0"
                    " 0 VERTEX 8 0 10 27.125 20 -4.75 30 0 0 VERTEX 8 0 10 40 20 -5 30 0"
                    " 0 SEQEND 8 0"),
       "0 -5 12.5 -5.25; 12.5 -5.25 27.125 -4.75; 27.125 -4.75 40 -5"},
      {"a POLYLINE after a LWPOLYLINE starts afresh",
       EntitiesFile("0 LWPOLYLINE 90 2 70 0 10 0 20 0 10 1 20 0"
                    " 0 POLYLINE 66 1 0 VERTEX 10 5 20 5 30 0 0 VERTEX 10 6 20 5 30 0 0 SEQEND"),
       "0 0 1 0; 5 5 6 5"},
      {"other entities and codes are skipped",
       EntitiesFile("0 ARC 10 20 20 20 40 5 50 0 51 90 0 TEXT 10 1 20 1 1 S1"
                    " 0 LINE 5 1A 8 GROUND 62 3 10 1 20 2 11 3 21 4 0 CIRCLE 10 0 20 0 40 2"),
       "1 2 3 4"},
      {"lines before ENTITIES are not read",
       DxfLines("0 SECTION 2 BLOCKS 0 BLOCK 2 MARK 0 LINE 10 -1 20 -1 11 1 21 1 0 ENDBLK"
                " 0 ENDSEC 0 SECTION 2 ENTITIES 0 LINE 10 0 20 0 11 40 21 0 0 ENDSEC 0 EOF"),
       "0 0 40 0"},
      {"no ENTITIES at all", DxfLines("0 SECTION 2 HEADER 9 $ACADVER 1 AC1009 0 ENDSEC 0 EOF"), ""},
      {"empty file", "", ""},
      {"a code line without its value at the end",
       EntitiesFile("0 LINE 10 0 20 0 11 1 21 1") + "0\r\n", "0 0 1 1"},
  };
  for (const Case& c : cases) {
    const CustomDxf read = ReadCustomDxf(c.file);
    // The message after EXPECT_FALSE is built only when the check fails, that is only when error
    // holds a value, so the dereference never meets an empty error.
    EXPECT_FALSE(read.error) << c.name << ": " << read.error->what;
    EXPECT_EQ(Segments(read), c.segments) << c.name;
  }
}

TEST(ReadCustomDxf, CodeLinesWithBlanksAndLineFeedsOnly) {
  // Top level: "0" and "2" after trimming; inside an entity: the leading
  // number of the line. Bare LF line ends read as well.
  const std::string file =
      "  0\n SECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n1.5\n 20\n2\n 11\n3\n 21\n4\n"
      "\t0\nENDSEC\n  0\nEOF\n";
  // The codes here carry leading blanks and a tab, and lines end with LF alone; the result must
  // match the CR LF file of the same content.
  const CustomDxf read = ReadCustomDxf(file);
  EXPECT_FALSE(read.error);
  EXPECT_EQ(Segments(read), "1.5 2 3 4");
}

TEST(ReadCustomDxf, LineKeepsZValuesThatComeBeforeItsEnd) {
  // The Z codes 30 and 31 come before the x and y codes, yet they must still end up on the
  // finished segment.
  const CustomDxf read = ReadCustomDxf(EntitiesFile("0 LINE 30 7 31 8 10 0 20 0 11 1 21 1"));
  ASSERT_EQ(read.segments.size(), 1u);
  EXPECT_EQ(read.segments[0].Z1, 7);
  EXPECT_EQ(read.segments[0].Z2, 8);
}

TEST(ReadCustomDxf, UnreadableOrCutShortGivesTheLine) {
  struct Case {
    const char* name;
    std::string file;
    int line;
  };
  // Lines 1..4 are 0 SECTION 2 ENTITIES, so an entity's "0" is on line 5.
  const Case cases[] = {
      {"coordinate no number", EntitiesFile("0 LINE 10 0 20 x 11 1 21 1"), 10},
      {"z no number", EntitiesFile("0 LINE 30 z 10 0 20 0 11 1 21 1"), 8},
      {"number beyond a double", EntitiesFile("0 LINE 10 1E400 20 0 11 1 21 1"), 8},
      {"comma decimal", EntitiesFile("0 LINE 10 0,5 20 0 11 1 21 1"), 8},
      {"LINE without its end", EntitiesFile("0 LINE 10 0 20 0 0 LINE 10 0 20 0 11 1 21 1"), 11},
      {"LINE with x1 twice and no x2", EntitiesFile("0 LINE 10 0 20 0 10 1 21 1"), 15},
      {"LINE cut by the end of the file", DxfLines("0 SECTION 2 ENTITIES 0 LINE 10 0 20 0 11"), 11},
      {"vertex run without SEQEND",
       EntitiesFile("0 POLYLINE 0 VERTEX 10 0 20 0 30 0 0 VERTEX 10 1 20 0 30 0 0 LINE"), 23},
      {"vertex run cut by the end of the file",
       DxfLines("0 SECTION 2 ENTITIES 0 POLYLINE 0 VERTEX 10 0 20 0 30 0 0 VERTEX 10 1"), 18},
      {"vertex no number", EntitiesFile("0 VERTEX 10 0 20 0 30 - 0 SEQEND"), 12},
      {"LWPOLYLINE with fewer vertices than counted",
       EntitiesFile("0 LWPOLYLINE 90 3 70 0 10 0 20 0 10 1 20 0"), 19},
      {"LWPOLYLINE without a vertex count", EntitiesFile("0 LWPOLYLINE 70 0 10 0 20 0 10 1 20 0"),
       17},
      {"LWPOLYLINE count no number", EntitiesFile("0 LWPOLYLINE 90 three 10 0 20 0"), 8},
      {"LWPOLYLINE count out of range", EntitiesFile("0 LWPOLYLINE 90 1E10 10 0 20 0"), 8},
  };
  for (const Case& c : cases) {
    const CustomDxf read = ReadCustomDxf(c.file);
    // ASSERT_TRUE ends the test at the first case that gives no error, so the next line's
    // dereference always has an error to read.
    ASSERT_TRUE(read.error) << c.name;
    EXPECT_EQ(read.error->line, c.line) << c.name << ": " << read.error->what;
  }
}

}  // namespace
}  // namespace kosmcalc::model
