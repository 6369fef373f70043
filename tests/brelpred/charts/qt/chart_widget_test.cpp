/*
 * Checks the Qt widgets that host the two charts by rendering them with grab() and counting pixels
 * of palette colours, not by matching exact drawings. Each widget holds the project data and a
 * callable that it asks for its controls, so the fixture's time_controls and data can be changed
 * between grabs. Error messages and status help come back through the sinks set on each widget,
 * and the tests check them after processing events or sending one mouse move.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <cstdlib>

#include "brelpred/charts/qt/regression_chart_widget.h"
#include "brelpred/charts/qt/time_settlement_chart_widget.h"
#include "brelpred/core/result_text.h"
#include "tests/brelpred/charts/chart_fixture.h"
#include "tests/brelpred/charts/qt/qt_app.h"

namespace {

using brelpred::charts::RegressionChartControls;
using brelpred::charts::RegressionChartWidget;
using brelpred::charts::TimeChartControls;
using brelpred::charts::TimeSettlementChartWidget;

// Pixels of one palette colour in the picture.
int CountColour(const QImage& image, QColor colour) {
  // Colours must match exactly, so pixels blended at an edge are not counted; the thresholds below
  // are only lower bounds.
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) ++n;
  return n;
}

// Renders the widget; with CHART_PNG_DIR set the picture is kept there.
QImage Grab(QWidget& widget, const char* name) {
  // grab() paints the widget into a pixmap at its current size, so the widget never has to be
  // shown.
  QImage image = widget.grab().toImage();
  // When the variable is unset, nothing is saved.
  if (const char* dir = std::getenv("CHART_PNG_DIR"))
    image.save(QString::fromUtf8(dir) + "/" + name + ".png");
  return image;
}

class ChartWidgetTest : public testing::Test {
 protected:
  brelpred::ProjectData data = test::HyperbolaProject();
  // Station 1, N 1000 days, T 0.6 m, record 2 highlighted and no covered regions.
  TimeChartControls time_controls{1, "1000", "0.6", 2, {}};
};

TEST_F(ChartWidgetTest, SettlementTimeChartDrawsInTwipsAtTheScreenResolution) {
  TimeSettlementChartWidget chart(data, [this] { return time_controls; });
  // 1440 twips make an inch, so at 96 dpi each pixel is 15 twips.
  EXPECT_DOUBLE_EQ(chart.TwipsPerPixelX(), 1440.0 / chart.logicalDpiX());
  // At 15 twips a pixel the box of 7155 x 3285 twips becomes 477 x 219 pixels.
  chart.resize(qRound(7155 / chart.TwipsPerPixelX()), qRound(3285 / chart.TwipsPerPixelY()));
  QImage image = Grab(chart, "settlement_time_chart");
  EXPECT_EQ(chart.UnitCaption(), "（日）");
  const QColor black(0, 0, 0), blue(0, 0, 255), red(255, 0, 0), dark_red(128, 0, 0),
      magenta(255, 0, 255);
  // The top right corner shows only the white that the chart is cleared to.
  EXPECT_EQ(image.pixelColor(image.width() - 2, 2), QColor(255, 255, 255));
  // the time axis at y 350 twips, halfway along
  const int axis_y = qRound(350 / chart.TwipsPerPixelY());
  bool axis = false;
  for (int y = axis_y - 1; y <= axis_y + 1; ++y)
    axis = axis || image.pixelColor(image.width() / 2, y) == black;
  EXPECT_TRUE(axis);
  EXPECT_GT(CountColour(image, blue), 20);
  EXPECT_GT(CountColour(image, red), 100);
  EXPECT_GT(CountColour(image, dark_red), 10);  // filled 10 % markers
  EXPECT_GT(CountColour(image, magenta), 20);   // target lines

  // There is no call between changing data and the next grab, so the test expects the widget to
  // read the project data when it paints.
  data.TimeAxisMode = 1;
  Grab(chart, "settlement_time_chart_years");
  EXPECT_EQ(chart.UnitCaption(), "（年）");
}

TEST_F(ChartWidgetTest, RegressionChartDrawsPointsAndLine) {
  auto texts = brelpred::StationResultTexts(data.Station[1]);
  RegressionChartWidget chart(data, [&] {
    return RegressionChartControls{1, texts.Alpha, texts.Beta};
  });
  chart.resize(qRound(3185 / chart.TwipsPerPixelX()), qRound(3185 / chart.TwipsPerPixelY()));
  QImage image = Grab(chart, "regression_chart");
  EXPECT_GT(CountColour(image, QColor(0, 0, 255)), 20);
  EXPECT_GT(CountColour(image, QColor(255, 0, 0)), 50);
}

TEST_F(ChartWidgetTest, AFailedPaintShowsItsMessageOnceUntilRefreshed) {
  // A final settlement of 0 is one of the faults that make the time chart fail.
  data.Station[1].FinalSettle = 0;
  TimeSettlementChartWidget chart(data, [this] { return time_controls; });
  chart.resize(400, 200);
  std::vector<std::string> messages;
  chart.SetErrorSink([&](const std::string& m) { messages.push_back(m); });
  // processEvents lets a delivery of the message that waits on the event loop reach the sink
  // before the check.
  chart.grab();
  QApplication::processEvents();
  EXPECT_EQ(messages, std::vector<std::string>{"グラフ１－表示エラー"});
  // Without Refresh, a new paint of the same failing chart reports nothing more.
  chart.grab();  // a repaint by the window system
  QApplication::processEvents();
  EXPECT_EQ(messages.size(), 1u);
  // Refresh lets the next failed paint report its message again.
  chart.Refresh();  // another part asks for a new picture
  chart.grab();
  QApplication::processEvents();
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(ChartWidgetTest, MouseMovesGiveTheStatusHelp) {
  TimeSettlementChartWidget p1(data, [this] { return time_controls; });
  RegressionChartWidget p2(data, [] { return RegressionChartControls{}; });
  std::vector<std::string> help;
  p1.SetStatusHelp([&](const std::string& t) { help.push_back(t); });
  p2.SetStatusHelp([&](const std::string& t) { help.push_back(t); });
  for (QWidget* w : {static_cast<QWidget*>(&p1), static_cast<QWidget*>(&p2)}) {
    // A move with no buttons held, at the same local and window position (5, 5).
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  }
  // Each widget reports its own help once for its one move, in the order the events were sent.
  EXPECT_EQ(help,
            (std::vector<std::string>{"時間～沈下グラフ＞観測データ（青表示） 沈下予測（赤表示）",
                                      "直線回帰グラフ＞観測データ（青表示） 回帰直線（赤表示）"}));
}

}  // namespace
