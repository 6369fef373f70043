/*
 * Checks PrintReportPages on reports loaded from the run folder, printing into a QPdfWriter in a
 * temporary folder. Each test first makes the shared QApplication, then loads the book and prints
 * a range of one document's pages, given as first and last index from 0. The return value is the
 * count of sheets put out, which can exceed the pages chosen when plots get sheets of their own.
 */
#include "tools/report_viewer/page_printer.h"

#include <gtest/gtest.h>

#include <QPdfWriter>
#include <fstream>
#include <string>

#include "tests/report_viewer/qt_application.h"
#include "tests/support/temp_folder.h"

namespace report_viewer {
namespace {

const std::filesystem::path kRun = std::filesystem::path(SUITE_FIXTURES) / "report_viewer" / "run";

// Reads the first five bytes; a shorter file leaves zero bytes in the rest, so the comparison
// fails instead of throwing.
std::string FileStart(const std::filesystem::path& path) {
  std::string start(5, '\0');
  std::ifstream(path, std::ios::binary).read(start.data(), 5);
  return start;
}

TEST(PrintReportPages, GivesEveryPlotASheetOfItsOwn) {
  test::ViewerApplication();
  test::TempFolder folder;
  const ReportBook book = LoadReportBook(kRun);
  const std::filesystem::path pdf = folder.path() / "report.pdf";
  int sheets = 0;
  {
    // The writer lives in its own block so it is destroyed, and the PDF finished on disk, before
    // FileStart reads it.
    QPdfWriter writer(QString::fromStdString(pdf.string()));
    // Page 1 text; page 2 its caption and the section plot; page 3 the
    // template with its missing plot, which gets no plot sheet.
    sheets = PrintReportPages(writer, book.documents.at(0), 0, 2);
  }
  // Three pages plus one separate sheet for the section plot make four.
  EXPECT_EQ(sheets, 4);
  EXPECT_EQ(FileStart(pdf), "%PDF-");
}

TEST(PrintReportPages, PrintsTheChosenRangeOnly) {
  test::ViewerApplication();
  test::TempFolder folder;
  const ReportBook book = LoadReportBook(kRun);
  QPdfWriter writer(QString::fromStdString((folder.path() / "a.pdf").string()));
  // Document 2 has two sheets, so the range 1 to 9 is cut to sheet 1 alone.
  EXPECT_EQ(PrintReportPages(writer, book.documents.at(2), 1, 9), 1);  // clamped to the last
}

TEST(PrintReportPages, NoPageChosenPrintsNothing) {
  test::ViewerApplication();
  test::TempFolder folder;
  const ReportBook book = LoadReportBook(kRun);
  QPdfWriter writer(QString::fromStdString((folder.path() / "b.pdf").string()));
  // Document 0 has pages 0 to 2, so a start of 3 is past the end; a start above the end chooses
  // nothing either.
  EXPECT_EQ(PrintReportPages(writer, book.documents.at(0), 3, 5), 0);
  EXPECT_EQ(PrintReportPages(writer, book.documents.at(0), 1, 0), 0);
}

}  // namespace
}  // namespace report_viewer
