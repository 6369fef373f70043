#include "kosmcalc/mainwin/project_title.h"

#include <gtest/gtest.h>

#include "kosmcalc/mainwin/check_list_report.h"

namespace kosmcalc::mainwin {
namespace {

TEST(ProjectTitle, CaptionAndReportTitles) {
  struct Case {
    const char* path;
    const char* caption_title;
    const char* report_title;
  };
  const Case cases[] = {
      {"無題", "無題", "無題"},
      {"/data/abc.ksm", "abc", "abc.ksm"},
      {"/data/x.y.ksm", "x.y", "x.y.ksm"},
      {"C:\\現場\\embankment.KSM", "embankment", "embankment.KSM"},
      {"/data.d/plain", "plain", "plain"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CaptionFileTitle(c.path), c.caption_title) << c.path;
    EXPECT_EQ(ReportFileTitle(c.path), c.report_title) << c.path;
  }
}

TEST(ProjectTitle, MainCaption) {
  EXPECT_EQ(MainCaption("2.10", "abc"), "Kosmara Ver2.10 - abc");
  EXPECT_EQ(MainCaption("", "無題"), "Kosmara Ver - 無題");
}

}  // namespace
}  // namespace kosmcalc::mainwin
