// The reports of a real run of every program laid out by the shipped
// templates and printed to PDF on the printer path, then read back with
// pdftotext: the labelled values an engineer checks are on the paper. The
// PDFs and the report data stay in the build folder (report_review/) for
// review pictures.
#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <string_view>

#include "brelpred/core/data_file.h"
#include "brelpred/core/report_run.h"
#include "common/line_file.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/report_viewer/example_reports.h"
#include "tests/tools/report_viewer/qt/pdf_text.h"
#include "tools/report_viewer/block_strips.h"
#include "tools/report_viewer/form_library.h"
#include "tools/report_viewer/qt/sheet_painter.h"
#include "tools/report_viewer/report_book.h"
#include "tools/report_viewer/sheet_layout.h"

namespace report_viewer::qt {
namespace {

namespace fs = std::filesystem;

const fs::path kReviewFolder = fs::path(SUITE_REVIEW_DIR);

TEST(WithoutRadicals, GivesTheIdeographOfEachRadical) {
  EXPECT_EQ(test::WithoutRadicals("盛⼟ ⽇ ⼯ ⿕ ab"), "盛土 日 工 龠 ab");
}

class ReportPdf : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    test::QtApp();
    fs::create_directories(kReviewFolder);
    // The report data themselves too, for a look at them in the viewer.
    fs::remove_all(kReviewFolder / "reports");
    fs::copy(test::ExampleReports::Folder(), kReviewFolder / "reports");
    FormLibrary forms{fs::path(SUITE_PROGRAM_DIR)};
    book_ =
        new ReportBook(LoadReportBook(test::ExampleReports::Folder(), fs::path(SUITE_PROGRAM_DIR)));
    for (const ReportDocument& doc : book_->documents) {
      const DocumentLayout layout = LayOutDocument(doc, forms);
      std::vector<const Sheet*> sheets;
      for (const Sheet& s : layout.sheets) sheets.push_back(&s);
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setPageSize(QPageSize(QPageSize::A4));
      printer.setFullPage(true);
      const fs::path pdf = kReviewFolder / (fs::path(doc.file_name).stem().string() + ".pdf");
      printer.setOutputFileName(QString::fromStdString(pdf.string()));
      printed_[doc.file_name] = PrintSheets(printer, sheets);
    }
  }
  static void TearDownTestSuite() {
    delete book_;
    book_ = nullptr;
  }

  // The text of a report's PDF as pdftotext lays it out.
  static std::string PdfText(const std::string& report) {
    return test::PdfText(kReviewFolder / (fs::path(report).stem().string() + ".pdf"));
  }

  static bool HasLine(const std::string& text, const std::string& pattern) {
    return std::regex_search(text, std::regex(pattern));
  }

  static inline ReportBook* book_ = nullptr;
  static inline std::map<std::string, int> printed_;
};

TEST_F(ReportPdf, EveryReportOfTheRunIsPrinted) {
  std::vector<std::string> names;
  for (const ReportDocument& doc : book_->documents) names.push_back(doc.file_name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"TK_DATA.PDT", "TK_DT_01.PDT", "TK_DT_02.PDT", "TK_DT_03.PDT",
                                      "CHK00000.PDT", "BR_PRD1.PDT", "BR_PRD2.PDT"}));
  for (const auto& [name, sheets] : printed_) EXPECT_GT(sheets, 0) << name;
}

TEST_F(ReportPdf, ConditionReportGivesEachPositionsFinalSettlement) {
  const std::string text = PdfText("TK_DATA.PDT");
  EXPECT_TRUE(HasLine(text, "検討条件"));
  EXPECT_TRUE(HasLine(text, "件名 +盛土による軟弱地盤の沈下検討例"));
  EXPECT_TRUE(HasLine(text, "最終沈下量"));
  // Position name, then its settlement at the leave period, residual and
  // final settlement (m) in one row.
  EXPECT_TRUE(HasLine(text, "盛土中央 +[0-9.]+ +[0-9.]+ +1\\.042 +[0-9]+"));
  EXPECT_TRUE(HasLine(text, "盛土法肩 +[0-9.]+ +[0-9.]+ +0\\.526 +[0-9]+"));
  EXPECT_TRUE(HasLine(text, "盛土法尻外 +[0-9.]+ +[0-9.]+ +0\\.032 +[0-9]+"));
  EXPECT_TRUE(HasLine(text, "放置期間 +365 日"));
}

TEST_F(ReportPdf, PositionReportNamesThePositionAndTotalsItsSettlement) {
  const std::string text = PdfText("TK_DT_01.PDT");
  EXPECT_TRUE(HasLine(text, "沈下算出点-No\\.01"));
  EXPECT_TRUE(HasLine(text, "沈下算出点 +盛土中央"));
  EXPECT_TRUE(HasLine(text, "位置 +X = 30\\.000 m"));
  // The total of the last stage's settlement table: the final settlement.
  EXPECT_TRUE(HasLine(text, "合計 +1\\.042\\b"));
  EXPECT_TRUE(HasLine(text, "沈下量 S"));
}

TEST_F(ReportPdf, CheckListShowsTheEchoUnderItsHeading) {
  const std::string text = PdfText("CHK00000.PDT");
  EXPECT_TRUE(HasLine(text, "入力条件チェックリスト"));
  EXPECT_TRUE(HasLine(text, "embankment\\.KSM"));
}

TEST_F(ReportPdf, PredictionReportGivesTheFitCoefficients) {
  const std::string text = PdfText("BR_PRD1.PDT");
  EXPECT_TRUE(HasLine(text, "観測点 +No\\.1 盛土中央"));
  EXPECT_TRUE(HasLine(text, "係数 β \\(1/m\\) +-?[0-9]+\\.[0-9]{4}"));
  EXPECT_TRUE(HasLine(text, "係数 α \\(日/m\\) +-?[0-9]+\\.[0-9]{4}"));
  EXPECT_TRUE(HasLine(text, "最終沈下量 Sf +[0-9]+\\.[0-9]{3}m"));
}

// A switched-off reading whose year was mistyped lies far left of the time
// axis, still inside the 16-bit range the plot writer allows: the report is
// written, and the viewer draws the plot at the size it has without it.
TEST(PredictionPlot, AStrayReadingKeepsThePlotAtItsOwnScale) {
  test::QtApp();
  brelpred::ProjectData data;
  ASSERT_FALSE(ReadDataFile(data, fs::path(SUITE_FIXTURES) / "brelpred" / "two_stations.brl"));
  data.StationCount = 1;
  brelpred::RefitAllStations(data);
  test::TempFolder plain_folder;
  ASSERT_TRUE(
      brelpred::WritePredictionReports(data, test::FixedClock(), plain_folder.path()).Complete());

  // The farthest typo of whole years that the writer still takes.
  const fs::path stray_folder = kReviewFolder / "stray_reading";
  bool written = false;
  for (int years = 40; years >= 1 && !written; --years) {
    brelpred::ProjectData stray = data;
    brelpred::StationRec& s = stray.Station[1];
    s.Count += 1;
    s.ObsDate.push_back(s.ObsDate[1] - 365.25 * years);
    s.ObsSettle.push_back(s.ObsSettle[1]);
    s.ObsNote.push_back("");
    s.ObsSW.push_back(1);  // left out of the fit
    brelpred::RefitAllStations(stray);
    fs::remove_all(stray_folder);
    fs::create_directories(stray_folder);
    written = brelpred::WritePredictionReports(stray, test::FixedClock(), stray_folder).Complete();
  }
  ASSERT_TRUE(written);

  FormLibrary forms{fs::path(SUITE_PROGRAM_DIR)};
  auto time_plot = [&forms](const fs::path& folder) {
    const ReportBook book = LoadReportBook(folder, fs::path(SUITE_PROGRAM_DIR));
    EXPECT_EQ(book.documents.size(), 1u);
    const DocumentLayout layout = LayOutDocument(book.documents.at(0), forms);
    return layout.sheets.at(0).plots.at(0);
  };
  const SheetPlot plain = time_plot(plain_folder.path());
  const SheetPlot with_stray = time_plot(stray_folder);
  EXPECT_EQ(with_stray.box, plain.box);
  // The stray reading is in the file, far left of the frame.
  const auto& commands = with_stray.plot->commands;
  EXPECT_TRUE(std::any_of(commands.begin(), commands.end(), [](const reportdata::PlotCommand& c) {
    return c.kind == reportdata::PlotCommandKind::Marker && c.numbers[2] < -10000;
  }));
  EXPECT_GT(with_stray.box.w, kBodyWidth * 0.9);  // the frame spans the body, not a corner of it
}

}  // namespace
}  // namespace report_viewer::qt
