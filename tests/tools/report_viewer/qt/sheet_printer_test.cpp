#include "tools/report_viewer/qt/sheet_printer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/line_file.h"
#include "common/replace_file.h"
#include "reportdata/pzk_reader.h"
#include "tools/report_viewer/qt/sheet_painter.h"

#include "tests/support/failed_saves.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/report_viewer/file_size_limit.h"
#include "tests/tools/report_viewer/qt/pdf_text.h"

namespace report_viewer::qt {
namespace {

// A PDF printer as the print dialog sets it up for a file.
class SheetPrinterTest : public testing::Test {
 protected:
  SheetPrinterTest() {
    printer_.setOutputFormat(QPrinter::PdfFormat);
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
  SheetPrinter target(printer_, pdf_);
  PrintBoth(target);
  EXPECT_EQ(target.End(), JobEnd::Sent);
  const std::string text = test::PdfText(pdf_);
  EXPECT_LT(text.find("最初の帳票"), text.find("次の帳票"));
  EXPECT_NE(text.find("次の帳票"), std::string::npos);
  EXPECT_NE(text.find('\f'), std::string::npos);  // two pages
}

// An aborted job leaves no file that holds part of the print: its pages
// went into a new file beside the one it was printed for, which goes.
TEST_F(SheetPrinterTest, AbortedJobLeavesNoFile) {
  {
    SheetPrinter target(printer_, pdf_);
    PrintBoth(target);
    EXPECT_EQ(test::NamesIn(folder_.path()).size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(pdf_));
    target.Abort();
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

TEST_F(SheetPrinterTest, FileThatCannotBeWrittenCannotBegin) {
  SheetPrinter target(printer_, folder_.path() / "no" / "x.pdf");
  EXPECT_FALSE(target.Begin());
  EXPECT_EQ(target.WriteFailure(), (FileFailure{FileFailure::Step::Create, ENOENT}));
}

// The disk fills up part way: the job stops at the next page, says so with
// the system's error, and its file goes when it is dropped. Qt's PDF writer
// would go on to the end and close a file no reader opens.
TEST_F(SheetPrinterTest, DiskFullPartWayStopsTheJobWithTheCause) {
  const test::FileSizeLimit full(100 * 1000);
  SheetPrinter target(printer_, pdf_);
  ASSERT_TRUE(target.Begin());
  int pages = 0;
  do {
    target.Print(a_);
  } while (++pages < 1000 && target.NewPage());
  EXPECT_LT(pages, 1000);
  EXPECT_EQ(target.WriteFailure(), (FileFailure{FileFailure::Step::Write, EFBIG}));
  target.Abort();
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

// The sync and the close of the file are those of every
// save, and fail the job as they fail a save (made to fail through the
// save's test seam): the earlier print in the file stays.
TEST_F(SheetPrinterTest, FailureAtTheCloseFailsTheJob) {
  for (const common::WriteStep step : {common::WriteStep::Flush, common::WriteStep::Close}) {
    SCOPED_TRACE(static_cast<int>(step));
    common::WriteFileBytes(pdf_, "%PDF earlier");
    SheetPrinter target(printer_, pdf_);
    ASSERT_TRUE(target.Begin());
    target.Print(a_);
    {
      const common::ScopedWriteFault fault(step, EIO);
      EXPECT_EQ(target.End(), JobEnd::Failed);
    }
    EXPECT_EQ(target.WriteFailure(), (FileFailure{FileFailure::Step::Finish, EIO}));
    EXPECT_EQ(common::ReadFileBytes(pdf_), "%PDF earlier");
    EXPECT_EQ(test::NamesIn(folder_.path()), std::vector<std::string>{"print.pdf"});
  }
}

// The first page of pdf as pdftoppm (poppler-utils) renders it at 50 dots
// per inch.
QImage FirstPage(const std::filesystem::path& pdf) {
  const std::filesystem::path png = pdf.parent_path() / "page";
  EXPECT_EQ(test::RunProgram(test::FindInPath("pdftoppm"),
                             {"-r", "50", "-png", "-singlefile", pdf.string(), png.string()},
                             pdf.parent_path()),
            0)
      << "pdftoppm (poppler-utils) is not installed";
  return QImage(QString::fromStdString(png.string() + ".png"));
}

// Pixels of image within area that are not white (a grey of antialiasing
// counts).
int InkIn(const QImage& image, QRect area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += qGray(image.pixel(x, y)) < 250;
  }
  return n;
}

// Pixels of image in a colour, not a grey.
int ColouredPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      n += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 16;
    }
  }
  return n;
}

// The colours chosen in the print dialog: a problem the sheet tells in red
// is printed in red, or in grey for a print in greys.
TEST_F(SheetPrinterTest, PrintsInTheColoursChosen) {
  Sheet problem;
  problem.texts.push_back(
      {{150, 200, 1800, 120}, "図面ファイルがありません", TextStyle::Problem, Align::Left});
  for (const bool grey : {false, true}) {
    SCOPED_TRACE(grey ? "greys" : "colours");
    printer_.setColorMode(grey ? QPrinter::GrayScale : QPrinter::Color);
    SheetPrinter target(printer_, pdf_);
    ASSERT_TRUE(target.Begin());
    target.Print(problem);
    ASSERT_EQ(target.End(), JobEnd::Sent);
    const QImage page = FirstPage(pdf_);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(InkIn(page, page.rect()), 0);
    EXPECT_EQ(ColouredPixels(page) > 0, !grey);
  }
}

// A time-settlement plot whose fitted hyperbola has a pole: the curve runs
// from the origin far above its frame (the settlement is negative before
// the pole) and comes back from far below it, and a last line runs off to
// the right of the page. In a box of 1680 by 1080 (0.1 mm) under the
// sheet's heading, which the frame of 4200 by 2700 plot units fills.
Sheet PoleSheet() {
  auto plot = std::make_shared<reportdata::PzkFile>(
      reportdata::ReadPzk("YOSOKU1.PZK\r\n45,30\r\n# c\r\n"
                          "L    0    0 4200    0 0 2\r\nL 4200    0 4200 2700 0 2\r\n"
                          "L 4200 2700    0 2700 0 2\r\nL    0 2700    0    0 0 2\r\n"
                          "L  500  500 1500  400 0 1\r\nL 1500  400 1600 -32000 0 1\r\n"
                          "L 1600 32000 1700 2500 0 1\r\nL 1700 2500 32000 2600 0 1\r\n"));
  Sheet sheet;
  sheet.plots.push_back({{210, 600, 1680, 1080}, std::move(plot)});
  return sheet;
}

// The curve stays in its frame on paper as on the screen: it is cut at the
// frame's top, bottom and right side, and nothing of it reaches the
// heading above or the margins beside the frame.
TEST_F(SheetPrinterTest, PlotIsClippedToItsFrameOnPaperAsOnTheScreen) {
  SheetPrinter target(printer_, pdf_);
  ASSERT_TRUE(target.Begin());
  target.Print(PoleSheet());
  ASSERT_EQ(target.End(), JobEnd::Sent);
  const double per = 50 / 254.0;  // pixels per 0.1 mm
  const QImage paper = FirstPage(pdf_);
  ASSERT_FALSE(paper.isNull());
  // The screen's drawing of the sheet, at the same size.
  QImage screen(paper.size(), QImage::Format_RGB32);
  screen.fill(Qt::white);
  {
    QPainter painter(&screen);
    PaintSheet(painter, PoleSheet(), QRectF(0, 0, kSheetWidth * per, kSheetHeight * per));
  }
  for (const auto& [name, page] : {std::pair("paper", paper), std::pair("screen", screen)}) {
    SCOPED_TRACE(name);
    const QRect frame(QPoint(qRound(210 * per), qRound(600 * per)),
                      QPoint(qRound(1890 * per), qRound(1680 * per)));
    // The frame's lines, and a pixel of antialiasing round them.
    const QRect inked = frame.adjusted(-2, -2, 2, 2);
    EXPECT_GT(InkIn(page, inked), 0);
    EXPECT_EQ(InkIn(page, QRect(0, 0, page.width(), inked.top())), 0);  // above
    EXPECT_EQ(
        InkIn(page, QRect(0, inked.bottom() + 1, page.width(), page.height() - inked.bottom() - 1)),
        0);  // below
    EXPECT_EQ(
        InkIn(page, QRect(inked.right() + 1, 0, page.width() - inked.right() - 1, page.height())),
        0);  // right
    // The curve reaches the frame's top where it leaves it (plot x 1500 to
    // 1600), and its bottom where it comes back (x 1600 to 1700).
    const int up = qRound((210 + 1500 * 0.4) * per);
    const int down = qRound((210 + 1600 * 0.4) * per);
    EXPECT_GT(InkIn(page, QRect(up - 1, frame.top() + 3, qRound(40 * per) + 2, 6)), 0);
    EXPECT_GT(InkIn(page, QRect(down - 1, frame.bottom() - 8, qRound(40 * per) + 2, 6)), 0);
  }
}

}  // namespace
}  // namespace report_viewer::qt
