// The main window headless: it loads, shows a station, takes readings typed
// into the observation table and fits them with the button.
#include "brelpred/window/main_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "brelpred/window_logic/main_texts.h"
#include "platform/qel_grid.h"
#include "platform/qt_message_box.h"
#include "tests/support/grid_user.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_folder.h"

namespace brelpred::window {
namespace {

// Three passes let events posted while earlier ones were being handled run too, before the test
// looks at the result.
void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

class MainWindowTest : public ::testing::Test {
 protected:
  // AppDir points at a fresh temporary folder before Form_Load, so a file the load writes
  // (KOSM_BRL.ORG, checked below) lands there; VersionText shows up in the title as "Ver2.1".
  MainWindowTest() {
    state.AppDir = dir.path();
    state.VersionText = "2.1";
    form.Form_Load();
    form.show();
    Settle();
  }

  // Types text into a cell of the observation table and commits it.
  void Type(int row, int col, const QString& text) {
    // Rows and columns count from 1 because grid row 0 holds the headers (see TextMatrix(0, 1)
    // below), while the view has no such row, so each index is shifted down by one.
    QTableWidget* view = form.QELFLG->view();
    view->setCurrentCell(row - 1, col - 1);
    const QModelIndex index = view->model()->index(row - 1, col - 1);
    // Opening the editor is what gives the cell its line edit; a fatal failure in the check after
    // it returns from this helper only.
    view->edit(index);
    auto* edit = qobject_cast<QLineEdit*>(view->indexWidget(index));
    ASSERT_NE(edit, nullptr);
    // Selecting all first makes the typed text replace what the cell held instead of being added
    // to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // Return commits the editor, which is when the window takes the typed value.
    QTest::keyClick(edit, Qt::Key_Return);
    Settle();
  }

  // Members are built in declaration order, so the Qt application exists before any widget, and
  // the answerer and form's session, state and settings all exist before the form is built from
  // them.
  QApplication& app = test::QtApp();
  test::TempFolder dir;
  shell::ShellState state;
  test::MemorySettingsStore settings;
  window_logic::Session session;
  std::vector<std::string> answered;
  // Each message the window raises has its text recorded and gets Ok, so tests can count and
  // compare them.
  platform::ScopedMessageAnswerer answerer{[this](const ports::Message& m) {
    answered.push_back(m.text);
    return ports::MessageAnswer::Ok;
  }};
  f2 form{session, state, settings};
};

// With no station chosen, column 1 uses the "#0" format, every station button is off, and the load
// leaves default axis texts and a KOSM_BRL.ORG file in the app folder.
TEST_F(MainWindowTest, LoadsUntitledWithNoStation) {
  EXPECT_EQ(form.windowTitle().toStdString(), "Brelvisto Ver2.1 - 無題");
  EXPECT_EQ(form.QELFLG->TextMatrix(0, 1), " 測定年月日  (yyyy/mm/dd)");
  EXPECT_EQ(form.QELFLG->ColFormat(1), "#0");
  for (QPushButton* b : form.Opt_p) EXPECT_FALSE(b->isEnabled());
  EXPECT_EQ(form.AxisDaysText(), "500");
  EXPECT_EQ(form.AxisSettleText(), "1.2");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "KOSM_BRL.ORG"));
  EXPECT_EQ(form.ChartP1()->objectName(), "P1");
  EXPECT_EQ(form.ChartP2()->objectName(), "P2");
}

// One station enables only the first button; choosing it switches column 1 to a date format.
TEST_F(MainWindowTest, StationTypedAndFittedShowsItsResults) {
  session.data.StationCount = 1;
  session.data.Station[1].Name = "No.1";
  form.EnableStationButtons();
  EXPECT_TRUE(form.Opt_p[0]->isEnabled());
  EXPECT_FALSE(form.Opt_p[1]->isEnabled());
  QTest::mouseClick(form.Opt_p[0], Qt::LeftButton);
  Settle();
  EXPECT_EQ(session.CurStation, 1);
  EXPECT_EQ(form.QELFLG->ColFormat(1), "yyyy/mm/dd");

  // s = x / (10 + x) m on day x: beta 1 /m, alpha 10 days/m, Sf 1 m, R2 1.
  const char* rows[][2] = {
      {"2020/04/01", "0"}, {"2020/04/11", "0.5"}, {"2020/05/01", "0.75"}, {"2020/06/30", "0.9"}};
  // Each row gets its date before its settlement, because a settlement in a row without a date is
  // refused.
  for (int r = 0; r < 4; ++r) {
    Type(r + 1, 1, rows[r][0]);
    Type(r + 1, 2, rows[r][1]);
  }
  // No message means all four rows were accepted, hence Count 4.
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(session.data.Station[1].Count, 4);
  EXPECT_EQ(form.StatusText(), window_logic::kHelpObservationTable);

  // After Command2, TE reads the spin box's 4, as checked next.
  form.TS->setText("1");
  form.UpDown1->setValue(4);
  QTest::mouseClick(form.Command2, Qt::LeftButton);
  EXPECT_EQ(form.TE->text(), "4");
  // The readings lie exactly on the curve, so the fit returns the comment's values: 10.0000 where
  // alpha appears and 1 in the other three fields.
  QTest::mouseClick(form.Ccal, Qt::LeftButton);
  Settle();
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(form.ResultText(2), "       1.0000");
  EXPECT_EQ(form.ResultText(3), "      10.0000");
  EXPECT_EQ(form.ResultText(4), "       1.000 ");
  EXPECT_EQ(form.ResultText(7), "       1.0000");

  // Setting BRELPRED_WINDOW_PNG saves a picture of the fitted window to that path; unset, nothing
  // is written.
  if (const char* out = std::getenv("BRELPRED_WINDOW_PNG")) form.grab().save(out);
}

// A settlement in row 1 with no date is refused with the row named, and the cell is left empty.
TEST_F(MainWindowTest, SettlementBeforeItsDateIsRejected) {
  session.data.StationCount = 1;
  form.EnableStationButtons();
  QTest::mouseClick(form.Opt_p[0], Qt::LeftButton);
  Settle();
  Type(1, 2, "0.5");
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0], std::string(window_logic::kEnterValidDate) + "\n（1行目）");
  EXPECT_EQ(form.QELFLG->TextMatrix(1, 2), "");
}

// A station with readings finer than the table shows them.
class ObservationTableTest : public MainWindowTest {
 protected:
  // Entry 0 of each array is a placeholder, so readings occupy indexes 1 to Count; the settlements
  // carry more decimals than the table shows.
  ObservationTableTest() {
    session.data.StationCount = 1;
    StationRec& s = session.data.Station[1];
    s.Count = 3;
    s.ObsDate = {0, 43922, 43932, 43952};  // 2020/04/01, 04/11, 05/01
    s.ObsSettle = {0, 0.0004, 0.123456, 0.2501};
    s.ObsNote = {"", "", "a", ""};
    s.ObsSW = {0, 0, 0, 0};
    form.EnableStationButtons();
    EXPECT_TRUE(test::Activate(form));
    QTest::mouseClick(form.Opt_p[0], Qt::LeftButton);
    Settle();
  }
};

// The table shows 0.123456 as 0.123, yet after two edits the stored readings keep their full
// values, so the record is not rebuilt from the shown text.
TEST_F(ObservationTableTest, EditingOneCellKeepsEveryOtherReadingExact) {
  EXPECT_EQ(form.QELFLG->TextMatrix(2, 2), "0.123");
  test::TypeIntoCell(*form.QELFLG, 2, 3, "b");
  test::TypeIntoCell(*form.QELFLG, 3, 2, "0.3");
  EXPECT_TRUE(answered.empty());
  const StationRec& s = session.data.Station[1];
  EXPECT_EQ(s.Count, 3);
  EXPECT_EQ(s.ObsNote[2], "b");
  EXPECT_EQ(s.ObsSettle[1], 0.0004);
  EXPECT_EQ(s.ObsSettle[2], 0.123456);
  EXPECT_EQ(s.ObsSettle[3], 0.3);
  EXPECT_EQ(s.ObsDate[2], 43932);
}

// A refused settlement in row 5 leaves LastDataRow at 3, so later edits still copy three records;
// a date typed into row 4 first lets its settlement become reading 4 without a message.
TEST_F(ObservationTableTest, ASettlementRefusedInAnEmptyRowAddsNoRecord) {
  // Typed two rows below the readings, where no date is: refused.
  test::TypeIntoCell(*form.QELFLG, 5, 2, "0.5");
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0], std::string(window_logic::kEnterValidDate) + "\n（5行目）");
  EXPECT_EQ(form.QELFLG->TextMatrix(5, 2), "");
  EXPECT_EQ(form.QELFLG->LastDataRow(), 3);
  // The next edit copies three records, not five.
  test::TypeIntoCell(*form.QELFLG, 1, 3, "start");
  EXPECT_EQ(answered.size(), 1u);
  const StationRec& s = session.data.Station[1];
  EXPECT_EQ(s.Count, 3);
  EXPECT_EQ(s.ObsNote[1], "start");
  // A date typed there first makes it a reading.
  test::TypeIntoCell(*form.QELFLG, 4, 1, "2020/06/30");
  test::TypeIntoCell(*form.QELFLG, 4, 2, "0.4");
  EXPECT_EQ(s.Count, 4);
  EXPECT_EQ(s.ObsSettle[4], 0.4);
  EXPECT_EQ(answered.size(), 1u);
}

// A changed job name makes closing raise kClosingText once.
TEST_F(MainWindowTest, ClosingAfterAChangeAsks) {
  session.data.JobName = "changed";
  form.close();
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0], window_logic::kClosingText);
}

}  // namespace
}  // namespace brelpred::window

#include "brelpred/window/options_dialog.h"
#include "brelpred/window/station_list_dialog.h"

namespace brelpred::window {
namespace {

// The inner scope destroys the first dialog; Cancel leaves LeaveDays and SettleOption as they
// were, although T1[0] and O2[0] were changed.
TEST(Dialog1, ShowsTheDefaultsAndStoresOnOkOnly) {
  test::QtApp();
  ProjectData data;
  {
    Dialog1 dialog(data, nullptr);
    EXPECT_EQ(dialog.T2->text().toStdString(), "95");
    EXPECT_EQ(dialog.T1[0]->text().toStdString(), "365");
    EXPECT_EQ(dialog.T1[1]->text().toStdString(), "0.200");
    EXPECT_EQ(dialog.T1[2]->text().toStdString(), "90");
    EXPECT_TRUE(dialog.O2[3]->isChecked());
    EXPECT_TRUE(dialog.O3[0]->isChecked());
    dialog.T1[0]->setText("100");
    dialog.O2[0]->setChecked(true);
    dialog.CancelButton_Click();
  }
  EXPECT_EQ(data.LeaveDays, 365);
  EXPECT_EQ(data.SettleOption, kSettleNone);
  // On OK, "abc" in T1[1] stores ResidualSettle 0, O2[2] stores kSettleResidual and O3[1] stores
  // TimeAxisMode 1.
  Dialog1 dialog(data, nullptr);
  dialog.T1[1]->setText("abc");
  dialog.O2[2]->setChecked(true);
  dialog.O3[1]->setChecked(true);
  dialog.OKButton_Click();
  EXPECT_EQ(data.ResidualSettle, 0);
  EXPECT_EQ(data.SettleOption, kSettleResidual);
  EXPECT_EQ(data.TimeAxisMode, 1);
}

// Rows 1 to 20 list the stations, with the number in column 0 and the name in column 1;
// Command1_Click stores the edited names and job name, keeps StationCount, and records row 1's new
// name in first_name.
TEST(F1, ListsTwentyStationsAndStoresNamesOnOk) {
  test::QtApp();
  ProjectData data;
  data.JobName = "業務";
  data.StationCount = 20;
  for (int i = 1; i <= 20; ++i) data.Station[i].Name = "S" + std::to_string(i);
  F1 list(data);
  EXPECT_EQ(list.Text1->text().toStdString(), "業務");
  EXPECT_EQ(list.QELFLG->LastDataRow(), 20);
  EXPECT_EQ(list.QELFLG->TextMatrix(20, 0), "20");
  EXPECT_EQ(list.QELFLG->TextMatrix(20, 1), "S20");
  list.QELFLG->SetTextMatrix(1, 1, "A");
  list.Text1->setText("新");
  list.Command1_Click();
  EXPECT_TRUE(list.stored);
  EXPECT_EQ(list.first_name, "A");
  EXPECT_EQ(data.JobName, "新");
  EXPECT_EQ(data.Station[1].Name, "A");
  EXPECT_EQ(data.StationCount, 20);
}

}  // namespace
}  // namespace brelpred::window
