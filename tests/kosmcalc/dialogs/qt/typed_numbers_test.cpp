// Numbers typed into the section editor's tables through real keys: a cell
// that takes a number takes a text that is wholly one, full-width digits as
// the number they show, and refuses anything else where it is typed, naming
// table, row, column and text; the refused cell opens again with its typing.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/typed_number.h"
#include "kosmcalc/dialogs/block_tables.h"
#include "kosmcalc/dialogs/qt/block_tables_form.h"
#include "kosmcalc/dialogs/qt/point_table_form.h"
#include "kosmcalc/dialogs/qt/stage_table_form.h"
#include "kosmcalc/dialogs/qt/surface_loads_form.h"
#include "kosmcalc/dialogs/surface_loads.h"
#include "platform/qt_message_box.h"
#include "tests/kosmcalc/dialogs/block_mode_buttons_log.h"
#include "tests/kosmcalc/model/small_project.h"
#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/grid_user.h"
#include "tests/support/qt_app.h"

namespace {

using namespace kosmcalc;
using namespace kosmcalc::dialogs;
using common::TypedNumberFault;

class TypedNumbersTest : public testing::Test {
 protected:
  // The program's one application, shared with the names' tests it is
  // linked with; made before the members below.
  QApplication& app_ = test::QtApp();
  std::unique_ptr<model::Project> project = test::SmallProject();
  std::vector<std::string> log;
  test::RecordingWindow window{&log};
  test::ModeButtonsLog modes{log};
  std::vector<std::string> shown;
  platform::ScopedMessageAnswerer answerer{[this](const ports::Message& m) {
    shown.push_back(m.text);
    return ports::MessageAnswer::Ok;
  }};
};

// A text typed into a cell: what the cell then holds, or the fault that
// refuses it.
struct Typed {
  const char* typed;
  TypedNumberFault fault;
  const char* stored;  // when taken
};

TEST_F(TypedNumbersTest, ANumberCellTakesOnlyANumber) {
  const Typed x_cell[] = {
      {"12abc", TypedNumberFault::kNotANumber, nullptr},
      {"1,5", TypedNumberFault::kComma, nullptr},
      {"0,760", TypedNumberFault::kComma, nullptr},
      {"1,000", TypedNumberFault::kComma, nullptr},
      {"1 2 3", TypedNumberFault::kNotANumber, nullptr},
      {"1.5m", TypedNumberFault::kNotANumber, nullptr},
      {"-", TypedNumberFault::kNotANumber, nullptr},
      {"１５", TypedNumberFault::kNone, "15"},
      {"-2.5", TypedNumberFault::kNone, "-2.5"},
  };
  forms::Dialog0 dialog(*project, window, nullptr);
  ASSERT_TRUE(test::Activate(dialog));
  platform::QelGrid& grid = *dialog.Qflg_NB;
  for (const Typed& t : x_cell) {
    SCOPED_TRACE(t.typed);
    shown.clear();
    const std::string before = grid.TextMatrix(2, 1);
    test::TypeIntoCell(grid, 2, 1, QString::fromUtf8(t.typed));
    if (t.stored) {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(grid.TextMatrix(2, 1), t.stored);
      continue;
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], common::TypedNumberProblem(t.typed, t.fault) +
                            "\n\n境界点の入力 No.2 X：「" + t.typed + "」");
    auto* editor =
        qobject_cast<QLineEdit*>(grid.view()->indexWidget(grid.view()->model()->index(1, 0)));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text().toStdString(), t.typed);
    EXPECT_EQ(editor->selectedText().toStdString(), t.typed);
    EXPECT_EQ(grid.Row(), 2);
    test::PressKey(Qt::Key_Escape);
    test::SettleEvents();
    EXPECT_EQ(grid.TextMatrix(2, 1), before);
  }
  dialog.OKButton->click();
  EXPECT_EQ(project->BoundaryPoints[1].X, -2.5);

  // A whole-number cell takes only a whole number.
  forms::Dialog6 stages(*project, modes, nullptr);
  ASSERT_TRUE(test::Activate(stages));
  shown.clear();
  test::TypeIntoCell(*stages.Qflg_KK, 1, 2, ".5");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], common::TypedNumberProblem(".5", TypedNumberFault::kNotWhole) +
                          "\n\n載荷情報の入力 No.1 施工日数：「.5」");
  test::PressKey(Qt::Key_Escape);
  test::TypeIntoCell(*stages.Qflg_KK, 1, 2, "３０");
  stages.OKButton->click();
  EXPECT_EQ(project->Stages.ConstructionDays[0], 30);
}

// Every whole-number cell of the section editor, each typed text through
// real keys: a text that is no whole number, or a whole number its 16-bit
// field cannot hold, is refused where it is typed (Escape then brings the
// old value back); a whole number the field holds is stored where the
// dialog takes it, else OK refuses it by its cell, the typing kept there:
// 40000 and 1e5 are never stored as 32767. A refusal names table, row,
// column and text.
TEST_F(TypedNumbersTest, WholeNumberCellsStoreOnlyWhatTheirFieldsHold) {
  struct Cell {
    const char* what;
    std::function<std::unique_ptr<forms::TableDialogForm>()> open;
    const char* grid;
    int col;
    std::function<std::int16_t(const model::Project&)> field;  // of row 1
    int least, most;                                           // what the dialog stores
    std::string range;  // OK's reason for a whole number outside them
    std::string table;  // as refusals name the table
  };
  platform::QtMessageBox box;
  auto stages = [&] { return std::make_unique<forms::Dialog6>(*project, modes, nullptr); };
  auto blocks = [&] { return std::make_unique<forms::Dialog1>(*project, box, nullptr); };
  auto loads = [&] { return std::make_unique<forms::Dialog12>(*project, modes, box, nullptr); };
  const Cell cells[] = {
      {"start day", stages, "Qflg_KK", 1,
       [](const model::Project& p) { return p.Stages.StartDay[0]; }, -32768, 32767,
       kStartDayMessage, kStageTableCaption},
      {"construction days", stages, "Qflg_KK", 2,
       [](const model::Project& p) { return p.Stages.ConstructionDays[0]; }, 0, 32767,
       kConstructionDaysMessage, kStageTableCaption},
      {"embankment stage", blocks, "Qflg_MB", 3,
       [](const model::Project& p) { return p.EmbBlocks[0].Stage; }, 1, 10, kStageRangeMessage,
       kEmbTableName},
      {"point load stage", loads, "Qflg_SK", 4,
       [](const model::Project& p) { return p.PointLoads[0].Stage; }, 1, 10, kLoadStageMessage,
       kPointLoadLabel},
      {"line load stage", loads, "Qflg_LK", 4,
       [](const model::Project& p) { return p.LineLoads[0].Stage; }, 1, 10, kLoadStageMessage,
       kLineLoadLabel},
      {"strip load stage", loads, "Qflg_OK", 6,
       [](const model::Project& p) { return p.StripLoads[0].Stage; }, 1, 10, kLoadStageMessage,
       kStripLoadLabel},
  };
  struct Typed {
    const char* typed;
    std::optional<double> whole;  // nothing: no whole number
    const char* cell;             // what the cell holds once taken
  };
  const Typed texts[] = {
      {"40000", 40000, "40000"},
      {"1e5", 100000, "1e5"},
      {"2.5", std::nullopt, nullptr},
      {"92.5", std::nullopt, nullptr},
      {"99.5", std::nullopt, nullptr},
      {"0.1234", std::nullopt, nullptr},
      {"１５", 15, "15"},
      {"３", 3, "3"},
  };
  for (const Cell& c : cells) {
    for (const Typed& t : texts) {
      SCOPED_TRACE(std::string(c.what) + " " + t.typed);
      const auto opened = std::make_unique<model::Project>(*project);
      shown.clear();
      std::unique_ptr<forms::TableDialogForm> dialog = c.open();
      ASSERT_TRUE(test::Activate(*dialog));
      auto* found = dialog->findChild<platform::QelGrid*>(c.grid);
      ASSERT_NE(found, nullptr);
      platform::QelGrid& grid = *found;
      const std::string named = "\n\n" + c.table + " No.1 " + grid.TextMatrix(0, c.col) + "：「";
      const std::string old_text = grid.TextMatrix(1, c.col);
      test::TypeIntoCell(grid, 1, c.col, QString::fromUtf8(t.typed));
      const bool in_field = t.whole && *t.whole >= INT16_MIN && *t.whole <= INT16_MAX;
      if (!in_field) {
        ASSERT_EQ(shown.size(), 1u);
        const std::string reason =
            t.whole ? c.range : common::TypedNumberProblem(t.typed, TypedNumberFault::kNotWhole);
        EXPECT_EQ(shown[0], reason + named + t.typed + "」");
        test::PressKey(Qt::Key_Escape);
        EXPECT_EQ(grid.TextMatrix(1, c.col), old_text);
      }
      QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
      test::SettleEvents();
      const bool stored = in_field && *t.whole >= c.least && *t.whole <= c.most;
      if (in_field && !stored) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], c.range + named + t.cell + "」");
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(grid.TextMatrix(1, c.col), t.cell);  // the typing kept
        QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
      }
      EXPECT_FALSE(dialog->isVisible());
      EXPECT_EQ(c.field(*project), stored ? *t.whole : c.field(*opened));
      *project = *opened;
    }
  }
}

}  // namespace
