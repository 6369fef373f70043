#include "tools/report_viewer/plot_extent.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "reportdata/pzk_reader.h"

namespace report_viewer {

void PrintTo(const PlotExtent& e, std::ostream* os) {
  *os << e.x0 << ".." << e.x1 << " by " << e.y0 << ".." << e.y1;
}

namespace {

// A regression plot as the prediction program writes it: a frame of 2200
// by 2700 plot units on a page of 4500 by 2800 (size line "45,28"), its
// axes, one reading and the fitted line.
const std::string kRegression =
    "KAIKI_1.PZK\r\n45,28\r\n# c\r\n"
    "L    0    0 2200    0 0 2\r\nL 2200    0 2200 2700 0 2\r\n"
    "L 2200 2700    0 2700 0 2\r\nL    0 2700    0    0 0 2\r\n"
    "L  500 2300  500  300 0 2\r\nL  500 2300 2000 2300 0 2\r\n"
    "P 1190 1490 1200 1500 1190 1490 1\r\n"
    "L  500 2000 1900  900 0 2\r\n";

reportdata::PzkFile With(const std::string& plot, const std::string& commands) {
  return reportdata::ReadPzk(plot + commands);
}

// A reading or line end that strays out of the frame, on the page of the
// size line or beyond it, neither widens nor heightens the plot: it would
// shrink the drawing in its box (to half its width for a point at the
// page's right edge).
TEST(PlotExtentOf, StrayPointsOutsideTheFrameLeaveThePlotsSize) {
  const PlotExtent frame{0, 0, 2200, 2700};
  EXPECT_EQ(PlotExtentOf(With(kRegression, "")), frame);
  const std::vector<std::string> strays{
      "P 4390  990 4400 1000 4390  990 1\r\n",        // right of the frame, on the page
      "P 1190 2760 1200 2770 1190 2760 1\r\n",        // below the frame, on the page
      "L  500 2000 4400  500 0 2\r\n",                // a fitted line running off to the right
      "K 3000  400   70   70    0 2\r\nx\r\n",        // a text anchored beside the frame
      "P -30553  492 -30545  500 -30553  492 1\r\n",  // off the page (a mistyped year)
      "P 2000 -30000 2008 -29992 2000 -30000 1\r\n",
  };
  for (const std::string& stray : strays) {
    EXPECT_EQ(PlotExtentOf(With(kRegression, stray)), frame) << stray;
  }
}

// What is drawn is clipped at the outer edge of the frame's lines (pen 2,
// 6 units wide), so that nothing passes beyond the frame onto the sheet.
TEST(PlotClip, HugsTheFrame) {
  EXPECT_EQ(PlotClip(With(kRegression, "")), (PlotExtent{-3, -3, 2203, 2703}));
  // A frame drawn as a box with pen 4.
  EXPECT_EQ(PlotClip(With("T.PZK\r\n45,28\r\n# c\r\n", "Q    0    0 2200 2700 0 4\r\n")),
            (PlotExtent{-6, -6, 2206, 2706}));
}

// Without a frame first every point counts; without commands the page of
// the size line is the plot.
TEST(PlotExtentOf, WithoutAFrameEveryPointCounts) {
  const std::string bare = "T.PZK\r\n10,10\r\n# c\r\n";
  EXPECT_EQ(PlotExtentOf(With(bare,
                              "L  100  200  300   50 0 2\r\n"
                              "K  500  600   50   50    0 2\r\nS1\r\n")),
            (PlotExtent{100, 50, 500, 600}));
  EXPECT_EQ(PlotExtentOf(With(bare, "")), (PlotExtent{0, 0, 1000, 1000}));
  EXPECT_FALSE(PlotClip(With(bare, "L  100  200  300   50 0 2\r\n")));
}

}  // namespace
}  // namespace report_viewer
