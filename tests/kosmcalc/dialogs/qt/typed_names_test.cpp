// Names typed into the section editor's dialogs go into the CP932 project
// and condition files: what those cannot hold is refused where it is typed,
// with a message naming it, and OK keeps the dialog open; nothing reaches a
// file as "?".
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "common/cp932.h"
#include "common/line_file.h"
#include "kosmcalc/dialogs/qt/block_tables_form.h"
#include "kosmcalc/dialogs/qt/job_positions_form.h"
#include "kosmcalc/dialogs/qt/soil_layer_table_form.h"
#include "kosmcalc/model/calc_condition_file.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project_file.h"
#include "platform/qt_message_box.h"
#include "tests/kosmcalc/dialogs/block_mode_buttons_log.h"
#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/grid_user.h"
#include "tests/support/qt_app.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace kosmcalc;
using namespace kosmcalc::dialogs::forms;

// Every refusal of characters the files cannot hold starts with this line, followed by each such
// character quoted with its code point.
constexpr char kRefused[] = "次の文字はファイルに保存できないため、入力できません。\n";

// Shares one project among the dialogs under test, with a single name in each of the job, position
// and block tables. log is shared by the window and mode-button recorders so their lines stay in
// one order.
class TypedNamesTest : public testing::Test {
 protected:
  TypedNamesTest() {
    test::QtApp();
    project->Conditions.JobName = "旧業務";
    project->Conditions.PositionName[0] = "中央";
    project->Counts.PositionCount = 1;
    project->EmbBlocks[0].Name = "M1";
    project->Counts.EmbBlockCount = 1;
    project->SoilBlocks[0].Name = "Ac1";
    project->Counts.SoilBlockCount = 1;
    project->CutBlocks[0].Name = "K1";
    project->Counts.CutBlockCount = 1;
  }

  // A click on OK as quick as a user's, right after typing.
  static void ClickOk(TableDialogForm& dialog) {
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
  }

  std::unique_ptr<model::Project> project = std::make_unique<model::Project>();
  std::vector<std::string> log;
  test::RecordingWindow window{&log};
  test::ModeButtonsLog modes{log};
  model::PickState picks;
  // box is the message port handed to the file writers and to two of the block dialogs. Both tests
  // end by checking it showed nothing, so every refusal must come through the answerer instead.
  test::ScriptedMessageBox box;
  std::vector<std::string> shown;
  // Every message is recorded and answered Ok, so a refusal never waits for input.
  platform::ScopedMessageAnswerer answerer{[this](const ports::Message& m) {
    shown.push_back(m.text);
    return ports::MessageAnswer::Ok;
  }};
};

TEST_F(TypedNamesTest, JobAndPositionNamesAreRefusedOrStoredAsTheFilesHoldThem) {
  Dialog7 dialog(*project, window, modes, nullptr);
  ASSERT_TRUE(test::Activate(dialog));
  test::TypeIntoBox(*dialog.txt_dg7_0, "J😀𠀋ⅷⅧ〜～−ｶか\u3099¥END");
  test::TypeWithoutReturn(*dialog.Qflg_KP, 1, 1, "法尻😀");
  // Both the job name box and the first position cell hold refused characters, yet the first OK
  // shows only the cell's message and stores nothing.
  ClickOk(dialog);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0],
            std::string(kRefused) + "「😀」(U+1F600)\n\n沈下算出点 No.1 位置名称：「法尻😀」");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(project->Conditions.PositionName[0], "中央");
  // The cell is open again with the typing; Escape gives it up.
  test::SettleEvents();
  test::PressKey(Qt::Key_Escape);

  // With the cell given up, the second OK reaches the job name box. Its message lists every
  // refused character in typed order, and the yen sign adds a hint to type the full-width form.
  ClickOk(dialog);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], std::string(kRefused) +
                          "「😀」(U+1F600)　「𠀋」(U+2000B)　「¥」(U+00A5)\n"
                          "「¥」は全角の「￥」で入力してください。");
  EXPECT_TRUE(dialog.isVisible());
  // The first refused character is left selected in the box so it can be retyped.
  EXPECT_EQ(dialog.txt_dg7_0->selectedText(), "😀");

  test::TypeIntoBox(*dialog.txt_dg7_0, "JⅷⅧ〜～−ｶか\u3099￥END");
  test::TypeWithoutReturn(*dialog.Qflg_KP, 1, 1, "法尻");
  test::TypeWithoutReturn(*dialog.Qflg_KP, 2, 1, "は\u309A〜");
  ClickOk(dialog);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_FALSE(dialog.isVisible());
  // Stored as the files hold it: か with the combining mark U+3099 is composed into が, and 〜 and −
  // are replaced by the full-width ～ and －.
  EXPECT_EQ(project->Conditions.JobName, "JⅷⅧ～～－ｶが￥END");
  EXPECT_EQ(project->Conditions.PositionName[0], "法尻");
  // The second row, typed into a row that held no position, is stored too, with は and U+309A
  // composed into ぱ.
  EXPECT_EQ(project->Conditions.PositionName[1], "ぱ～");

  // As the files hold them: the full-width forms as CP932 has always
  // stored them, nothing as "?".
  test::TempFolder dir;
  std::int16_t failed = 0;
  // failed must stay 0 and WriteCalcCondition must return 0 before the written bytes are read.
  model::WriteProjectFile(*project, dir.path(), (dir.path() / "p").string(), 0, failed, box);
  ASSERT_EQ(failed, 0);
  ASSERT_EQ(model::WriteCalcCondition(*project, dir.path(), box), 0);
  for (const char* name : {"p.KSM", "CAL_TNK.DAT"}) {
    const auto bytes = common::ReadFileBytes(dir.path() / name);
    ASSERT_TRUE(bytes) << name;
    EXPECT_EQ(bytes->find('?'), std::string::npos) << name;
    // The job name, encoded as CP932, must appear quoted in both the project file and the
    // condition file.
    EXPECT_NE(bytes->find(common::ToCp932("\"JⅷⅧ～～－ｶが￥END\"")), std::string::npos) << name;
    EXPECT_NE(bytes->find("\x81\x60\x81\x60\x81\x7C"), std::string::npos) << name;
  }
  EXPECT_TRUE(box.shown.empty());
}

// The name cell of every block table: refused, and OK stays; composed and
// stored once mended.
TEST_F(TypedNamesTest, BlockNamesAreRefusedInEveryTable) {
  // open builds one block dialog, grid finds its name grid, and name reads the stored name of its
  // first block, so one loop checks all three tables.
  struct Table {
    std::function<std::unique_ptr<TableDialogForm>()> open;
    std::function<platform::QelGrid*(TableDialogForm&)> grid;
    std::function<const std::string&()> name;
    const char* table;  // as the refusals of its cells name it
  };
  const Table tables[] = {
      {[&] { return std::make_unique<Dialog1>(*project, box, nullptr); },
       [](TableDialogForm& d) { return static_cast<Dialog1&>(d).Qflg_MB; },
       [&]() -> const std::string& { return project->EmbBlocks[0].Name; }, "盛土情報"},
      {[&] { return std::make_unique<Dialog10>(*project, window, picks, box, nullptr); },
       [](TableDialogForm& d) { return static_cast<Dialog10&>(d).Qflg_KB; },
       [&]() -> const std::string& { return project->CutBlocks[0].Name; }, "切り土情報"},
      {[&] { return std::make_unique<Dialog4>(*project, nullptr); },
       [](TableDialogForm& d) { return static_cast<Dialog4&>(d).Qflg_DB; },
       [&]() -> const std::string& { return project->SoilBlocks[0].Name; }, "土層情報"},
  };
  for (const Table& table : tables) {
    shown.clear();
    // Read before opening, for the check that the cell still shows the old name while the refusal
    // stands.
    const std::string before = table.name();
    std::unique_ptr<TableDialogForm> dialog = table.open();
    ASSERT_TRUE(test::Activate(*dialog));
    platform::QelGrid& grid = *table.grid(*dialog);
    test::TypeWithoutReturn(grid, 1, 1, "𠀋田");
    ClickOk(*dialog);
    SCOPED_TRACE(dialog->objectName().toStdString());
    ASSERT_EQ(shown.size(), 1u);
    // The column name is taken from the grid's header row, so the expected text follows whatever
    // header each table shows.
    EXPECT_EQ(shown[0], std::string(kRefused) + "「𠀋」(U+2000B)\n\n" + table.table + " No.1 " +
                            grid.TextMatrix(0, 1) + "：「𠀋田」");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(grid.TextMatrix(1, 1), before);
    test::SettleEvents();
    test::PressKey(Qt::Key_Escape);

    // か with the combining mark is composed on storing, giving がけ with no new message.
    test::TypeWithoutReturn(grid, 1, 1, "か\u3099け");
    ClickOk(*dialog);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(table.name(), "がけ");
  }
  EXPECT_TRUE(box.shown.empty());
}

}  // namespace
