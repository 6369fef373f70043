#include "tools/report_viewer/qt/sheet_printer.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <filesystem>
#include <string>

#include "tests/support/qt_app.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/report_viewer/qt/pdf_text.h"

namespace report_viewer::qt {
namespace {

// A PDF printer as the print dialog sets it up for a file.
class SheetPrinterTest : public testing::Test {
 protected:
  SheetPrinterTest() {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(QString::fromStdString(pdf_.string()));
    a_.texts.push_back({{150, 200, 1800, 50}, "最初の帳票", TextStyle::Title, Align::Left});
    b_.texts.push_back({{150, 200, 1800, 50}, "次の帳票", TextStyle::Title, Align::Left});
  }

  // Begins the job and prints both sheets, a page each.
  void PrintBoth(SheetPrinter& target) {
    ASSERT_TRUE(target.Begin());
    target.Print(a_);
    ASSERT_TRUE(target.NewPage());
    target.Print(b_);
  }

  QApplication& app_ = test::QtApp();  // before the printer
  test::TempFolder folder_;
  const std::filesystem::path pdf_ = folder_.path() / "print.pdf";
  QPrinter printer_{QPrinter::HighResolution};
  Sheet a_, b_;
};

TEST_F(SheetPrinterTest, EndedJobLeavesItsPagesInTheFile) {
  SheetPrinter target(printer_);
  PrintBoth(target);
  EXPECT_EQ(target.End(), JobEnd::Sent);
  const std::string text = test::PdfText(pdf_);
  EXPECT_LT(text.find("最初の帳票"), text.find("次の帳票"));
  EXPECT_NE(text.find("次の帳票"), std::string::npos);
  EXPECT_NE(text.find('\f'), std::string::npos);  // two pages
}

// An aborted job leaves no file that holds part of the print.
TEST_F(SheetPrinterTest, AbortedJobLeavesNoFile) {
  {
    SheetPrinter target(printer_);
    PrintBoth(target);
    ASSERT_TRUE(std::filesystem::exists(pdf_));
    target.Abort();
    EXPECT_FALSE(std::filesystem::exists(pdf_));
  }
  EXPECT_FALSE(std::filesystem::exists(pdf_));
}

TEST_F(SheetPrinterTest, FileThatCannotBeWrittenCannotBegin) {
  printer_.setOutputFileName(QString::fromStdString((folder_.path() / "no" / "x.pdf").string()));
  SheetPrinter target(printer_);
  EXPECT_FALSE(target.Begin());
}

}  // namespace
}  // namespace report_viewer::qt
