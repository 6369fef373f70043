// Numbers typed through real keys into the section editor's number boxes
// that are not table cells: the calculation options, the DXF scale and the
// curve chart's axis boxes. A box takes a text that is wholly a number it
// has a meaning for; anything else is refused by name where it is typed,
// the box keeping the typing (focused, selected) and nothing stored. An
// axis box, which draws as it is typed, never keeps a part of its text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kosmcalc/dialogs/qt/calc_options_form.h"
#include "kosmcalc/dialogs/qt/consolidation_curves_form.h"
#include "kosmcalc/dialogs/qt/curve_chart_form.h"
#include "kosmcalc/dialogs/qt/dxf_scale_form.h"
#include "platform/qt_message_box.h"
#include "tests/kosmcalc/dialogs/qt/qt_app.h"
#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/grid_user.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace kosmcalc::dialogs::forms;

struct TypedCase {
  int box;
  const char* typed;
  bool refused;
};

// The messages shown, answered OK.
struct Answers {
  std::vector<std::string> shown;
  platform::ScopedMessageAnswerer answerer{[this](const ports::Message& m) {
    shown.push_back(m.text);
    return ports::MessageAnswer::Ok;
  }};
};

// Checks a refusal after OK: one message naming the box and quoting the
// text, the box focused with the typing selected.
void ExpectRefused(const Answers& answers, QLineEdit& box, const char* name, const char* typed) {
  ASSERT_EQ(answers.shown.size(), 1u) << typed;
  EXPECT_EQ(answers.shown[0].rfind(std::string(name) + "：", 0), 0u) << answers.shown[0];
  if (*typed) {
    EXPECT_NE(answers.shown[0].find(std::string("「") + typed + "」"), std::string::npos)
        << answers.shown[0];
  }
  EXPECT_TRUE(box.window()->isVisible()) << typed;
  EXPECT_EQ(QApplication::focusWidget(), &box) << typed;
  EXPECT_EQ(box.selectedText().toStdString(), typed);
}

TEST(TypedNumbersTest, CalculationOptionBoxes) {
  const TypedCase cases[] = {
      {0, "12abc", true}, {0, "1,5", true},   {0, "1,000", true},  {0, "1 2 3", true},
      {0, "-", true},     {0, ".5", true},    {0, "0", true},      {0, "-30", true},
      {0, "", true},      {0, "１５", false}, {0, " 365 ", false}, {1, "0,760", true},
      {1, "1.5m", true},  {1, "12abc", true}, {1, "0.05", false},  {1, "", false},
  };
  const char* names[] = {"放置期間（日）", "残留沈下量（m）"};
  for (const TypedCase& c : cases) {
    kosmcalc::model::CalcConditions conditions;
    test::RecordingWindow modes;
    Answers answers;
    Dialog13 dialog(conditions, modes, nullptr);
    ASSERT_TRUE(test::Activate(dialog));
    QLineEdit& box = *dialog.txt_dg12[c.box];
    test::TypeIntoBox(box, QString::fromUtf8(c.typed));
    if (!*c.typed) test::PressKey(Qt::Key_Delete);  // the box emptied
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    if (c.refused) {
      ExpectRefused(answers, box, names[c.box], c.typed);
      EXPECT_EQ(conditions.LeavePeriodDays, 1000);
      EXPECT_EQ(conditions.ResidualSettlement, 1.0);
      dialog.reject();
    } else {
      EXPECT_TRUE(answers.shown.empty()) << c.typed;
      EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.typed;
    }
  }
}

TEST(TypedNumbersTest, DxfScaleBoxes) {
  const TypedCase cases[] = {
      {0, "12abc", true}, {0, "0,001", true}, {0, "１５", false}, {1, "1 2 3", true},
      {1, "-", true},     {1, "-2.5", false}, {2, "1.5m", true},  {2, "1e3", false},
  };
  const char* names[] = {"倍率", "オフセット量 X", "オフセット量 Y"};
  const std::vector<double> accepted = {15, -2.5, 1000};
  for (const TypedCase& c : cases) {
    Answers answers;
    Dialog dialog({"800", "250", "-100", "0"});
    ASSERT_TRUE(test::Activate(dialog));
    QLineEdit* boxes[3] = {dialog.Text1, dialog.Text2, dialog.Text3};
    test::TypeIntoBox(*boxes[c.box], QString::fromUtf8(c.typed));
    // "更新" refuses as OK does, and leaves the labels as they were.
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    if (c.refused) {
      ExpectRefused(answers, *boxes[c.box], names[c.box], c.typed);
      EXPECT_EQ(dialog.Label23->text(), "");
      answers.shown.clear();
      QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
      ExpectRefused(answers, *boxes[c.box], names[c.box], c.typed);
      EXPECT_FALSE(dialog.answer().has_value());
      dialog.reject();
      continue;
    }
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    EXPECT_TRUE(answers.shown.empty()) << c.typed;
    ASSERT_TRUE(dialog.answer().has_value()) << c.typed;
    const double values[3] = {dialog.answer()->Scale, dialog.answer()->XOffset,
                              dialog.answer()->YOffset};
    EXPECT_EQ(values[c.box], accepted[c.box]) << c.typed;
  }
}

// One table of typed texts for every box kind, typed through real keys and
// OK clicked at once: the leave period (whole days its 16-bit field holds,
// at least 1), the residual settlement (m, a double), the DXF scale and
// offsets (plain numbers applied as typed, whatever leaving the box
// showed). Each stores the very number typed or refuses it by name quoting
// it; none stores a rounded or clamped value.
TEST(TypedNumbersTest, EveryBoxStoresTheNumberTypedOrRefusesIt) {
  struct Typed {
    const char* typed;
    std::optional<double> leave_days;  // nothing: refused
    double number;                     // the residual, a scale or an offset
  };
  const Typed texts[] = {
      {"40000", std::nullopt, 40000},
      {"1e5", std::nullopt, 100000},
      {"2.5", std::nullopt, 2.5},
      {"92.5", std::nullopt, 92.5},
      {"99.5", std::nullopt, 99.5},
      {"0.1234", std::nullopt, 0.1234},
      {"１５", 15, 15},
  };
  for (const Typed& t : texts) {
    SCOPED_TRACE(t.typed);
    for (int box_index : {0, 1}) {
      kosmcalc::model::CalcConditions conditions;
      test::RecordingWindow modes;
      Answers answers;
      Dialog13 dialog(conditions, modes, nullptr);
      ASSERT_TRUE(test::Activate(dialog));
      QLineEdit& box = *dialog.txt_dg12[box_index];
      test::TypeIntoBox(box, QString::fromUtf8(t.typed));
      QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
      if (box_index == 0 && !t.leave_days) {
        ExpectRefused(answers, box, "放置期間（日）", t.typed);
        EXPECT_EQ(conditions.LeavePeriodDays, 1000);
        dialog.reject();
        continue;
      }
      EXPECT_TRUE(answers.shown.empty());
      if (box_index == 0) EXPECT_EQ(conditions.LeavePeriodDays, *t.leave_days);
      if (box_index == 1) EXPECT_EQ(conditions.ResidualSettlement, t.number);
    }
    for (int box_index : {0, 1, 2}) {
      Answers answers;
      Dialog dialog({"800", "250", "-100", "0"});
      ASSERT_TRUE(test::Activate(dialog));
      QLineEdit* boxes[3] = {dialog.Text1, dialog.Text2, dialog.Text3};
      test::TypeIntoBox(*boxes[box_index], QString::fromUtf8(t.typed));
      QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
      EXPECT_TRUE(answers.shown.empty());
      ASSERT_TRUE(dialog.answer().has_value());
      const double values[3] = {dialog.answer()->Scale, dialog.answer()->XOffset,
                                dialog.answer()->YOffset};
      EXPECT_EQ(values[box_index], t.number) << box_index;
    }
  }
}

// The axis boxes draw as they are typed: a text that is wholly a number is
// kept as the curve kind's maximum, any other leaves the maximum the box
// was entered with, never a part of the text.
TEST(TypedNumbersTest, CurveChartAxisBoxes) {
  struct Case {
    bool y_box;
    const char* typed;
    double kept;  // ChartXMax[0] or ChartYMax[0] after typing
  };
  const Case cases[] = {
      {false, "12abc", 1000}, {false, "1,5", 1000}, {false, "1 2 3", 1000},
      {false, "-", 1000},     {false, "１５", 15},  {false, "500", 500},
      {true, "2abc", 6},      {true, "1,5", 6},     {true, "３", 3},
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    test::ScriptedMessageBox messages;
    kosmcalc::model::Project project;
    project.Counts.SoilBlockCount = 1;
    project.SoilBlocks[0].Name = "粘土A";
    project.SoilProps[0].SoilType = 0;
    project.ChartXMax[0] = 1000;
    project.ChartYMax[0] = 6;
    Dialog5 dialog(project, folder.path(), messages, nullptr);
    ASSERT_TRUE(test::Activate(dialog));
    test::ClickCell(*dialog.Qflg_YD, 0, 2);  // the e-LogP curve of 粘土A
    test::SettleEvents();
    QLineEdit& box = c.y_box ? *dialog.Picture1->txt_y : *dialog.Picture1->txt_x;
    test::TypeIntoBox(box, QString::fromUtf8(c.typed));
    EXPECT_EQ(box.text().toStdString(), c.typed);
    EXPECT_EQ(c.y_box ? project.ChartYMax[0] : project.ChartXMax[0], c.kept) << c.typed;
    EXPECT_TRUE(messages.lines.empty());
  }
}

}  // namespace
