#include "exchange/report_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The numbered report names the viewer and the writers must agree on, and
// the patterns the programs delete them by.
struct NumberedCase {
  const exchange::NumberedFile* file;
  int number;
  std::string name;
  std::string any_number;
  std::string short_number;
};

TEST(NumberedFileTest, NamesAndPatterns) {
  const NumberedCase cases[] = {
      {&exchange::kPositionReport, 1, "TK_DT_01.PDT", "TK_DT_*.PDT", "TK_DT_??.PDT"},
      {&exchange::kPositionReport, 40, "TK_DT_40.PDT", "TK_DT_*.PDT", "TK_DT_??.PDT"},
      // Past two digits the number grows, as "%02d" does.
      {&exchange::kSettlementPlot, 123, "TNK_Z_123.PZK", "TNK_Z_*.PZK", "TNK_Z_??.PZK"},
      {&exchange::kTimeCurvePlot, 9, "TNJ_H_09.PZK", "TNJ_H_*.PZK", "TNJ_H_??.PZK"},
      {&exchange::kCheckListPage, 0, "C_LIST00.PFM", "C_LIST*.PFM", "C_LIST??.PFM"},
      {&exchange::kCheckListPage, 9999, "C_LIST9999.PFM", "C_LIST*.PFM", "C_LIST??.PFM"},
      // Stations carry no zeros in front.
      {&exchange::kPredictionReport, 7, "BR_PRD7.PDT", "BR_PRD*.PDT", "BR_PRD?.PDT"},
      {&exchange::kTimeSettlementPlot, 20, "YOSOKU20.PZK", "YOSOKU*.PZK", "YOSOKU?.PZK"},
      {&exchange::kRegressionPlot, 0, "KAIKI_0.PZK", "KAIKI_*.PZK", "KAIKI_?.PZK"},
  };
  for (const NumberedCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.file->Name(c.number), c.name);
    EXPECT_EQ(c.file->AnyNumber(), c.any_number);
    EXPECT_EQ(c.file->ShortNumber(), c.short_number);
  }
}

}  // namespace
