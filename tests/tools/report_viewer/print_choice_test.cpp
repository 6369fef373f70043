/*
 * These tests check that PartsToPrint turns a print dialog's answer into the list of PrintParts to
 * print. It takes the choice, the number of reports, and the shown report's index, shown sheet
 * (0-based) and sheet count. Each part gives a report, its first and last sheet (0 and -1 for the
 * whole report) and, when not collated, a copy count.
 */
#include "tools/report_viewer/print_choice.h"

#include <gtest/gtest.h>

#include <vector>

namespace report_viewer {
namespace {

// Four reports; the second is shown, at its sheet 2 (0-based) of 5.
TEST(PartsToPrint, FollowTheAnswerOfThePrintDialog) {
  struct Case {
    const char* name;
    PrintChoice choice;
    std::vector<PrintPart> parts;
  };
  // Sheet ranges are 1-based and inclusive: sheets 2 to 4 become 1..3 of the shown report, 0..9 is
  // clipped to 0..4 of its five sheets, and a range past the last sheet or running backwards gives
  // no parts. When every report is chosen, the range fields are ignored.
  const std::vector<Case> cases{
      {"every report",
       {true, PrintRange::ShownSheet, 2, 3},
       {{0, 0, -1}, {1, 0, -1}, {2, 0, -1}, {3, 0, -1}}},
      {"the report shown", {false, PrintRange::All, 0, 0}, {{1, 0, -1}}},
      {"the sheet shown", {false, PrintRange::ShownSheet, 0, 0}, {{1, 2, 2}}},
      {"sheets 2 to 4", {false, PrintRange::Sheets, 2, 4}, {{1, 1, 3}}},
      {"one sheet", {false, PrintRange::Sheets, 5, 5}, {{1, 4, 4}}},
      {"a range reaching past both ends", {false, PrintRange::Sheets, 0, 9}, {{1, 0, 4}}},
      {"a range past the last sheet", {false, PrintRange::Sheets, 6, 9}, {}},
      {"a range backwards", {false, PrintRange::Sheets, 4, 2}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PartsToPrint(c.choice, 4, {1, 2, 5}), c.parts) << c.name;
  }
}

// Copies the print holds: collated, the parts again after themselves;
// otherwise each sheet so often in a row.
TEST(PartsToPrint, HoldTheCopiesAskedFor) {
  PrintChoice choice{false, PrintRange::Sheets, 2, 3};
  choice.copies = 2;
  choice.collate = true;
  // Two collated copies repeat the part whole, once after the other.
  EXPECT_EQ(PartsToPrint(choice, 4, {1, 2, 5}), (std::vector<PrintPart>{{1, 1, 2}, {1, 1, 2}}));
  choice.every_report = true;
  choice.copies = 3;
  EXPECT_EQ(PartsToPrint(choice, 2, {1, 2, 5}),
            (std::vector<PrintPart>{
                {0, 0, -1}, {1, 0, -1}, {0, 0, -1}, {1, 0, -1}, {0, 0, -1}, {1, 0, -1}}));
  choice.collate = false;
  // Three uncollated copies become one part per report, with 3 as its fourth field.
  EXPECT_EQ(PartsToPrint(choice, 2, {1, 2, 5}),
            (std::vector<PrintPart>{{0, 0, -1, 3}, {1, 0, -1, 3}}));
  choice.copies = 0;  // none asked for is one
  EXPECT_EQ(PartsToPrint(choice, 2, {1, 2, 5}), (std::vector<PrintPart>{{0, 0, -1}, {1, 0, -1}}));
}

TEST(PartsToPrint, NothingWithoutAReport) {
  // With no reports there is nothing to print, whether or not every report is chosen.
  EXPECT_TRUE(PartsToPrint({true, PrintRange::All, 0, 0}, 0, {-1, -1, 0}).empty());
  EXPECT_TRUE(PartsToPrint({false, PrintRange::All, 0, 0}, 0, {-1, -1, 0}).empty());
}

}  // namespace
}  // namespace report_viewer
