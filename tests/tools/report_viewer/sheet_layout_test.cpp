/*
 * Tests how a ReportDocument is laid out into sheets. It covers tables built from heading and row
 * templates, the running header and footer, breaks between sheets, reserve hints, missing or
 * broken templates, fields the template leaves out, plot scale and placement, and check-list
 * pages. The fixture writes .PFM templates into a temp folder that FormLibrary reads. Doc builds a
 * document from raw records through ReadPdt and BuildPages, as loading does, and LayOut lays it
 * out and checks that CountSheets agrees.
 */
#include "tools/report_viewer/sheet_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "reportdata/pdt_reader.h"
#include "reportdata/pzk_reader.h"
#include "tests/support/temp_folder.h"
#include "tools/report_viewer/block_strips.h"

namespace report_viewer {
namespace {

// Templates of a small table: a heading form and a row form, a page form,
// a form with a plot beside it, and one that breaks the format.
class SheetLayoutTest : public testing::Test {
 protected:
  // "{nn}" places field nn, and "columns" gives the column widths. A "^" under a label makes that
  // label span both heading lines. SIDE puts a plot in the left 50 of the width. BROKEN declares
  // one column but its row has two cells, and that row is its third line.
  SheetLayoutTest() {
    Template("PAGE.PFM", "#form\ntitle ■ 件名 {00}\n");
    Template("HEAD.PFM",
             "#form\ntitle ■ 盛土\ncolumns 6 20 14\n"
             "head No. | 盛土名 | 単位体積重量\nhead ^ | ^ | γt (kN/m³)\n");
    Template("ROW.PFM", "#form\ncolumns 6 20 14\nrow {00} | {07} | {01}\n");
    Template("TEXT.PFM", "#form\ntext 行 {00}\n");
    Template("GAP.PFM", "#form\nspace\n");
    Template("SIDE.PFM", "#form\nplot left 50\ntitle 結果\ntext β {04}\n");
    Template("BROKEN.PFM", "#form\ncolumns 5\nrow a | b\n");
  }

  // Written in binary so the bytes reach FormLibrary unchanged.
  void Template(const std::string& name, const std::string& text) {
    std::ofstream(folder_.path() / name, std::ios::binary) << text;
  }

  static ReportDocument Doc(const std::vector<std::string>& records,
                            ReportKind kind = ReportKind::Conditions) {
    // Records are converted with ToCp932 before ReadPdt, so the reader gets the encoding that run
    // files have.
    std::string bytes = "検討条件\r\n  26   1   5   9   7  30\r\n";
    for (const std::string& r : records) bytes += r + "\r\n";
    ReportDocument doc;
    doc.kind = kind;
    doc.file_name = "TK_DATA.PDT";
    // Title, stamp and pages are filled the way loading fills them; file_name is fixed so footers
    // can be checked.
    const reportdata::PdtFile pdt = reportdata::ReadPdt(common::ToCp932(bytes));
    doc.title = pdt.title;
    doc.stamp = pdt.stamp;
    doc.pages = BuildPages(pdt, kind);
    return doc;
  }

  // The layout of doc; every case also checks that counting the sheets,
  // which keeps none, gives as many.
  DocumentLayout LayOut(const ReportDocument& doc) {
    // FormLibrary is built fresh on each call, so the templates written in the constructor are all
    // present.
    FormLibrary forms(folder_.path());
    DocumentLayout layout = LayOutDocument(doc, forms);
    EXPECT_EQ(CountSheets(doc, forms), static_cast<int>(layout.sheets.size()));
    return layout;
  }

  static const SheetText* Find(const Sheet& sheet, const std::string& text) {
    for (const SheetText& t : sheet.texts) {
      if (t.text == text) return &t;
    }
    return nullptr;
  }
  static int Count(const Sheet& sheet, const std::string& text) {
    int n = 0;
    for (const SheetText& t : sheet.texts) n += t.text == text;
    return n;
  }
  static double Lowest(const Sheet& sheet) {
    double low = 0;
    for (const SheetText& t : sheet.texts) {
      if (t.style != TextStyle::Footer) low = std::max(low, t.box.Bottom());
    }
    return low;
  }

  // Rows 1..n of the embankment table.
  static std::vector<std::string> Rows(int n) {
    std::vector<std::string> r;
    for (int i = 1; i <= n; ++i) {
      r.push_back("$0  ROW.PFM");
      r.push_back("00  " + std::to_string(i));
      r.push_back("07  盛土" + std::to_string(i));
      r.push_back("01    19.000");
    }
    return r;
  }

  test::TempFolder folder_;
};

TEST_F(SheetLayoutTest, RowsStandUnderTheirLabels) {
  std::vector<std::string> records{"$1  HEAD.PFM"};
  for (const std::string& r : Rows(2)) records.push_back(r);
  const DocumentLayout layout = LayOut(Doc(records));
  ASSERT_EQ(layout.sheets.size(), 1u);
  const Sheet& sheet = layout.sheets[0];
  const SheetText* title = Find(sheet, "■ 盛土");
  const SheetText* label = Find(sheet, "盛土名");
  const SheetText* unit = Find(sheet, "γt (kN/m³)");
  const SheetText* first = Find(sheet, "盛土1");
  const SheetText* second = Find(sheet, "盛土2");
  // The cell text is trimmed, so "    19.000" is found as "19.000".
  const SheetText* weight = Find(sheet, "19.000");  // the blanks that aligned it dropped
  ASSERT_TRUE(title && label && unit && first && second && weight);
  EXPECT_EQ(title->style, TextStyle::Title);
  EXPECT_EQ(label->style, TextStyle::HeadCell);
  // The label spans both heading lines; the rows follow under them.
  EXPECT_DOUBLE_EQ(label->box.h, 2 * kTableLineHeight);
  EXPECT_DOUBLE_EQ(first->box.y, label->box.Bottom());
  EXPECT_DOUBLE_EQ(second->box.y, first->box.Bottom());
  EXPECT_DOUBLE_EQ(first->box.x, label->box.x);
  EXPECT_DOUBLE_EQ(first->box.w, label->box.w);
  EXPECT_DOUBLE_EQ(weight->box.x, unit->box.x);
  EXPECT_EQ(weight->align, Align::Right);
  EXPECT_EQ(first->align, Align::Centre);
  EXPECT_DOUBLE_EQ(label->box.x, kBodyLeft + 6 * kColumnWidth + 6);  // after No., in its padding
  EXPECT_TRUE(layout.forms_without_template.empty());
  EXPECT_TRUE(layout.unplaced_fields.empty());
}

TEST_F(SheetLayoutTest, EverySheetCarriesTitleStampNumberAndFileName) {
  const DocumentLayout layout = LayOut(Doc({"$1  PAGE.PFM", "00  x", "$1  PAGE.PFM", "00  y"}));
  ASSERT_EQ(layout.sheets.size(), 2u);  // a page record starts a sheet
  for (int k = 0; k < 2; ++k) {
    const Sheet& sheet = layout.sheets[k];
    const SheetText* title = Find(sheet, "検討条件");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->style, TextStyle::Header);
    EXPECT_LT(title->box.Bottom(), kBodyTop);
    EXPECT_TRUE(Find(sheet, "作成 26/01/05 09:07:30"));
    EXPECT_TRUE(Find(sheet, k == 0 ? "ページ 1 / 2" : "ページ 2 / 2"));
    const SheetText* file = Find(sheet, "TK_DATA.PDT");
    ASSERT_TRUE(file);
    EXPECT_GT(file->box.y, kBodyBottom);
  }
  EXPECT_TRUE(Find(layout.sheets[1], "■ 件名 y"));
}

// 120 rows do not fit on one sheet; they run over three, with every row placed exactly once.
TEST_F(SheetLayoutTest, LongTableRunsOnRepeatingItsLabels) {
  std::vector<std::string> records{"$1  HEAD.PFM"};
  for (const std::string& r : Rows(120)) records.push_back(r);
  const DocumentLayout layout = LayOut(Doc(records));
  ASSERT_EQ(layout.sheets.size(), 3u);
  EXPECT_EQ(Count(layout.sheets[0], "■ 盛土"), 1);
  for (const Sheet& sheet : layout.sheets) {
    EXPECT_EQ(Count(sheet, "盛土名"), 1);
    EXPECT_LE(Lowest(sheet), kBodyBottom);
  }
  // The heading shows once; the column labels open each continued sheet.
  EXPECT_EQ(Count(layout.sheets[1], "■ 盛土"), 0);
  const SheetText* label = Find(layout.sheets[1], "盛土名");
  EXPECT_DOUBLE_EQ(label->box.y, kBodyTop);
  int rows = 0;
  for (const Sheet& sheet : layout.sheets) {
    for (int i = 1; i <= 120; ++i) rows += Count(sheet, "盛土" + std::to_string(i));
  }
  EXPECT_EQ(rows, 120);
}

TEST_F(SheetLayoutTest, ReserveRecordKeepsATableOnOneSheet) {
  // Text lines fill the sheet to a little above its foot.
  const int filler = static_cast<int>((kBodyHeight - 6 * kTableLineHeight) / kTextHeight);
  auto records = [&](bool reserve) {
    std::vector<std::string> r{"$1  PAGE.PFM", "00  x"};
    for (int i = 0; i < filler; ++i) r.push_back("$0  TEXT.PFM");
    if (reserve) r.push_back("$R  9");
    r.push_back("$0  HEAD.PFM");
    for (const std::string& row : Rows(6)) r.push_back(row);
    return r;
  };
  const DocumentLayout kept = LayOut(Doc(records(true)));
  ASSERT_EQ(kept.sheets.size(), 2u);
  EXPECT_FALSE(Find(kept.sheets[0], "■ 盛土"));
  EXPECT_TRUE(Find(kept.sheets[1], "■ 盛土"));
  EXPECT_TRUE(Find(kept.sheets[1], "盛土6"));
  // Without the hint the table starts where there is room for its heading.
  const DocumentLayout split = LayOut(Doc(records(false)));
  ASSERT_EQ(split.sheets.size(), 2u);
  EXPECT_TRUE(Find(split.sheets[0], "■ 盛土"));
  EXPECT_TRUE(Find(split.sheets[1], "盛土6"));
}

TEST_F(SheetLayoutTest, HeadingNeverEndsASheetAndEmptyLinesNeverStartOne) {
  // The text lines leave just under a title's height, plus 10, at the foot. The gap line and the
  // heading then go together to the next sheet, so its title sits at kBodyTop.
  const int filler = static_cast<int>((kBodyHeight - kTitleHeight - 10) / kTextHeight);
  std::vector<std::string> records{"$1  TEXT.PFM"};
  for (int i = 1; i < filler; ++i) records.push_back("$0  TEXT.PFM");
  records.push_back("$0  GAP.PFM");
  records.push_back("$0  HEAD.PFM");
  for (const std::string& r : Rows(1)) records.push_back(r);
  const DocumentLayout layout = LayOut(Doc(records));
  ASSERT_EQ(layout.sheets.size(), 2u);
  const SheetText* title = Find(layout.sheets[1], "■ 盛土");
  ASSERT_TRUE(title);
  EXPECT_DOUBLE_EQ(title->box.y, kBodyTop);
}

TEST_F(SheetLayoutTest, FormWithoutTemplateShowsItsFieldsMarkedAsSuch) {
  // NONE_001.PFM has no file and BROKEN.PFM fails to parse. Both fall back to a list of field
  // numbers and values with a Problem note, and both are named in forms_without_template.
  const DocumentLayout layout =
      LayOut(Doc({"$1  NONE_001.PFM", "07  盛土A", "00    1", "$0  BROKEN.PFM", "00  v"}));
  const Sheet& sheet = layout.sheets.at(0);
  const SheetText* mark =
      Find(sheet, "様式「NONE_001.PFM」がないため、項目番号と値の一覧で示します。");
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->style, TextStyle::Problem);
  EXPECT_TRUE(Find(sheet, "番号"));
  EXPECT_TRUE(Find(sheet, "07"));
  EXPECT_TRUE(Find(sheet, "盛土A"));
  const SheetText* broken = nullptr;
  for (const SheetText& t : sheet.texts) {
    if (t.text.starts_with("様式「BROKEN.PFM」を読めないため（3 行目：")) broken = &t;
  }
  EXPECT_TRUE(broken);
  EXPECT_EQ(layout.forms_without_template,
            (std::vector<std::string>{"NONE_001.PFM", "BROKEN.PFM"}));
}

TEST_F(SheetLayoutTest, FieldsTheTemplatePlacesNowhereAreListed) {
  // TEXT.PFM places only field 00. Fields 05 and 06 go into one Problem line, with their markup
  // turned into display text, and are listed by form and number.
  const DocumentLayout layout = LayOut(Doc({"$1  TEXT.PFM", "00  a", "05  b", "06  $U2$Z"}));
  EXPECT_TRUE(Find(layout.sheets[0], "行 a"));
  const SheetText* rest = Find(layout.sheets[0], "様式にない項目　05：b　06：²");
  ASSERT_TRUE(rest);
  EXPECT_EQ(rest->style, TextStyle::Problem);
  EXPECT_EQ(layout.unplaced_fields,
            (std::vector<std::pair<std::string, int>>{{"TEXT.PFM", 5}, {"TEXT.PFM", 6}}));
}

// A single line from the origin to (width, height), so the plot's extent is width by height.
reportdata::PzkFile Plot(int width, int height) {
  return reportdata::ReadPzk("P.PZK\r\n45,28\r\n# c\r\nL    0    0 " + std::to_string(width) + " " +
                             std::to_string(height) + " 0 2\r\n");
}

// Attaches plots in order to the blocks that name one; blocks beyond the list keep no plot_data.
ReportDocument WithPlots(ReportDocument doc, const std::vector<reportdata::PzkFile>& plots) {
  std::size_t k = 0;
  for (ReportPage& page : doc.pages) {
    for (ReportBlock& block : page.blocks) {
      if (!block.plot.empty() && k < plots.size()) {
        block.plot_data = std::make_shared<const reportdata::PzkFile>(plots[k++]);
      }
    }
  }
  return doc;
}

// At the shared kPlotScale, A's 4500 width fills the body width. B, at 2250, is drawn at the same
// scale and centred. C, at 4500 by 9000, would run past the foot, so it is shrunk alone, keeping
// its 2:1 shape.
TEST_F(SheetLayoutTest, PlotsShareOneScaleUnlessTheyWouldNotFit) {
  const ReportDocument doc = WithPlots(
      Doc({"$1                  A.PZK", "$1                  B.PZK", "$1                  C.PZK"}),
      {Plot(4500, 2700), Plot(2250, 1000), Plot(4500, 9000)});
  const DocumentLayout layout = LayOut(doc);
  ASSERT_EQ(layout.sheets.size(), 3u);
  const Box full = layout.sheets[0].plots.at(0).box;
  EXPECT_DOUBLE_EQ(full.w, kBodyWidth);
  EXPECT_DOUBLE_EQ(full.h, 2700 * kPlotScale);
  const Box half = layout.sheets[1].plots.at(0).box;
  EXPECT_DOUBLE_EQ(half.w, 2250 * kPlotScale);
  EXPECT_DOUBLE_EQ(half.x, kBodyLeft + (kBodyWidth - half.w) / 2);  // centred
  const Box tall = layout.sheets[2].plots.at(0).box;
  EXPECT_LE(tall.Bottom(), kBodyBottom);
  EXPECT_NEAR(tall.h / tall.w, 2.0, 1e-9);
}

TEST_F(SheetLayoutTest, PlotBesideItsFormTakesItsShareOfTheWidth) {
  // The plot name follows the form name in the plot column; "plot left 50" gives the plot the left
  // half and puts the text to its right.
  const ReportDocument doc =
      WithPlots(Doc({"$1  SIDE.PFM        K.PZK", "04       1.2500"}), {Plot(2200, 2700)});
  const DocumentLayout layout = LayOut(doc);
  const Sheet& sheet = layout.sheets.at(0);
  const Box plot = sheet.plots.at(0).box;
  EXPECT_LE(plot.Right(), kBodyLeft + kBodyWidth / 2);
  const SheetText* beta = Find(sheet, "β 1.2500");
  ASSERT_TRUE(beta);
  EXPECT_GT(beta->box.x, plot.Right());
  EXPECT_LT(beta->box.y, plot.Bottom());
}

TEST_F(SheetLayoutTest, MissingPlotIsNamedWhereItWouldGo) {
  ReportDocument doc = Doc({"$1                  KT_ZUMEN.PZK"});
  // Doc reads no plots, so the load problem is set by hand to see where the note goes.
  doc.pages[0].blocks[0].plot_problem = LoadProblem{LoadProblem::Kind::Missing, "KT_ZUMEN.PZK", 0};
  const DocumentLayout layout = LayOut(doc);
  const Sheet& sheet = layout.sheets.at(0);
  const SheetText* note = Find(sheet, "「KT_ZUMEN.PZK」が見つかりません。");
  ASSERT_TRUE(note);
  EXPECT_EQ(note->style, TextStyle::Problem);
  EXPECT_TRUE(sheet.plots.empty());
}

TEST_F(SheetLayoutTest, CheckListPageShowsItsLinesUnderTheHeading) {
  ReportDocument doc = Doc({"$N0 入力条件チェックリスト", "$0  C_LIST00.PFM", "$0  C_LIST01.PFM"},
                           ReportKind::CheckList);
  doc.heading = "入力条件チェックリスト";
  // stamp_text follows the stamp in the header after a full-width space, with its leading blanks
  // dropped.
  doc.stamp_text = "        embankment.KSM";
  doc.pages[0].blocks[0].page_lines = {"*** 入力条件 ***", "  土層数      2"};
  doc.pages[1].blocks[0].page_lines = {"  計算点数    1"};
  const DocumentLayout layout = LayOut(doc);
  ASSERT_EQ(layout.sheets.size(), 2u);
  // The heading titles the first page; the running header names every one.
  EXPECT_EQ(Count(layout.sheets[0], "入力条件チェックリスト"), 1);
  EXPECT_EQ(Find(layout.sheets[0], "入力条件チェックリスト")->style, TextStyle::Title);
  EXPECT_FALSE(Find(layout.sheets[1], "入力条件チェックリスト"));
  for (const Sheet& sheet : layout.sheets) {
    EXPECT_TRUE(Find(sheet, "作成 26/01/05 09:07:30　embankment.KSM"));
  }
  const SheetText* line = Find(layout.sheets[0], "  土層数      2");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->style, TextStyle::Mono);
  EXPECT_TRUE(layout.forms_without_template.empty());  // page files need no template
}

TEST_F(SheetLayoutTest, ReportWithoutPagesStillHasASheet) {
  // With no records there are no pages, but the layout still gives one sheet that says so and is
  // numbered 1 of 1.
  const DocumentLayout layout = LayOut(Doc({}));
  ASSERT_EQ(layout.sheets.size(), 1u);
  EXPECT_TRUE(Find(layout.sheets[0], "この帳票にはページがありません。"));
  EXPECT_TRUE(Find(layout.sheets[0], "ページ 1 / 1"));
}

}  // namespace
}  // namespace report_viewer
