/*
 * These tests check the form template parser and the folder-based form library. ParseFormTemplate
 * turns template text into typed lines (title, text, note, space, head, row), carries the latest
 * column widths onto each head and row, and reads cell joins and the plot's place. A broken
 * template must throw TemplateError carrying the 1-based line of the fault. FillFields and
 * FieldsIn handle "{NN}" field markers, and FormLibrary::Find loads a template by name only from
 * its own folder, or reports why it could not.
 */
#include "tools/report_viewer/form_template.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tools/report_viewer/form_library.h"

namespace report_viewer {
namespace {

TEST(ParseFormTemplate, ReadsEveryKindOfLine) {
  const FormTemplate form = ParseFormTemplate(
      "#form\r\n"
      "# a comment\r\n"
      "\r\n"
      "title ■ 盛土　{00}\r\n"
      "text  件名 {01}\r\n"
      "note 注 {02}\r\n"
      "space 2\r\n"
      "space\r\n"
      "columns 6 20 14\r\n"
      "head No. | 盛土名 | 単位体積重量\r\n"
      "head ^ | < | γt (kN/m³)\r\n"
      "row {00} | {07} |\r\n"
      "plot left 40\r\n");
  // The header, comment, blank, columns and plot lines yield no TemplateLine, so the eight are:
  // title, text, note, space 2, space, two heads and one row.
  ASSERT_EQ(form.lines.size(), 8u);
  EXPECT_EQ(form.lines[0].kind, TemplateLineKind::Title);
  EXPECT_EQ(form.lines[0].text, "■ 盛土　{00}");
  EXPECT_EQ(form.lines[1].text, "件名 {01}");  // blanks after the keyword dropped
  EXPECT_EQ(form.lines[2].kind, TemplateLineKind::Note);
  EXPECT_EQ(form.lines[3].count, 2);
  // A bare "space" counts as one blank line.
  EXPECT_EQ(form.lines[4].count, 1);
  // Index 6 is the second head, and it takes its widths from the "columns 6 20 14" line above it.
  const TemplateLine& second_head = form.lines[6];
  EXPECT_EQ(second_head.kind, TemplateLineKind::Head);
  EXPECT_EQ(second_head.widths, (std::vector<int>{6, 20, 14}));
  ASSERT_EQ(second_head.cells.size(), 3u);
  // "^" joins a cell to the one above it and "<" joins it to the cell on its left; the joined
  // cell's text is not checked.
  EXPECT_EQ(second_head.cells[0].join, CellJoin::Up);
  EXPECT_EQ(second_head.cells[1].join, CellJoin::Left);
  EXPECT_EQ(second_head.cells[2].text, "γt (kN/m³)");
  const TemplateLine& row = form.lines[7];
  EXPECT_EQ(row.kind, TemplateLineKind::Row);
  // The row's trailing "|" with nothing after it still makes a third, empty cell, so the cell
  // count matches the three widths.
  EXPECT_EQ(row.cells[2].text, "");  // an empty last cell
  // A plot line only sets form.plot, which is why it adds no entry to lines.
  EXPECT_EQ(form.plot.place, PlotPlace::Left);
  EXPECT_EQ(form.plot.percent, 40);
}

TEST(ParseFormTemplate, PlotGoesBelowUnlessSaidOtherwise) {
  EXPECT_EQ(ParseFormTemplate("#form\ntext x\n").plot.place, PlotPlace::Below);
  EXPECT_EQ(ParseFormTemplate("#form\nplot right 90\n").plot.place, PlotPlace::Right);
}

struct BrokenCase {
  const char* text;
  int line;
};

TEST(ParseFormTemplate, RefusesBrokenTemplatesNamingTheLine) {
  const std::vector<BrokenCase> cases = {
      {"", 1},
      {"C_LIST00.PFM\r\n63\r\n", 1},  // a check-list page file
      {"#form\nbold x\n", 2},
      {"#form\nrow a | b\n", 2},                                        // no columns yet
      {"#form\ncolumns 5 x\n", 2},                                      // not a number
      {"#form\ncolumns 5 0\n", 2},                                      // not positive
      {"#form\ncolumns\n", 2},                                          // no widths
      {"#form\ncolumns 60 41\n", 2},                                    // wider than the sheet
      {"#form\ncolumns 5 5\nrow a | b | c\n", 3},                       // cells and columns differ
      {"#form\ncolumns 5 5\nhead < | b\n", 3},                          // first cell joins left
      {"#form\ncolumns 5 5\nhead ^ | b\n", 3},                          // nothing above
      {"#form\ncolumns 5 5\nhead a | b\ntext t\nrow ^ | c\n", 5},       // not right above
      {"#form\ncolumns 5 5\nhead a | b\ncolumns 4 6\nrow ^ | c\n", 5},  // other columns
      {"#form\nspace 0\n", 2},
      {"#form\nspace many\n", 2},
      {"#form\nplot above\n", 2},
      {"#form\nplot left 95\n", 2},
      {"#form\nplot left\n", 2},
  };
  for (const BrokenCase& c : cases) {
    try {
      ParseFormTemplate(c.text);
      // Reached only when the parser returns instead of throwing.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const TemplateError& e) {
      EXPECT_EQ(e.line, c.line) << c.text;
      EXPECT_STRNE(e.what(), "") << c.text;
    }
  }
}

TEST(FillFields, PutsEachFieldInPlaceOfItsNumber) {
  auto value = [](int n) { return "<" + std::to_string(n) + ">"; };
  // value(n) wraps n in angle brackets, so "{00}" becomes "<0>" and "{19}" becomes "<19>".
  EXPECT_EQ(FillFields("P {00} = {19} m", value), "P <0> = <19> m");
  // Only two digits in braces name a field.
  EXPECT_EQ(FillFields("{0} {000} {ab} {1", value), "{0} {000} {ab} {1");
  // A leading zero is dropped from the number ("{09}" gives 9), and adjacent markers are each
  // replaced.
  EXPECT_EQ(FillFields("{09}{20}", value), "<9><20>");
  // Numbers come back in text order, and the one-digit "{7}" is not a field.
  EXPECT_EQ(FieldsIn("{09}{20} {7} {99}"), (std::vector<int>{9, 20, 99}));
}

TEST(FormLibrary, FindsTemplatesInItsFolderOnly) {
  test::TempFolder outer;
  const std::filesystem::path folder = outer.path() / "bin";
  std::filesystem::create_directory(folder);
  std::ofstream(folder / "IN.PFM", std::ios::binary) << "#form\ntext x\n";
  std::ofstream(folder / "BAD.PFM", std::ios::binary) << "#form\ntext x\nbold y\n";
  std::ofstream(outer.path() / "OUT.PFM", std::ios::binary) << "#form\ntext x\n";
  FormLibrary forms(folder);
  // The file is "IN.PFM", so the lookup matches names regardless of case.
  EXPECT_TRUE(std::holds_alternative<FormTemplate>(forms.Find("in.pfm")));  // any case
  EXPECT_EQ(std::get<TemplateProblem>(forms.Find("NONE.PFM")), TemplateProblem{});
  // A name that climbs out of the folder through ".." gets the same default problem as a name that
  // does not exist.
  EXPECT_EQ(std::get<TemplateProblem>(forms.Find("../OUT.PFM")), TemplateProblem{});
  const auto& bad = std::get<TemplateProblem>(forms.Find("BAD.PFM"));
  EXPECT_FALSE(bad.missing);
  EXPECT_EQ(bad.line, 3);
  EXPECT_EQ(bad.reason, "不明なキーワード「bold」です");
}

}  // namespace
}  // namespace report_viewer
