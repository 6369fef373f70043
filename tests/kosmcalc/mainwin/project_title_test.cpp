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

// The caption names the very file shown: a project file by its title, any
// other file by its whole name, so "proj.bak" is not taken for "proj.ksm".
TEST(ProjectTitle, ProjectCaptionTitle) {
  EXPECT_EQ(ProjectCaptionTitle("/data/x.y.ksm"), "x.y");
  EXPECT_EQ(ProjectCaptionTitle("C:\\現場\\embankment.KSM"), "embankment");
  EXPECT_EQ(ProjectCaptionTitle("/data/proj.bak"), "proj.bak");
  EXPECT_EQ(ProjectCaptionTitle("/data.d/plain"), "plain");
}

TEST(ProjectTitle, MainCaption) {
  EXPECT_EQ(MainCaption("2.10", "abc"), "Kosmara Ver2.10 - abc");
  EXPECT_EQ(MainCaption("", "無題"), "Kosmara Ver - 無題");
}

}  // namespace
}  // namespace kosmcalc::mainwin
