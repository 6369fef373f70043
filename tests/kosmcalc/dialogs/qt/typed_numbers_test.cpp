// Numbers typed into the section editor's tables through real keys: a cell
// that takes a number takes a text that is wholly one, full-width digits as
// the number they show, and refuses anything else where it is typed, naming
// table, row, column and text; the refused cell opens again with its typing.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <memory>
#include <string>
#include <vector>

#include "common/typed_number.h"
#include "kosmcalc/dialogs/qt/point_table_form.h"
#include "kosmcalc/dialogs/qt/stage_table_form.h"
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

}  // namespace
