/*
 * Drives Dialog6 through its grid Qflg_KK against a heap Project. The dialog reads the embankment
 * blocks and stage days when it is built and takes typed cell text. It writes days back into
 * Project::Stages only when OK closes it. A message answerer or the ModeButtonsLog records what
 * the dialog reports, and closing by OK or by the close box leaves one "opt_menu 7" line in that
 * log.
 */
#include "kosmcalc/dialogs/qt/stage_table_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "platform/qt_message_box.h"
#include "tests/kosmcalc/dialogs/mode_buttons_log.h"
#include "tests/support/grid_user.h"
#include "tests/support/qt_app.h"

namespace {

using kosmcalc::model::Project;

TEST(Dialog6FormTest, OkStoresTheDaysCloseBoxDoesNot) {
  test::QtApp();
  // Each pass builds its own project and log, so the OK pass's 45 cannot carry into the close-box
  // pass, which must still read 30.
  for (bool ok : {true, false}) {
    auto project = std::make_unique<Project>();
    project->EmbBlocks[0].Stage = 2;
    project->Counts.EmbBlockCount = 1;
    project->Stages.StartDay[1] = 30;
    test::ModeButtonsLog buttons;

    kosmcalc::dialogs::forms::Dialog6 dialog(*project, buttons, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "載荷情報の入力");
    EXPECT_EQ(dialog.Label2->text(),
              "施工日数：載荷開始から完了までの期間を指定（瞬間載荷の場合は０日とする）");
    // StageCount is never set above; with the only block at stage 2, the dialog is expected to
    // have raised it to 2.
    EXPECT_EQ(project->Stages.StageCount, 2);
    EXPECT_EQ(dialog.Qflg_KK->TextMatrix(1, 0), "0");
    EXPECT_EQ(dialog.Qflg_KK->TextMatrix(2, 0), "2");
    // Grid row r shows stage index r - 1, so StartDay[1] = 30 appears in row 2, column 1.
    EXPECT_EQ(dialog.Qflg_KK->TextMatrix(2, 1), "30");
    ASSERT_TRUE(test::Activate(dialog));
    test::TypeIntoCell(*dialog.Qflg_KK, 2, 1, "45");
    if (ok)
      dialog.OKButton->click();
    else
      dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(project->Stages.StartDay[1], ok ? 45 : 30);
    EXPECT_EQ(buttons.lines, std::vector<std::string>{"opt_menu 7"});
  }
}

// Days are whole: a half day is refused where it is typed, naming the
// cell, and nothing of it is stored.
TEST(Dialog6FormTest, HalfDaysAreRefusedWhereTyped) {
  test::QtApp();
  auto project = std::make_unique<Project>();
  project->EmbBlocks[0].Stage = 1;
  project->Counts.EmbBlockCount = 1;
  project->Stages.ConstructionDays[0] = 7;
  std::vector<std::string> shown;
  // Answering every message Ok lets the refusal return at once, and shown keeps each text so the
  // count can prove the refusal appeared only once.
  platform::ScopedMessageAnswerer answerer{[&](const ports::Message& m) {
    shown.push_back(m.text);
    return ports::MessageAnswer::Ok;
  }};
  test::ModeButtonsLog buttons;
  kosmcalc::dialogs::forms::Dialog6 dialog(*project, buttons, nullptr);
  ASSERT_TRUE(test::Activate(dialog));
  test::TypeIntoCell(*dialog.Qflg_KK, 1, 2, "3.5");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0],
            "「3.5」は整数ではありません。整数を入力してください。\n\n"
            "載荷情報の入力 No.1 施工日数：「3.5」");
  // Escape gives up the refused typing before the start-day cell is edited, so the half day never
  // reaches ConstructionDays.
  test::PressKey(Qt::Key_Escape);
  test::TypeIntoCell(*dialog.Qflg_KK, 1, 1, "10");
  dialog.OKButton->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(project->Stages.StartDay[0], 10);
  EXPECT_EQ(project->Stages.ConstructionDays[0], 7);
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
