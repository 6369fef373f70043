/*
 * Tests how report files are found in a folder, ordered, split by the program that owns them, and
 * read into a ReportBook of documents, pages and blocks, with each load problem collected beside
 * the documents. LoadReportBook reads everything at once, and ReportShelf reads a report only when
 * it is asked for. BuildPages turns a PDT file's records into pages. IsPlainFileName, DisplayText
 * and StampText are checked on their own. Fixtures come from the run and broken folders under
 * SUITE_FIXTURES, or from temp folders written in the test.
 */
#include "tools/report_viewer/report_book.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "reportdata/pdt_reader.h"
#include "tests/support/temp_folder.h"
#include "tools/report_viewer/report_shelf.h"

namespace report_viewer {
namespace {

// A whole run. The tests below find TK_DATA.PDT, tk_dt_01.pdt, CHK00000.PDT and BR_PRD1.PDT here,
// and only TIJ_0003.PZK is missing.
const std::filesystem::path kRun = std::filesystem::path(SUITE_FIXTURES) / "report_viewer" / "run";
const std::filesystem::path kBroken =
    std::filesystem::path(SUITE_FIXTURES) / "report_viewer" / "broken";

// Collects file names in book order, so one EXPECT_EQ checks both which reports were read and
// their order.
std::vector<std::string> FileNames(const ReportBook& book) {
  std::vector<std::string> names;
  for (const ReportDocument& d : book.documents) names.push_back(d.file_name);
  return names;
}

// Joins form and plot with "|" so an empty side still shows: "|YOSOKU1.PZK" is a block with a plot
// but no form.
std::vector<std::string> Forms(const ReportPage& page) {
  std::vector<std::string> forms;
  for (const ReportBlock& b : page.blocks) forms.push_back(b.form + "|" + b.plot);
  return forms;
}

// The expected order is TK_DATA, then TK_DT numbers ascending, then CHK00000, then BR_PRD by
// number as a number (2 before 10). Matching ignores case. Templates, plots, BR_PRD with no
// number, TK_DT_XX and BR_PRD12345 are all left out.
TEST(FindReportFiles, OrdersReportsByKindAndNumberIgnoringCase) {
  test::TempFolder folder;
  for (const char* name : {"br_prd10.pdt", "BR_PRD2.PDT", "CHK00000.PDT", "TK_DT_02.PDT",
                           "tk_dt_01.PDT", "Tk_Data.pdt", "TK_DATA.PZK", "BR_PRD.PDT",
                           "TK_DT_XX.PDT", "C_LIST00.PFM", "BR_PRD12345.PDT", "KT_ZUMEN.PZK"}) {
    // One byte is enough, because finding files looks only at names.
    std::ofstream(folder.path() / name) << "x";
  }
  std::vector<std::string> names;
  for (const ReportFile& f : FindReportFiles(folder.path())) names.push_back(f.path.filename());
  EXPECT_EQ(names, (std::vector<std::string>{"Tk_Data.pdt", "tk_dt_01.PDT", "TK_DT_02.PDT",
                                             "CHK00000.PDT", "BR_PRD2.PDT", "br_prd10.pdt"}));
}

// Both window programs leave their reports in the one program folder; each
// asks the viewer for its own and must not get the other's.
TEST(FindReportFiles, EachProgramGetsOnlyItsOwnReports) {
  test::TempFolder folder;
  for (const char* name : {"TK_DATA.PDT", "TK_DT_01.PDT", "TK_DT_40.PDT", "CHK00000.PDT",
                           "C_LIST00.PFM", "BR_PRD1.PDT", "br_prd7.pdt", "YOSOKU1.PZK"}) {
    std::ofstream(folder.path() / name) << "x";
  }
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> names;
  };
  // The settlement program's files. Those of the prediction program follow them in "every", which
  // is the order used when no program is named.
  const std::vector<std::string> settlement{"TK_DATA.PDT", "TK_DT_01.PDT", "TK_DT_40.PDT",
                                            "CHK00000.PDT"};
  const std::vector<std::string> prediction{"BR_PRD1.PDT", "br_prd7.pdt"};
  std::vector<std::string> every = settlement;
  every.insert(every.end(), prediction.begin(), prediction.end());
  // OwnerOfArguments matches the program switch without regard to case, and the program switch
  // alone is enough to choose an owner.
  const std::vector<Case> cases{
      {{"/PDTOPEN", "/KOSMCALC"}, settlement},
      {{"/PDTOPEN", "/BRELPRED"}, prediction},
      {{"/pdtopen", "/brelpred"}, prediction},
      {{"/BRELPRED"}, prediction},
      {{"/PDTOPEN"}, every},  // no program named: everything, as before
      {{}, every},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (const ReportFile& f : FindReportFiles(folder.path(), OwnerOfArguments(c.arguments))) {
      names.push_back(f.path.filename());
    }
    // On failure the message names the last argument, which is the one that picks the owner.
    EXPECT_EQ(names, c.names) << (c.arguments.empty() ? "" : c.arguments.back());
  }
}

TEST(LoadReportBook, TheSettlementProgramsRunLeavesThePredictionReportOut) {
  // The empty second argument gives no own folder for the viewer's plots.
  const ReportBook settlement = LoadReportBook(kRun, {}, ReportOwner::Settlement);
  EXPECT_EQ(FileNames(settlement),
            (std::vector<std::string>{"TK_DATA.PDT", "tk_dt_01.pdt", "CHK00000.PDT"}));
  const ReportBook prediction = LoadReportBook(kRun, {}, ReportOwner::Prediction);
  EXPECT_EQ(FileNames(prediction), (std::vector<std::string>{"BR_PRD1.PDT"}));
  // A problem with a plot of the other program's report is not the asker's.
  EXPECT_TRUE(prediction.problems.empty());
}

TEST(FindReportFiles, FolderThatDoesNotExistHoldsNoReport) {
  // A folder that is not there is no error: it gives an empty book with no problems.
  const ReportBook book = LoadReportBook("/nonexistent/report/folder");
  EXPECT_TRUE(book.documents.empty());
  EXPECT_TRUE(book.problems.empty());
}

TEST(LoadReportBook, ReadsEveryReportOfTheRunInOrder) {
  const ReportBook book = LoadReportBook(kRun);
  EXPECT_EQ(FileNames(book), (std::vector<std::string>{"TK_DATA.PDT", "tk_dt_01.pdt",
                                                       "CHK00000.PDT", "BR_PRD1.PDT"}));
  // The viewer's own plot beside its template is not in the folder.
  EXPECT_EQ(book.problems,
            (std::vector<LoadProblem>{{LoadProblem::Kind::Missing, "TIJ_0003.PZK", 0}}));
}

TEST(LoadReportBook, FindsTheViewersOwnPlotInItsOwnFolder) {
  test::TempFolder own;
  // A minimal plot file: name line, size line, a comment and one L command, so exactly one command
  // is read.
  std::ofstream(own.path() / "TIJ_0003.PZK", std::ios::binary)
      << "TIJ_0003.PZK\r\n45,28\r\n# c\r\nL    0    0  100  100 0 2\r\n";
  std::ofstream(own.path() / "KT_ZUMEN.PZK", std::ios::binary) << "not read";
  const ReportBook book = LoadReportBook(kRun, own.path());
  EXPECT_TRUE(book.problems.empty());
  const ReportDocument& doc = book.documents.at(0);
  // Page 2, block 0 of TK_DATA.PDT is the block whose plot is TIJ_0003.PZK.
  ASSERT_TRUE(doc.pages.at(2).blocks.at(0).plot_data);
  EXPECT_EQ(doc.pages[2].blocks[0].plot_data->commands.size(), 1u);
  // A plot of the run comes from the run's folder.
  EXPECT_EQ(doc.pages[1].blocks.at(0).plot_data->commands.size(), 9u);
}

TEST(LoadReportBook, ConditionReportPagesHoldFormsFieldsAndPlots) {
  const ReportBook book = LoadReportBook(kRun);
  const ReportDocument& doc = book.documents.at(0);
  EXPECT_EQ(doc.title, "検討条件");
  // StampTime holds the six numbers of the stamp line in file order.
  EXPECT_EQ(doc.stamp, (reportdata::StampTime{26, 1, 5, 9, 7, 30}));
  ASSERT_EQ(doc.pages.size(), 3u);
  EXPECT_EQ(Forms(doc.pages[0]),
            (std::vector<std::string>{"SJK_0000.PFM|", "SJK_0001.PFM|", "SJK_0010.PFM|"}));
  const ReportBlock& curve = doc.pages[0].blocks[2];
  ASSERT_EQ(curve.fields.size(), 3u);
  EXPECT_EQ(curve.fields[0].number, 0);
  EXPECT_EQ(curve.fields[0].text, " 1:粘土層");  // leading blank kept
  EXPECT_EQ(curve.fields[2].number, 3);
  // Field text keeps its raw markup; DisplayText changes it only when shown.
  EXPECT_EQ(curve.fields[2].text, "(m$U2$Z/kN)");

  const ReportBlock& section = doc.pages[1].blocks.at(0);
  EXPECT_EQ(section.plot, "KT_ZUMEN.PZK");
  ASSERT_TRUE(section.plot_data);
  EXPECT_EQ(section.plot_data->commands.size(), 9u);
  EXPECT_FALSE(section.plot_problem);

  const ReportBlock& fixed = doc.pages[2].blocks.at(0);
  EXPECT_EQ(fixed.form, "TIJ_0003.PFM");
  EXPECT_FALSE(fixed.plot_data);
  ASSERT_TRUE(fixed.plot_problem);
  EXPECT_EQ(fixed.plot_problem->kind, LoadProblem::Kind::Missing);
  // Templates of the engine's reports are not page files: nothing is read.
  EXPECT_FALSE(fixed.page_problem);
}

TEST(LoadReportBook, CheckListGivesEveryPageFileAPage) {
  const ReportBook book = LoadReportBook(kRun);
  const ReportDocument& doc = book.documents.at(2);
  EXPECT_EQ(doc.kind, ReportKind::CheckList);
  EXPECT_EQ(doc.heading, "入力条件チェックリスト");
  ASSERT_EQ(doc.pages.size(), 2u);
  // page_lines hold the lines of the check list's page files as they stand, with their leading
  // blanks.
  EXPECT_EQ(doc.pages[0].blocks.at(0).page_lines,
            (std::vector<std::string>{"*** 入力条件 ***", "  境界点数    4", "  土層数      2"}));
  EXPECT_EQ(doc.pages[1].blocks.at(0).page_lines, (std::vector<std::string>{"  計算点数    1"}));
}

TEST(LoadReportBook, PredictionBlocksShareTheirPage) {
  const ReportBook book = LoadReportBook(kRun);
  const ReportDocument& doc = book.documents.at(3);
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_EQ(Forms(doc.pages[0]),
            (std::vector<std::string>{"VORANDEL.PFM|", "|YOSOKU1.PZK", "KAIKI.PFM|KAIKI_1.PZK"}));
  const ReportBlock& regression = doc.pages[0].blocks[2];
  ASSERT_TRUE(regression.plot_data);
  ASSERT_EQ(regression.fields.size(), 2u);
  EXPECT_EQ(regression.fields[0].number, 4);  // in file order: beta before alpha
}

TEST(LoadReportBook, BrokenFilesAreReportedAndTheRestIsShown) {
  const ReportBook book = LoadReportBook(kBroken);
  // TK_DATA.PDT cannot be read, so it is dropped. CHK00000.PDT and BR_PRD2.PDT stay, even though
  // one page file and one plot behind them fail.
  EXPECT_EQ(FileNames(book), (std::vector<std::string>{"CHK00000.PDT", "BR_PRD2.PDT"}));
  // Problems come in the order of the reports that met them.
  EXPECT_EQ(book.problems, (std::vector<LoadProblem>{
                               {LoadProblem::Kind::Unreadable, "TK_DATA.PDT", 4},
                               {LoadProblem::Kind::Missing, "C_LIST00.PFM", 0},
                               {LoadProblem::Kind::Unreadable, "YOSOKU2.PZK", 5},
                           }));
  const ReportBlock& check = book.documents[0].pages.at(0).blocks.at(0);
  EXPECT_TRUE(check.page_lines.empty());
  EXPECT_TRUE(check.page_problem);
  const ReportBlock& plot = book.documents[1].pages.at(0).blocks.at(1);
  EXPECT_FALSE(plot.plot_data);
  EXPECT_EQ(plot.plot, "YOSOKU2.PZK");
}

// The viewer opens on a shelf that reads a report only when it is asked
// for: the list needs nothing but names and titles, a report no one holds
// is let go, and each problem is told once however often it is met.
TEST(ReportShelf, ReadsAReportWhenItIsAskedFor) {
  // Opening reads only names and titles. That is why TK_DATA.PDT, which LoadReportBook drops,
  // still counts here, and why no problem is known yet.
  const auto shelf = ReportShelf::Open(kBroken, {}, ReportOwner::Any);
  ASSERT_EQ(shelf->Documents(), 3);
  EXPECT_EQ(shelf->FileName(0), "TK_DATA.PDT");
  EXPECT_EQ(shelf->FileName(2), "BR_PRD2.PDT");
  EXPECT_EQ(shelf->Title(2), "沈下算出点-No.2");
  EXPECT_TRUE(shelf->Problems().empty());
  EXPECT_FALSE(shelf->AllRead());

  // A report that cannot be read comes as a sheet naming its problem.
  const auto unreadable = shelf->Document(0);
  ASSERT_EQ(unreadable->pages.size(), 1u);
  // The report's own problem rides on the first block of its single page, so the sheet can name
  // it.
  EXPECT_EQ(unreadable->pages[0].blocks.at(0).plot_problem,
            (LoadProblem{LoadProblem::Kind::Unreadable, "TK_DATA.PDT", 4}));
  const auto prediction = shelf->Document(2);
  EXPECT_EQ(prediction->title, "沈下算出点-No.2");
  // While a caller holds a document, asking again returns the same pointer and does not read it a
  // second time.
  EXPECT_EQ(shelf->Document(2), prediction);  // held: the same one
  shelf->Document(1);
  shelf->Document(1);  // read twice: its problem is told once
  EXPECT_TRUE(shelf->AllRead());
  // Problems are told in the order they were met (report 0, then 2, then 1), not in shelf order.
  EXPECT_EQ(shelf->Problems(), (std::vector<LoadProblem>{
                                   {LoadProblem::Kind::Unreadable, "TK_DATA.PDT", 4},
                                   {LoadProblem::Kind::Unreadable, "YOSOKU2.PZK", 5},
                                   {LoadProblem::Kind::Missing, "C_LIST00.PFM", 0},
                               }));
}

// X.PZK exists one level above the folder, yet "../X.PZK" is refused as Missing because its name
// has a folder part.
TEST(LoadReportBook, NamesWithAFolderPartReachNothingOutsideTheFolder) {
  test::TempFolder outer;
  const std::filesystem::path folder = outer.path() / "bin";
  std::filesystem::create_directory(folder);
  std::ofstream(outer.path() / "X.PZK", std::ios::binary)
      << "X.PZK\r\n45,28\r\n# c\r\nL    0    0  100  100 0 2\r\n";
  std::ofstream(folder / "TK_DATA.PDT", std::ios::binary)
      << "t\r\n  26   1   5   9   7  30\r\n$1                  ../X.PZK\r\n";
  const ReportBook book = LoadReportBook(folder, folder);
  ASSERT_EQ(book.documents.size(), 1u);
  EXPECT_FALSE(book.documents[0].pages.at(0).blocks.at(0).plot_data);
  EXPECT_EQ(book.problems, (std::vector<LoadProblem>{{LoadProblem::Kind::Missing, "../X.PZK", 0}}));
  for (const char* name : {"X.PZK", "C_LIST00.PFM"}) EXPECT_TRUE(IsPlainFileName(name));
  for (const char* name : {"", ".", "..", "../X.PZK", "a/b", "a\\b"}) {
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  }
}

TEST(LoadReportBook, EmptyReportFileIsUnreadable) {
  test::TempFolder folder;
  // An empty file has no title line. It counts as Unreadable with number 1 and gives no document.
  std::ofstream(folder.path() / "TK_DT_03.PDT");
  const ReportBook book = LoadReportBook(folder.path());
  EXPECT_TRUE(book.documents.empty());
  EXPECT_EQ(book.problems,
            (std::vector<LoadProblem>{{LoadProblem::Kind::Unreadable, "TK_DT_03.PDT", 1}}));
}

// One table-driven case: the report kind, the raw records after title and stamp, and the pages
// expected.
struct PagesCase {
  const char* name;
  ReportKind kind;
  std::vector<std::string> records;
  std::vector<std::vector<std::string>> pages;  // per page: form|plot of each block
};

TEST(BuildPages, SplitsRecordsIntoPages) {
  const std::string stamp = "  26   1   5   9   7  30";
  // "$1" opens a page and "$0" adds a block to the current page. Two-digit numbers are fields, and
  // a name in the plot column is a plot. A check list gives each page file its own page.
  const std::vector<PagesCase> cases = {
      {"page records open pages",
       ReportKind::Conditions,
       {"$1  A.PFM", "00  x", "$0  B.PFM", "$1                  C.PZK"},
       {{"A.PFM|", "B.PFM|"}, {"|C.PZK"}}},
      {"blocks ahead of a page record form a first page",
       ReportKind::Position,
       {"$0  A.PFM", "$1  B.PFM"},
       {{"A.PFM|"}, {"B.PFM|"}}},
      {"a field ahead of any form gets a block without one",
       ReportKind::Conditions,
       {"05  v", "$0  A.PFM"},
       {{"|", "A.PFM|"}}},
      {"check-list page files take a page each",
       ReportKind::CheckList,
       {"$N0 head", "$0  C_LIST00.PFM", "$0  C_LIST01.PFM", "$0  C_LIST02.PFM"},
       {{"C_LIST00.PFM|"}, {"C_LIST01.PFM|"}, {"C_LIST02.PFM|"}}},
      {"reserve and heading records make no block",
       ReportKind::Conditions,
       {"$R  5", "$R  ", "$N0 head"},
       {}},
  };
  for (const PagesCase& c : cases) {
    // Every PDT starts with a title line and a stamp line, so the records begin on the third line.
    std::string bytes = "title\r\n" + stamp + "\r\n";
    for (const std::string& r : c.records) bytes += r + "\r\n";
    std::vector<std::vector<std::string>> pages;
    for (const ReportPage& p : BuildPages(reportdata::ReadPdt(bytes), c.kind)) {
      pages.push_back(Forms(p));
    }
    EXPECT_EQ(pages, c.pages) << c.name;
  }
}

// "$R n" sets keep_lines on the next block only. A bare "$R" sets nothing, so D stays nullopt
// while E, after "$R 3", gets 3.
TEST(BuildPages, ReserveRecordGoesToTheBlockAfterIt) {
  const std::string bytes =
      "t\r\n  26   1   5   9   7  30\r\n"
      "$1  A.PFM\r\n$R  7\r\n$0  B.PFM\r\n$0  C.PFM\r\n$R  \r\n$0  D.PFM\r\n"
      "$R  3\r\n$1  E.PFM\r\n";
  const std::vector<ReportPage> pages =
      BuildPages(reportdata::ReadPdt(bytes), ReportKind::Conditions);
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].blocks.size(), 4u);
  EXPECT_EQ(pages[0].blocks[0].keep_lines, std::nullopt);
  EXPECT_EQ(pages[0].blocks[1].keep_lines, 7);
  EXPECT_EQ(pages[0].blocks[2].keep_lines, std::nullopt);
  EXPECT_EQ(pages[0].blocks[3].keep_lines, std::nullopt);  // the bare form closes a table
  EXPECT_EQ(pages[1].blocks[0].keep_lines, 3);
}

// "$U" opens superscript and "$Z" closes it. An unclosed "$U" runs to the end, and a lone "$" is
// kept as it is.
TEST(DisplayText, TurnsSuperscriptMarkupIntoSuperscriptDigits) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"(m$U2$Z/kN)", "(m²/kN)"},
      {"（m$U2$Z/日）", "（m²/日）"},
      {"10$U-3$Z", "10-³"},
      {"$U10$Z", "¹⁰"},
      {"x$U3", "x³"},
      {" 両面 ", " 両面 "},
      {"$", "$"},
      {"", ""},
  };
  for (const auto& [value, shown] : cases) EXPECT_EQ(DisplayText(value), shown) << value;
}

TEST(StampText, WritesDateAndTimeWithTwoDigits) {
  // Each of the six stamp fields is padded to two digits.
  EXPECT_EQ(StampText({26, 1, 5, 9, 7, 30}), "26/01/05 09:07:30");
}

}  // namespace
}  // namespace report_viewer
