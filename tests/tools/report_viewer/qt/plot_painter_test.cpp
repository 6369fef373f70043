#include "tools/report_viewer/qt/plot_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "reportdata/pzk_reader.h"
#include "tests/support/qt_app.h"

namespace report_viewer::qt {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(SUITE_FIXTURES);

reportdata::PzkFile Plot(const std::string& commands) {
  return reportdata::ReadPzk("T.PZK\r\n10,10\r\n# c\r\n" + commands);
}

QImage Render(const reportdata::PzkFile& plot, QSize size, QRectF target) {
  test::QtApp();
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPlot(painter, plot, target);
  return image;
}

bool Dark(const QImage& image, int x, int y) {
  return qGray(image.pixel(x, y)) < 128;
}

// Some pixel within one pixel of (x, y) is dark: an antialiased line of one
// pixel may straddle two rows.
bool DarkNear(const QImage& image, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (Dark(image, x + dx, y + dy)) return true;
    }
  }
  return false;
}

int DarkCount(const QImage& image, QRect area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += Dark(image, x, y);
  }
  return n;
}

TEST(PlotBounds, CoversLinesBoxesMarkersAndTextAnchors) {
  EXPECT_EQ(PlotBounds(Plot("L  100  200  300   50 0 2\r\n"
                            "P   10   10   20   20   10   10 1\r\n"
                            "K  500  600   50   50    0 2\r\nS1\r\n")),
            QRectF(QPointF(10, 10), QPointF(500, 600)));
  // Nothing drawn: the page of the size line, in hundreds of plot units.
  EXPECT_EQ(PlotBounds(Plot("")), QRectF(0, 0, 1000, 1000));
}

// An observation whose year was mistyped lies far left of the time axis,
// still inside the 16-bit range the plot writer allows; the plot keeps the
// scale of its frame, and the stray mark is clipped.
TEST(PaintPlot, StrayMarkOffThePageKeepsThePlotsScale) {
  // As the prediction program writes it: frame, axes, one observation.
  const reportdata::PzkFile plain = reportdata::ReadPzk(
      "YOSOKU1.PZK\r\n45,30\r\n# c\r\n"
      "L    0    0 4200    0 0 2\r\nL 4200    0 4200 2700 0 2\r\n"
      "L 4200 2700    0 2700 0 2\r\nL    0 2700    0    0 0 2\r\n"
      "L  500  500 4100  500 0 2\r\nL  500  500  500 2600 0 2\r\n"
      "P 1492 1492 1500 1500 1492 1492 1\r\n");
  for (const std::string& stray : {std::string("P -30553  492 -30545  500 -30553  492 1\r\n"),
                                   std::string("P 2000 -30000 2008 -29992 2000 -30000 1\r\n"),
                                   std::string("L  500  500 32000  900 0 1\r\n")}) {
    reportdata::PzkFile with_stray = plain;
    const reportdata::PzkFile extra = Plot(stray);
    with_stray.commands.push_back(extra.commands.at(0));
    EXPECT_EQ(PlotBounds(with_stray), PlotBounds(plain)) << stray;
    // Frame 0..4200 by 0..2700 at 0.1 px per unit.
    const QImage a = Render(plain, {440, 290}, QRectF(10, 10, 420, 270));
    const QImage b = Render(with_stray, {440, 290}, QRectF(10, 10, 420, 270));
    EXPECT_TRUE(DarkNear(b, 430, 100)) << stray;  // the right side of the frame, at full scale
    if (stray.front() == 'P') {
      EXPECT_EQ(a, b) << stray;  // nothing of the stray mark reaches the sheet
    }
  }
}

TEST(PaintPlot, MapsPlotUnitsOntoTheTargetWithYDown) {
  const reportdata::PzkFile plot =
      reportdata::ReadPzkFile(kFixtures / "report_viewer" / "run" / "KT_ZUMEN.PZK");
  // Frame 1000 by 500 plot units into 200 by 100 pixels at (10, 10): 0.2 px per unit.
  const QImage image = Render(plot, {220, 120}, QRectF(10, 10, 200, 100));
  EXPECT_TRUE(DarkNear(image, 110, 10));   // top of the frame, plot y 0
  EXPECT_TRUE(DarkNear(image, 110, 110));  // bottom, plot y 500
  EXPECT_TRUE(DarkNear(image, 10, 60));    // left side
  EXPECT_TRUE(DarkNear(image, 210, 60));   // right side
  EXPECT_TRUE(DarkNear(image, 106, 74));   // left side of the box 480..520 by 300..340
  EXPECT_FALSE(Dark(image, 110, 74));      // a box is an outline
  EXPECT_FALSE(Dark(image, 160, 30));      // nothing drawn there
}

TEST(PaintPlot, KeepsTheAspectAndCentresThePlot) {
  // A square plot in a wide target: 100 px square in the middle of 300 px.
  const reportdata::PzkFile plot = Plot("L    0    0 1000 1000 0 1\r\n");
  const QImage image = Render(plot, {300, 100}, QRectF(0, 0, 300, 100));
  EXPECT_TRUE(DarkNear(image, 150, 50));
  EXPECT_TRUE(DarkNear(image, 101, 1));
  EXPECT_FALSE(Dark(image, 50, 50));
  EXPECT_FALSE(Dark(image, 250, 50));
}

TEST(PaintPlot, TurnsTextByItsDirection) {
  // Text anchored at the middle of a 1000-unit square, 100 px to 1000 units
  // scaled by 0.3: four half-width characters of 200 units are 400 units
  // long and 200 high.
  const std::string frame = "Q    0    0 1000 1000 0 1\r\n";
  const QRect right_above(152, 92, 115, 56);  // x 500..900, y 300..500 in plot units
  const QRect above_left(92, 32, 56, 115);    // x 300..500, y 100..500
  const QImage level = Render(Plot(frame + "K  500  500  200  200    0 2\r\nHHHH\r\n"), {300, 300},
                              QRectF(0, 0, 300, 300));
  EXPECT_GT(DarkCount(level, right_above), 100);
  EXPECT_EQ(DarkCount(level, above_left.adjusted(0, 0, -6, -62)), 0);
  const QImage upward = Render(Plot(frame + "K  500  500  200  200   90 2\r\nHHHH\r\n"), {300, 300},
                               QRectF(0, 0, 300, 300));
  EXPECT_GT(DarkCount(upward, above_left), 100);
  EXPECT_EQ(DarkCount(upward, right_above.adjusted(6, 0, 0, 0)), 0);
}

TEST(PaintPlot, DrawsTheEngineSectionPlotInItsFrame) {
  const reportdata::PzkFile plot =
      reportdata::ReadPzkFile(kFixtures / "setleng_plots" / "KT_ZUMEN.PZK");
  // Frame 0..4200 by 50..6500: 0.1 px per unit into 420 by 645 px.
  const QImage image = Render(plot, {420, 645}, QRectF(0, 0, 420, 645));
  EXPECT_TRUE(DarkNear(image, 285, 300));  // axis line at plot x 2850
  EXPECT_TRUE(DarkNear(image, 200, 595));  // axis line at plot y 6000
  EXPECT_FALSE(Dark(image, 100, 100));
}

}  // namespace
}  // namespace report_viewer::qt
