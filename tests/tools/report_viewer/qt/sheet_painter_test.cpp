/*
 * Checks that PaintSheet maps a sheet's 0.1 mm units onto a target rectangle and that PrintSheets
 * prints one page per sheet. Render paints a sheet onto a white 420 by 594 image, so the 2100 by
 * 2970 units scale by 0.2 px each. DarkCount then tells whether ink lies in a given pixel region.
 * The printing tests write through QPdfWriter into a temporary folder and check the returned page
 * count and the file's first bytes.
 */
#include "tools/report_viewer/qt/sheet_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <fstream>
#include <string>

#include "tests/support/qt_app.h"
#include "tests/support/temp_folder.h"

namespace report_viewer::qt {
namespace {

// The sheet painted into an image of 420 by 594 pixels: 0.2 px per 0.1 mm.
QImage Render(const Sheet& sheet) {
  test::QtApp();
  QImage image(420, 594, QImage::Format_RGB32);
  // QImage leaves its pixels uninitialised, so the white fill is what makes "no dark pixels"
  // meaningful.
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintSheet(painter, sheet, QRectF(0, 0, 420, 594));
  return image;
}

int DarkCount(const QImage& image, QRect area) {
  int n = 0;
  // Both bounds are inclusive, since QRect's bottom() and right() are the last row and column:
  // QRect(0, 198, 420, 5) covers rows 198 to 202.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += qGray(image.pixel(x, y)) < 160;
  }
  return n;
}

TEST(PaintSheet, MapsTheSheetOntoTheTarget) {
  Sheet sheet;
  sheet.lines.push_back({0, 1000, 2100, 1000, 10});  // across at y 200 px
  sheet.shades.push_back({{500, 2000, 500, 300}});   // x 100..200, y 400..460 px
  const QImage image = Render(sheet);
  // The band of rows 198 to 202 holds the line drawn at 1000 * 0.2 = 200 px with a 10-unit (2 px)
  // pen.
  EXPECT_GT(DarkCount(image, QRect(0, 198, 420, 5)), 400);
  EXPECT_EQ(DarkCount(image, QRect(0, 210, 420, 150)), 0);
  // Pixel (150, 430) lies inside the shade's 100..200 by 400..460 px.
  const int shade = qGray(image.pixel(150, 430));
  EXPECT_LT(shade, 250);  // light grey, not white
  EXPECT_GT(shade, 200);
}

TEST(PaintSheet, NarrowsATextToItsBoxInsteadOfCuttingIt) {
  Sheet sheet;
  // Far more than 40 mm of text at 4 mm characters, in a 40 mm box at
  // x 100..180 px, y 100..112 px.
  sheet.texts.push_back({{500, 500, 400, 60},
                         "沈下量の算定結果　沈下算出点　放置期間後の沈下量　残留沈下量",
                         TextStyle::Title,
                         Align::Left});
  const QImage image = Render(sheet);
  EXPECT_GT(DarkCount(image, QRect(100, 98, 20, 16)), 10);
  EXPECT_GT(DarkCount(image, QRect(165, 98, 15, 16)), 10);  // it reaches the box's end
  EXPECT_EQ(DarkCount(image, QRect(184, 90, 200, 30)), 0);  // nothing beyond the box
}

TEST(PaintSheet, AlignsTextInItsBox) {
  Sheet sheet;
  sheet.texts.push_back({{0, 500, 2100, 60}, "1.042", TextStyle::Title, Align::Right});
  sheet.texts.push_back({{0, 1500, 2100, 60}, "1.042", TextStyle::Title, Align::Centre});
  const QImage image = Render(sheet);
  // The right-aligned box spans the whole 420 px width, so its text must end in the last 25
  // columns.
  EXPECT_GT(DarkCount(image, QRect(395, 98, 25, 16)), 10);
  EXPECT_EQ(DarkCount(image, QRect(0, 90, 370, 30)), 0);
  EXPECT_GT(DarkCount(image, QRect(195, 298, 30, 16)), 10);
  EXPECT_EQ(DarkCount(image, QRect(0, 290, 180, 30)), 0);
  EXPECT_EQ(DarkCount(image, QRect(240, 290, 180, 30)), 0);
}

std::string FileStart(const std::filesystem::path& path) {
  // Sized to five bytes so read fills it in place; a shorter file leaves zeros there and fails the
  // compare.
  std::string start(5, '\0');
  std::ifstream(path, std::ios::binary).read(start.data(), 5);
  return start;
}

TEST(PrintSheets, PrintsOneSheetPerPage) {
  test::QtApp();
  test::TempFolder folder;
  const std::filesystem::path pdf = folder.path() / "report.pdf";
  Sheet a, b;
  a.texts.push_back({{150, 200, 1800, 50}, "検討条件", TextStyle::Title, Align::Left});
  int printed = 0;
  {
    QPdfWriter writer(QString::fromStdString(pdf.string()));
    printed = PrintSheets(writer, {&a, &b});
  }
  EXPECT_EQ(printed, 2);
  EXPECT_EQ(FileStart(pdf), "%PDF-");
}

TEST(PrintSheets, NoSheetPrintsNothing) {
  test::QtApp();
  test::TempFolder folder;
  QPdfWriter writer(QString::fromStdString((folder.path() / "b.pdf").string()));
  EXPECT_EQ(PrintSheets(writer, {}), 0);
}

}  // namespace
}  // namespace report_viewer::qt
