// A calculation whose engine ends on a fatal condition part-way, through
// the real window with the real engine: the toolbar's 計算 and 印刷 clicked
// as a user clicks them. Afterwards nothing of an earlier run passes for
// the results: the settled surface is no longer drawn, the folder holds no
// report, plot or table, and 印刷 says there is nothing to print. A sound
// run after it calculates and prints again.
#include <QApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "common/app_dir.h"
#include "common/line_file.h"
#include "kosmcalc/model/project_file.h"
#include "platform/file_dialog.h"
#include "tests/kosmcalc/mainwin/qt/form1_fixture.h"
#include "tests/kosmcalc/model/small_project.h"

namespace {

namespace fs = std::filesystem;
using Answer = ports::MessageAnswer;
using Lines = std::vector<std::string>;

const char* const kNothingToPrint =
    "message information ok default=0 [帳票印刷] 未計算の為、印刷する帳票はありません。";

class FailedRunTest : public test::Form1Test {
 protected:
  FailedRunTest() : test::Form1Test(true) {
    // The report viewer's stand-in notes each start and ends at once.
    const fs::path viewer = folder.path() / "VIEWQEL2007";
    common::WriteFileBytes(viewer, "#!/bin/sh\necho run >> \"$0.runs\"\n");
    fs::permissions(viewer, fs::perms::owner_all, fs::perm_options::add);
    form->Show();
    QApplication::processEvents();
  }

  // The small project of two positions, saved and opened through the
  // toolbar.
  void OpenSmallProject() {
    std::int16_t failed = 0;
    kosmcalc::model::WriteProjectFile(*test::SmallProject(), folder.path(),
                                      (folder.path() / "small").string(), 0, failed, messages);
    ASSERT_EQ(failed, 0);
    platform::ScopedFileDialogAnswerer answer(
        [&](const platform::FileDialogRequest&) { return (folder.path() / "small.KSM").string(); });
    ClickToolbarButton(2);
    ASSERT_EQ(project.Counts.PositionCount, 2);
  }

  int ViewerRuns() const {
    return static_cast<int>(
        common::ReadLines(folder.path() / "VIEWQEL2007.runs").value_or(Lines{}).size());
  }
  bool InFolder(const char* name) const {
    return common::FindFileNoCase(folder.path(), name).has_value();
  }
};

TEST_F(FailedRunTest, ARunEndingAtItsSecondPositionLeavesNothingToPrint) {
  OpenSmallProject();
  ClickToolbarButton(5);  // 計算
  ASSERT_EQ(messages.lines, Lines{});
  ASSERT_GT(project.PositionResult[1].Settlement, 0);
  ASSERT_TRUE(InFolder("TK_DT_02.PDT"));
  QApplication::processEvents();
  const int with_surface = LitPixels();
  ClickToolbarButton(6);  // 印刷
  EXPECT_EQ(ViewerRuns(), 1);

  // The clay's Cv (curve pressures in units of 10 kN/m2) is 0.0001 cm2/day
  // (1e-8 m2/day, which rounds to 0 at 0.000001 m2/day) up to 21 kN/m2 and
  // 100 cm2/day from 22 kN/m2 on. Position 1 ("盛土中央", x 20) reads Cv at
  // 23.9 and 29.4 kN/m2 in its two stages, position 2 ("法尻", x 10.5) at
  // 19.6 kN/m2 in its first: the engine computes the first position, then
  // ends on the second.
  test::SetCurve(project.LogCvCurves[0], {{1, 0.0001}, {2.1, 0.0001}, {2.2, 100}, {40, 100}});
  messages.Script({Answer::No});  // the save prompt
  ClickToolbarButton(5);
  ASSERT_EQ(messages.lines.size(), 1u);  // the prompt; the engine has its own message
  for (const char* name :
       {"CAL_TNK.DAT", "TK_DT_01.PDT", "TNJ_H_01.PZK", "TNK_Z_01.PZK", "TNK_MAX.PZK", "TK_DATA.PDT",
        "CHK00000.PDT", "CHK_LIST.TMP", "TNK.CSV", "TNK1.CSV", "tnk2.csv", "ork_check.csv"}) {
    EXPECT_FALSE(InFolder(name)) << name;
  }
  EXPECT_EQ(project.ProfileResult[500].Settlement, 0);
  EXPECT_EQ(project.PositionResult[0].Settlement, -1.0);
  EXPECT_EQ(project.PositionResult[1].Settlement, -1.0);
  QApplication::processEvents();
  EXPECT_LT(LitPixels(), with_surface);  // the settled surface and its figures are gone
  EXPECT_TRUE(form->isEnabled());

  ClickToolbarButton(6);
  EXPECT_EQ(messages.lines.back(), kNothingToPrint);
  EXPECT_EQ(ViewerRuns(), 1);
  EXPECT_TRUE(form->isEnabled());

  // The curve mended as it was opened (so no save prompt), the run
  // completes and prints again.
  test::SetCurve(project.LogCvCurves[0], {{1, 200}, {5, 150}, {10, 120}, {40, 100}});
  messages.lines.clear();
  ClickToolbarButton(5);
  EXPECT_EQ(messages.lines, Lines{});
  EXPECT_GT(project.PositionResult[1].Settlement, 0);
  EXPECT_TRUE(InFolder("TK_DT_02.PDT"));
  ClickToolbarButton(6);
  EXPECT_EQ(ViewerRuns(), 2);
}

}  // namespace
