#include "platform/qel_grid.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "platform/qt_message_box.h"
#include "platform/screen_twips.h"
#include "tests/support/grid_user.h"
#include "tests/support/qt_app.h"
#include "tests/support/real_message_box.h"

namespace {

using platform::QelGrid;

struct Seen {
  int row;
  int col;
  int last_data_row;
  bool operator==(const Seen&) const = default;
};

class QelGridTest : public ::testing::Test {
 protected:
  QelGridTest() {
    QObject::connect(&grid, &QelGrid::AfterEdit, [this] {
      seen.push_back({grid.Row(), grid.Col(), grid.LastDataRow()});
    });
  }

  // A points table set up and filled as the boundary-point dialog does:
  // rows 1..n-1 cell by cell, the last one as a row text.
  void SetUpPoints(int rows, const std::vector<std::pair<const char*, const char*>>& points) {
    grid.SetRedraw(false);
    grid.SetRows(rows);
    grid.SetCols(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetColWidth(0, 500);
    grid.SetColWidth(1, 1200);
    grid.SetColWidth(2, 1200);
    grid.SetTextMatrix(0, 0, "No.");
    grid.SetTextMatrix(0, 1, "X");
    grid.SetTextMatrix(0, 2, "Y");
    grid.SetWidth(3250);
    grid.SetStyle(4);
    grid.SetTableName("ZAHYO");
    grid.EndSetup(true, 0);
    grid.SetLockRows(false);
    const int n = static_cast<int>(points.size());
    for (int i = 0; i + 1 < n; ++i) {
      grid.SetTextMatrix(i + 1, 0, std::to_string(i + 1));
      grid.SetTextMatrix(i + 1, 1, points[i].first);
      grid.SetTextMatrix(i + 1, 2, points[i].second);
    }
    if (n > 0)
      grid.SetRowText(n,
                      std::to_string(n) + "\t" + points[n - 1].first + "\t" + points[n - 1].second);
    grid.SetRedraw(true);
  }

  QModelIndex IndexOf(int row, int col) const {
    return grid.view()->model()->index(row - 1, col - 1);
  }

  // Opens the cell's editor as a double click would.
  QWidget* OpenEditor(int row, int col) {
    grid.view()->setCurrentCell(row - 1, col - 1);
    grid.view()->edit(IndexOf(row, col));
    return grid.view()->indexWidget(IndexOf(row, col));
  }

  // Types text into the cell and commits it with Enter.
  void Type(int row, int col, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(OpenEditor(row, col));
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    test::SettleEvents();
  }

  std::vector<std::string> Column(int col) const {
    std::vector<std::string> texts;
    for (int r = 1; r <= grid.LastDataRow(); ++r) texts.push_back(grid.TextMatrix(r, col));
    return texts;
  }

  QApplication& app = test::QtApp();  // before any widget
  QelGrid grid;
  std::vector<Seen> seen;
};

TEST_F(QelGridTest, AFillLeavesLastDataRowAtTheRowsFilledAndRaisesNothing) {
  SetUpPoints(501, {{"0.000", "0.000"}, {"10.000", "-2.500"}, {"20.000", "-3.000"}});
  test::SettleEvents();
  EXPECT_EQ(grid.Rows(), 501);
  EXPECT_EQ(grid.Cols(), 3);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.LastDataRow(), 3);
  EXPECT_EQ(grid.TextMatrix(0, 0), "No.");
  EXPECT_EQ(grid.TextMatrix(0, 2), "Y");
  EXPECT_EQ(grid.TextMatrix(2, 2), "-2.500");
  EXPECT_EQ(grid.TextMatrix(3, 0), "3");
  EXPECT_EQ(grid.TextMatrix(4, 1), "");
  EXPECT_EQ(grid.TextMatrix(501, 1), "");  // outside the table
  EXPECT_TRUE(seen.empty());
}

TEST_F(QelGridTest, AnEmptyTableHasNoDataRows) {
  SetUpPoints(501, {});
  EXPECT_EQ(grid.LastDataRow(), 0);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 1);
}

TEST_F(QelGridTest, SizesAreGivenInTwips) {
  SetUpPoints(501, {});
  grid.SetRowHeight(0, 500);
  EXPECT_EQ(grid.view()->columnWidth(0), platform::TwipsToPixelsX(1200));
  EXPECT_EQ(grid.view()->verticalHeader()->width(), platform::TwipsToPixelsX(500));
  EXPECT_EQ(grid.view()->horizontalHeader()->height(), platform::TwipsToPixelsY(500));
  EXPECT_EQ(grid.sizeHint().width(), platform::TwipsToPixelsX(3250));
}

TEST_F(QelGridTest, HeadersKeepTheirTextWithCarriageReturns) {
  SetUpPoints(21, {});
  grid.SetTextMatrix(0, 1, "\rN値\r0～4");
  EXPECT_EQ(grid.TextMatrix(0, 1), "\rN値\r0～4");
  EXPECT_EQ(grid.view()->horizontalHeaderItem(0)->text(), QStringLiteral("\nN値\n0～4"));
}

TEST_F(QelGridTest, AUserEditRaisesAfterEditWithTheEditedCell) {
  SetUpPoints(501, {{"0.000", "0.000"}, {"10.000", "-2.500"}});
  Type(2, 1, "12.5");
  EXPECT_EQ(grid.TextMatrix(2, 1), "12.5");
  EXPECT_EQ(seen, (std::vector<Seen>{{2, 1, 2}}));
}

TEST_F(QelGridTest, EscapeOrAnUnchangedTextRaisesNothing) {
  SetUpPoints(501, {{"0.000", "0.000"}});
  auto* edit = qobject_cast<QLineEdit*>(OpenEditor(1, 1));
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "99");
  QTest::keyClick(edit, Qt::Key_Escape);
  test::SettleEvents();
  Type(1, 2, "0.000");
  EXPECT_EQ(grid.TextMatrix(1, 1), "0.000");
  EXPECT_TRUE(seen.empty());
}

TEST_F(QelGridTest, TypingBelowTheDataMakesItTheLastDataRow) {
  SetUpPoints(501, {{"0.000", "0.000"}, {"1.000", "1.000"}});
  Type(5, 2, "3");
  EXPECT_EQ(grid.LastDataRow(), 5);
  EXPECT_EQ(seen, (std::vector<Seen>{{5, 2, 5}}));
  // The rows passed over are data rows now, numbered, with empty cells.
  EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(grid.TextMatrix(4, 1), "");
}

TEST_F(QelGridTest, WritesFromTheAfterEditHandlerRaiseNothingMore) {
  SetUpPoints(501, {{"0.000", "0.000"}});
  QObject::connect(&grid, &QelGrid::AfterEdit,
                   [this] { grid.SetTextMatrix(grid.Row(), grid.Col(), ""); });
  Type(1, 2, "7");
  test::SettleEvents();
  EXPECT_EQ(grid.TextMatrix(1, 2), "");
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(QelGridTest, InsertingRowsShiftsTheRowsBelowAndReportsTheFirstInserted) {
  SetUpPoints(501, {{"1", "1"}, {"2", "2"}, {"3", "3"}});
  grid.view()->setCurrentCell(1, 1);  // row 2, column 2
  grid.insertRowsAction()->trigger();
  test::SettleEvents();
  EXPECT_EQ(grid.LastDataRow(), 4);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"1", "", "2", "3"}));
  EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(seen, (std::vector<Seen>{{2, 2, 4}}));
  EXPECT_EQ(grid.Row(), 2);
}

TEST_F(QelGridTest, SelectedRowsAreDeletedTogether) {
  SetUpPoints(501, {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}});
  grid.view()->setCurrentCell(1, 0);
  grid.view()->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);
  grid.deleteRowsAction()->trigger();
  test::SettleEvents();
  EXPECT_EQ(grid.LastDataRow(), 2);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"1", "4"}));
  EXPECT_EQ(grid.TextMatrix(3, 1), "");
  EXPECT_EQ(seen, (std::vector<Seen>{{2, 1, 2}}));
}

TEST_F(QelGridTest, RowsAreInsertedAndDeletedByKeyboard) {
  SetUpPoints(501, {{"1", "1"}, {"2", "2"}});
  grid.show();
  grid.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
  grid.view()->setFocus();
  grid.view()->setCurrentCell(0, 0);
  QTest::keyClick(grid.view(), Qt::Key_Insert, Qt::ControlModifier);
  test::SettleEvents();
  EXPECT_EQ(Column(1), (std::vector<std::string>{"", "1", "2"}));
  grid.view()->setCurrentCell(2, 0);
  QTest::keyClick(grid.view(), Qt::Key_Delete, Qt::ControlModifier);
  test::SettleEvents();
  EXPECT_EQ(Column(1), (std::vector<std::string>{"", "1"}));
  EXPECT_EQ(seen, (std::vector<Seen>{{1, 1, 3}, {3, 1, 2}}));
}

TEST_F(QelGridTest, RefusedInsertionsAndDeletionsRaiseNothing) {
  // Three data rows fill a table of 4 rows: no room for a fourth.
  SetUpPoints(4, {{"1", "1"}, {"2", "2"}, {"3", "3"}});
  grid.view()->setCurrentCell(0, 0);
  grid.insertRowsAction()->trigger();
  EXPECT_EQ(grid.LastDataRow(), 3);

  // Below the row after the data rows nothing is inserted or deleted.
  grid.Clear();
  SetUpPoints(10, {{"1", "1"}});
  grid.view()->setCurrentCell(4, 0);
  grid.insertRowsAction()->trigger();
  grid.deleteRowsAction()->trigger();
  EXPECT_EQ(grid.LastDataRow(), 1);

  grid.SetLockRows(true);
  grid.view()->setCurrentCell(0, 0);
  EXPECT_FALSE(grid.insertRowsAction()->isEnabled());
  grid.insertRowsAction()->trigger();
  grid.deleteRowsAction()->trigger();
  test::SettleEvents();
  EXPECT_EQ(grid.LastDataRow(), 1);
  EXPECT_TRUE(seen.empty());
}

TEST_F(QelGridTest, RowsAreAppendedRightAfterTheData) {
  SetUpPoints(10, {{"1", "1"}});
  grid.view()->setCurrentCell(1, 0);
  grid.insertRowsAction()->trigger();
  test::SettleEvents();
  EXPECT_EQ(grid.LastDataRow(), 2);
  EXPECT_EQ(seen, (std::vector<Seen>{{2, 1, 2}}));
}

TEST_F(QelGridTest, ClearEmptiesEveryCellAndTheDataRows) {
  SetUpPoints(501, {{"1", "1"}, {"2", "2"}});
  grid.SetColFormat(1, "#0.000");
  grid.Clear();
  EXPECT_EQ(grid.LastDataRow(), 0);
  EXPECT_EQ(grid.TextMatrix(0, 1), "");
  EXPECT_EQ(grid.TextMatrix(2, 0), "");
  EXPECT_EQ(grid.TextMatrix(2, 2), "");
  EXPECT_EQ(grid.ColFormat(1), "#0.000");
  EXPECT_EQ(grid.Rows(), 501);
}

TEST_F(QelGridTest, RowTextFillsFromColumnZeroAndDropsExtraFields) {
  SetUpPoints(10, {});
  grid.SetRowText(4, "4\t1.5\t2.5\textra");
  grid.SetRowText(2, "2\t7");
  EXPECT_EQ(grid.LastDataRow(), 4);
  EXPECT_EQ(grid.TextMatrix(4, 2), "2.5");
  EXPECT_EQ(grid.TextMatrix(2, 1), "7");
  EXPECT_EQ(grid.TextMatrix(2, 2), "");
}

TEST_F(QelGridTest, FewerRowsKeepLastDataRowBelowRows) {
  SetUpPoints(10, {{"1", "1"}, {"2", "2"}, {"3", "3"}});
  grid.SetRows(3);
  EXPECT_EQ(grid.LastDataRow(), 2);
}

TEST_F(QelGridTest, ADropDownCellTakesTheChosenItem) {
  SetUpPoints(4, {{"1", "1"}});
  grid.SetColType(2, 1);
  grid.SetColComboList(2, "無処理|ドレーン工法（三角形）|ドレーン工法（四角形）");
  auto* combo = qobject_cast<QComboBox*>(OpenEditor(1, 2));
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 3);
  combo->setCurrentIndex(2);
  emit combo->activated(2);
  test::SettleEvents();
  EXPECT_EQ(grid.TextMatrix(1, 2), "ドレーン工法（四角形）");
  EXPECT_EQ(seen, (std::vector<Seen>{{1, 2, 1}}));
}

TEST_F(QelGridTest, ASecondFixedColumnIsNotEdited) {
  SetUpPoints(4, {{"1", "1"}});
  grid.SetFixedCols(2);
  EXPECT_EQ(OpenEditor(1, 1), nullptr);
  EXPECT_NE(OpenEditor(1, 2), nullptr);
}

// The delegate the grid shows its cells with, opened up to read what a cell
// shows.
class DelegateProbe : public platform::GridDelegate {
 public:
  using GridDelegate::GridDelegate;
  QString Shown(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initStyleOption(&option, index);
    return option.text;
  }
};

TEST(GridDelegateTest, TheColumnFormatChangesOnlyWhatIsShown) {
  test::QtApp();
  std::vector<platform::GridColumn> columns(4);
  columns[1].format = "#0.000";
  columns[2].format = "yyyy/mm/dd";
  QTableWidget table(1, 3);
  DelegateProbe probe(columns, nullptr);
  const char* stored[] = {"18", "2024/5/1", "18"};
  for (int c = 0; c < 3; ++c) table.setItem(0, c, new QTableWidgetItem(stored[c]));
  EXPECT_EQ(probe.Shown(table.model()->index(0, 0)), QStringLiteral("18.000"));
  EXPECT_EQ(probe.Shown(table.model()->index(0, 1)), QStringLiteral("2024/05/01"));
  EXPECT_EQ(probe.Shown(table.model()->index(0, 2)), QStringLiteral("18"));
  EXPECT_EQ(table.item(0, 0)->text(), QStringLiteral("18"));
}

// A column read by a rule of its own shows what that rule takes from the
// text, in place of the format's rounding; the text stays as typed.
TEST(GridDelegateTest, AColumnsOwnRuleReplacesTheFormat) {
  test::QtApp();
  std::vector<platform::GridColumn> columns(2);
  columns[1].format = "#0";
  columns[1].shown = [](std::string_view text) { return text == "1" ? "1" : "0"; };
  QTableWidget table(3, 1);
  DelegateProbe probe(columns, nullptr);
  const char* stored[] = {"1.4", "1", ""};
  for (int r = 0; r < 3; ++r) table.setItem(r, 0, new QTableWidgetItem(stored[r]));
  EXPECT_EQ(probe.Shown(table.model()->index(0, 0)), QStringLiteral("0"));
  EXPECT_EQ(probe.Shown(table.model()->index(1, 0)), QStringLiteral("1"));
  EXPECT_EQ(probe.Shown(table.model()->index(2, 0)), QString());
  EXPECT_EQ(table.item(0, 0)->text(), QStringLiteral("1.4"));
}

// What a user does with mouse and keyboard, through the real widgets.
class QelGridUserTest : public QelGridTest {
 protected:
  void SetUp() override {
    SetUpPoints(501, {{"1.000", "0.000"}, {"7.000", "0.000"}, {"3.000", "0.000"}});
    grid.resize(400, 400);
    ASSERT_TRUE(test::Activate(grid));
  }
};

TEST_F(QelGridUserTest, TypingRightAfterAClickEditsTheClickedCell) {
  // Clicking the current cell again and typing at once (within the double
  // click interval) once sent the keys to a search for "7", which jumped to
  // row 2.
  test::ClickCell(grid, 1, 1);
  test::ClickCell(grid, 1, 1);
  test::TypeKeys("75");
  test::PressKey(Qt::Key_Return);
  test::SettleEvents();
  EXPECT_EQ(grid.TextMatrix(1, 1), "75");
  EXPECT_EQ(grid.TextMatrix(2, 1), "7.000");
  EXPECT_EQ(seen, (std::vector<Seen>{{1, 1, 3}}));

  // A click on another cell and fast typing: the first key opens that cell.
  test::ClickCell(grid, 3, 2);
  test::TypeKeys("-2.5");
  test::PressKey(Qt::Key_Tab);  // commits and moves on to row 4, column 1
  test::TypeKeys("8");
  test::PressKey(Qt::Key_Return);
  test::SettleEvents();
  EXPECT_EQ(grid.TextMatrix(3, 2), "-2.5");
  EXPECT_EQ(grid.TextMatrix(4, 1), "8");
  EXPECT_EQ(grid.TextMatrix(1, 1), "75");
  EXPECT_EQ(grid.TextMatrix(2, 1), "7.000");
  // Both edits were committed before the event loop ran: each handler sees
  // the table as it is by then, four data rows.
  EXPECT_EQ(seen, (std::vector<Seen>{{1, 1, 3}, {3, 2, 4}, {4, 1, 4}}));
}

// A column typed value, Return, value, Return: each value lands a row below
// the last, whether the keys come as fast as a test sends them or with the
// event loop running in between.
TEST_F(QelGridUserTest, ReturnCommitsAndMovesDownARow) {
  for (bool settle_between : {false, true}) {
    SCOPED_TRACE(settle_between);
    seen.clear();
    test::ClickCell(grid, 5, 1);
    for (const char* value : {"2000", "30"}) {
      test::TypeKeys(value);
      test::PressKey(Qt::Key_Return);
      if (settle_between) test::SettleEvents();
    }
    test::SettleEvents();
    EXPECT_EQ(grid.TextMatrix(5, 1), "2000");
    EXPECT_EQ(grid.TextMatrix(6, 1), "30");
    EXPECT_EQ(grid.Row(), 7);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].row, 5);
    EXPECT_EQ(seen[1].row, 6);
    EXPECT_EQ(seen[1].col, 1);
    grid.Clear();
    SetUpPoints(501, {{"1.000", "0.000"}, {"7.000", "0.000"}, {"3.000", "0.000"}});
  }
  // Return on a cell not being edited moves down too.
  test::ClickCell(grid, 1, 2);
  test::PressKey(Qt::Key_Return);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), 2);
}

// Delete empties the selected cells as typing an empty text into each
// would: one AfterEdit per cell that had text, in reading order, and the
// number kept behind a cell is gone.
TEST_F(QelGridUserTest, DeleteEmptiesTheSelectedCellsAsTypingWould) {
  grid.SetCellValue(2, 1, 7.000001);
  test::SelectCells(grid, 1, 1, 2, 2);
  test::PressKey(Qt::Key_Delete);
  test::SettleEvents();
  for (int r : {1, 2})
    for (int c : {1, 2}) EXPECT_EQ(grid.TextMatrix(r, c), "") << r << " " << c;
  EXPECT_EQ(grid.TextMatrix(3, 1), "3.000");
  EXPECT_EQ(grid.CellValue(2, 1), std::nullopt);
  EXPECT_EQ(seen, (std::vector<Seen>{{1, 1, 3}, {1, 2, 3}, {2, 1, 3}, {2, 2, 3}}));
  // Deleting empty cells again changes nothing and reports nothing.
  seen.clear();
  test::PressKey(Qt::Key_Delete);
  test::SettleEvents();
  EXPECT_TRUE(seen.empty());
}

// A keyboard's Backspace carries no text: the grid itself opens the cell,
// so the arrow key after it moves in the editor, not to the next cell.
TEST_F(QelGridUserTest, BackspaceOpensTheCellEmpty) {
  test::ClickCell(grid, 2, 2);
  for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Left}) test::PressKey(key);
  test::TypeKeys("7");
  test::PressKey(Qt::Key_Return);
  test::SettleEvents();
  EXPECT_EQ(grid.TextMatrix(2, 2), "7");
  EXPECT_EQ(grid.TextMatrix(2, 1), "7.000");
  EXPECT_EQ(seen, (std::vector<Seen>{{2, 2, 3}}));
  // The same on a cell reached by an arrow key.
  test::PressKey(Qt::Key_Up);
  test::PressKey(Qt::Key_Left);
  test::PressKey(Qt::Key_Backspace);
  test::TypeKeys("4");
  test::PressKey(Qt::Key_Return);
  test::SettleEvents();
  EXPECT_EQ(grid.TextMatrix(2, 1), "4");
  EXPECT_EQ(seen.back(), (Seen{2, 1, 3}));
}

// Cells of a fixed column and drop-down cells hold what the program put
// there or one of their items: Delete over them leaves them so, and
// Backspace does not open them. The rows are locked, as they are in every
// table with such columns, so that they stay however empty.
TEST_F(QelGridUserTest, DeleteAndBackspaceLeaveFixedAndDropDownCellsAlone) {
  grid.SetCols(4);
  grid.SetFixedCols(2);
  grid.SetColType(2, 1);
  grid.SetColComboList(2, "0.000|1.000");
  grid.SetLockRows(true);
  grid.SetRowText(3, "3\t3.000\t0.000\t9");
  test::SelectCells(grid, 2, 1, 3, 3);
  test::PressKey(Qt::Key_Delete);
  test::SettleEvents();
  EXPECT_EQ(grid.TextMatrix(3, 3), "");
  for (int r : {2, 3}) {
    EXPECT_EQ(grid.TextMatrix(r, 1), r == 2 ? "7.000" : "3.000");
    EXPECT_EQ(grid.TextMatrix(r, 2), "0.000");
  }
  EXPECT_EQ(seen, (std::vector<Seen>{{3, 3, 3}}));
  for (int col : {1, 2}) {
    test::ClickCell(grid, 1, col);
    test::PressKey(Qt::Key_Backspace);
    EXPECT_EQ(grid.view()->indexWidget(IndexOf(1, col)), nullptr) << col;
  }
  EXPECT_EQ(grid.TextMatrix(1, 1), "1.000");
  EXPECT_EQ(grid.TextMatrix(1, 2), "0.000");
}

// A row is empty when nothing the user can empty is left in it: the texts
// of a fixed column and of drop-down cells, which Delete leaves, do not
// count, so a row emptied so at the end is no longer a filled one (it stays
// a data row while the table is open).
TEST_F(QelGridUserTest, FixedAndDropDownTextsLeaveARowEmpty) {
  grid.SetCols(4);
  grid.SetFixedCols(2);
  grid.SetColType(2, 1);
  grid.SetColComboList(2, "0.000|1.000");
  grid.SetRowText(1, "1\t1.000\t0.000\t5");
  grid.SetRowText(3, "3\t3.000\t1.000\t9");
  EXPECT_FALSE(grid.RowEmpty(1));
  EXPECT_TRUE(grid.RowEmpty(2));
  EXPECT_FALSE(grid.RowEmpty(3));
  test::SelectRows(grid, 3, 3);
  test::PressKey(Qt::Key_Delete);
  test::SettleEvents();
  EXPECT_EQ(grid.TextMatrix(3, 2), "1.000");
  EXPECT_TRUE(grid.RowEmpty(3));
  EXPECT_EQ(grid.LastDataRow(), 3);
  EXPECT_EQ(grid.LastFilledRow(), 1);
  EXPECT_EQ(seen, (std::vector<Seen>{{3, 3, 3}}));
}

// After Ctrl+Insert or Ctrl+Delete only the new current cell is selected:
// the selection does not follow the row pushed down or pulled up, so a
// Delete pressed next empties the new row alone.
TEST_F(QelGridUserTest, RowsInsertedOrDeletedLeaveOnlyTheCurrentCellSelected) {
  test::ClickCell(grid, 2, 1);
  test::PressKey(Qt::Key_Insert, Qt::ControlModifier);
  test::SettleEvents();
  EXPECT_EQ(Column(1), (std::vector<std::string>{"1.000", "", "7.000", "3.000"}));
  test::PressKey(Qt::Key_Delete);
  test::SettleEvents();
  EXPECT_EQ(Column(1), (std::vector<std::string>{"1.000", "", "7.000", "3.000"}));
  EXPECT_EQ(Column(2), (std::vector<std::string>{"0.000", "", "0.000", "0.000"}));

  test::SelectCells(grid, 3, 1, 3, 2);
  test::PressKey(Qt::Key_Delete, Qt::ControlModifier);
  test::SettleEvents();
  EXPECT_EQ(Column(1), (std::vector<std::string>{"1.000", "", "3.000"}));
  ASSERT_EQ(grid.view()->selectedRanges().size(), 1);
  const QTableWidgetSelectionRange selected = grid.view()->selectedRanges().front();
  EXPECT_EQ(selected.rowCount() * selected.columnCount(), 1);
  EXPECT_EQ(selected.topRow() + 1, grid.Row());
}

// Emptying cells never removes a row, wherever it stands: Delete over the
// rows at the end leaves them data rows (one AfterEdit per cell emptied),
// so a row emptied to be retyped is the same row; only Ctrl+Delete removes
// rows, at once, with one AfterEdit naming the first.
TEST_F(QelGridUserTest, EmptiedRowsStayDataRowsAndOnlyCtrlDeleteRemovesThem) {
  for (bool by_delete : {true, false}) {
    SCOPED_TRACE(by_delete);
    seen.clear();
    test::SelectCells(grid, 2, 1, 3, 2);
    test::PressKey(Qt::Key_Delete, by_delete ? Qt::NoModifier : Qt::ControlModifier);
    test::SettleEvents();
    if (by_delete) {
      EXPECT_EQ(grid.LastDataRow(), 3);
      EXPECT_EQ(grid.LastFilledRow(), 1);
      EXPECT_EQ(Column(1), (std::vector<std::string>{"1.000", "", ""}));
      EXPECT_EQ(grid.TextMatrix(3, 0), "3");
      EXPECT_EQ(seen, (std::vector<Seen>{{2, 1, 3}, {2, 2, 3}, {3, 1, 3}, {3, 2, 3}}));
    } else {
      EXPECT_EQ(grid.LastDataRow(), 1);
      EXPECT_EQ(Column(1), (std::vector<std::string>{"1.000"}));
      EXPECT_EQ(grid.TextMatrix(2, 0), "");
      ASSERT_EQ(seen.size(), 1u);
      EXPECT_EQ(seen[0].row, 2);
      EXPECT_EQ(seen[0].last_data_row, 1);
    }
    grid.Clear();
    SetUpPoints(501, {{"1.000", "0.000"}, {"7.000", "0.000"}, {"3.000", "0.000"}});
  }
}

// The last row emptied and typed anew is the row it was: its number, and
// every edit reported against it.
TEST_F(QelGridUserTest, TheLastRowEmptiedAndRetypedStaysTheSameRow) {
  test::SelectCells(grid, 3, 2, 3, 1);
  test::PressKey(Qt::Key_Delete);
  test::TypeKeys("0");
  test::PressKey(Qt::Key_Tab);
  test::TypeKeys("-12");
  test::PressKey(Qt::Key_Return);
  test::SettleEvents();
  EXPECT_EQ(grid.LastDataRow(), 3);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"1.000", "7.000", "0"}));
  EXPECT_EQ(Column(2), (std::vector<std::string>{"0.000", "0.000", "-12"}));
  for (const Seen& s : seen) EXPECT_EQ(s.last_data_row, 3);
}

TEST_F(QelGridUserTest, ARowEmptiedAmongTheDataStaysADataRow) {
  test::SelectCells(grid, 2, 1, 2, 2);
  test::PressKey(Qt::Key_Delete);
  test::SettleEvents();
  EXPECT_EQ(grid.LastDataRow(), 3);
  EXPECT_EQ(seen, (std::vector<Seen>{{2, 1, 3}, {2, 2, 3}}));
  // Emptying the last row too leaves every row: a grid emptied completely
  // still has its data rows, none of them filled.
  seen.clear();
  test::EmptyCell(grid, 3, 1);
  test::EmptyCell(grid, 3, 2);
  test::EmptyCell(grid, 1, 1);
  test::EmptyCell(grid, 1, 2);
  EXPECT_EQ(grid.LastDataRow(), 3);
  EXPECT_EQ(grid.LastFilledRow(), 0);
  EXPECT_EQ(seen, (std::vector<Seen>{{3, 1, 3}, {3, 2, 3}, {1, 1, 3}, {1, 2, 3}}));
}

// Edits waiting when more cells are emptied reach the handler in the order
// they were made.
TEST_F(QelGridUserTest, EditsReachTheHandlerInTheOrderMade) {
  test::ClickCell(grid, 1, 2);
  test::TypeKeys("5");
  test::PressKey(Qt::Key_Return);
  test::SelectCells(grid, 2, 1, 3, 2);
  test::PressKey(Qt::Key_Delete);
  test::SettleEvents();
  EXPECT_EQ(seen, (std::vector<Seen>{{1, 2, 3}, {2, 1, 3}, {2, 2, 3}, {3, 1, 3}, {3, 2, 3}}));
}

// Locked or not, a row emptied stays.
TEST_F(QelGridUserTest, LockedRowsStayWhenEmptiedAsOthersDo) {
  for (bool locked : {true, false}) {
    SCOPED_TRACE(locked);
    seen.clear();
    grid.SetLockRows(locked);
    test::SelectCells(grid, 3, 1, 3, 2);
    test::PressKey(Qt::Key_Delete);
    test::SettleEvents();
    EXPECT_EQ(grid.LastDataRow(), 3);
    EXPECT_EQ(seen, (std::vector<Seen>{{3, 1, 3}, {3, 2, 3}}));
    grid.SetRowText(3, "3\t3.000\t0.000");
  }
}

// The program may refuse a deletion of rows (a row others refer to): the
// rows stay and nothing is reported.
TEST_F(QelGridUserTest, ADeletionTheProgramRefusesLeavesTheRows) {
  std::vector<std::pair<int, int>> asked;
  grid.SetRowsDeleteCheck([&asked](int first, int count) {
    asked.emplace_back(first, count);
    return first != 2;
  });
  test::SelectCells(grid, 2, 1, 3, 1);
  test::PressKey(Qt::Key_Delete, Qt::ControlModifier);
  test::SettleEvents();
  EXPECT_EQ(grid.LastDataRow(), 3);
  EXPECT_TRUE(seen.empty());
  test::ClickCell(grid, 3, 1);
  test::PressKey(Qt::Key_Delete, Qt::ControlModifier);
  test::SettleEvents();
  EXPECT_EQ(grid.LastDataRow(), 2);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 2}, {3, 1}}));
}

// What another control calls before it acts: the value still in the editor
// is committed and its AfterEdit delivered at once, and only once.
TEST_F(QelGridUserTest, CommitEditDeliversTheTypedValueAtOnce) {
  test::TypeWithoutReturn(grid, 2, 2, "4.5");
  EXPECT_TRUE(seen.empty());
  grid.CommitEdit();
  EXPECT_EQ(grid.TextMatrix(2, 2), "4.5");
  EXPECT_EQ(seen, (std::vector<Seen>{{2, 2, 3}}));
  // Committed by the focus moving away, delivered by the call.
  test::TypeWithoutReturn(grid, 3, 2, "6");
  QApplication::focusWidget()->clearFocus();
  EXPECT_EQ(seen.size(), 1u);
  grid.CommitEdit();
  EXPECT_EQ(seen.back(), (Seen{3, 2, 3}));
  test::SettleEvents();
  grid.CommitEdit();
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(QelGridUserTest, JapaneseTextFromAnInputMethodEditsTheClickedCell) {
  test::TypeIntoCell(grid, 2, 2, "盛土2段目B");
  EXPECT_EQ(grid.TextMatrix(2, 2), "盛土2段目B");
  EXPECT_EQ(seen, (std::vector<Seen>{{2, 2, 3}}));
}

TEST_F(QelGridUserTest, KeysOnAFixedColumnDoNotMoveTheCurrentCell) {
  grid.SetFixedCols(2);
  test::ClickCell(grid, 1, 1);
  test::TypeKeys("7");
  test::SettleEvents();
  EXPECT_EQ(grid.view()->currentRow(), 0);
  EXPECT_EQ(grid.TextMatrix(1, 1), "1.000");
  EXPECT_TRUE(seen.empty());
}

TEST_F(QelGridUserTest, EscapeInTheEditorDropsTheCellsEdit) {
  test::ClickCell(grid, 2, 1);
  test::TypeKeys("99");
  test::PressKey(Qt::Key_Escape);
  test::SettleEvents();
  EXPECT_EQ(grid.TextMatrix(2, 1), "7.000");
  EXPECT_TRUE(seen.empty());
}

// After Escape on a refused cell, keys typed at once edit the current cell
// as on any other cell, whether the grid refused the typing itself or the
// program did from its AfterEdit handler: no click is needed first, also
// where the window is not made active again after the refusal's message.
TEST_F(QelGridUserTest, TypingRightAfterEscapeOnARefusedCellEditsIt) {
  test::RealMessageBoxes boxes;
  grid.SetColKind(1, platform::CellKind::kNumber);
  QObject::connect(&grid, &QelGrid::AfterEdit, [this] {
    if (grid.TextMatrix(grid.Row(), grid.Col()) != "-1") return;
    grid.SetTextMatrix(grid.Row(), grid.Col(), "7.000");
    platform::QtMessageBox(&grid).Show({"-1 は使えません"});
    grid.ReopenWithTyping(grid.Row(), grid.Col(), "-1");
  });
  for (const char* refused : {"abc", "-1"}) {
    SCOPED_TRACE(refused);
    ASSERT_TRUE(test::Activate(grid));
    boxes.AnswerNextBox();
    test::TypeIntoCell(grid, 2, 1, refused);
    ASSERT_TRUE(boxes.Answered());
    test::SettleEvents();
    ASSERT_NE(grid.view()->indexWidget(IndexOf(2, 1)), nullptr);
    test::WindowKey(grid, Qt::Key_Escape);
    test::WindowKeys(grid, "0.74");
    test::WindowKey(grid, Qt::Key_Return);
    test::SettleEvents();
    EXPECT_EQ(grid.TextMatrix(2, 1), "0.74");
    EXPECT_EQ(grid.Row(), 3);
    grid.SetTextMatrix(2, 1, "7.000");
  }
}

// A window the application does not count as active (a dialog closed on a
// desktop without a window manager) still gets the keyboard: a value, Tab
// and the next value typed at once fill both cells, the second in the
// editor Tab opened on the next cell.
TEST_F(QelGridUserTest, TabInAWindowNotCountedActiveGoesOnToTheNextCell) {
  test::ClickCell(grid, 2, 1);
  QApplication::setActiveWindow(nullptr);
  ASSERT_FALSE(grid.isActiveWindow());
  test::WindowKeys(grid, "12");
  test::WindowKey(grid, Qt::Key_Tab);
  test::WindowKeys(grid, "0.5");
  test::WindowKey(grid, Qt::Key_Return);
  test::SettleEvents();
  EXPECT_EQ(grid.TextMatrix(2, 1), "12");
  EXPECT_EQ(grid.TextMatrix(2, 2), "0.5");
  EXPECT_EQ(seen, (std::vector<Seen>{{2, 1, 3}, {2, 2, 3}}));
}

TEST_F(QelGridUserTest, AClickOnTheCurrentDropDownCellOpensItsList) {
  grid.SetColType(2, 1);
  grid.SetColComboList(2, "無処理|ドレーン工法（三角形）|ドレーン工法（四角形）");
  ASSERT_TRUE(test::ChooseItem(grid, 2, 2, "ドレーン工法（四角形）"));
  EXPECT_EQ(grid.TextMatrix(2, 2), "ドレーン工法（四角形）");
  EXPECT_EQ(seen, (std::vector<Seen>{{2, 2, 3}}));
}

TEST_F(QelGridUserTest, TheNumberKeptBehindACellLastsUntilTheUserChangesItsText) {
  grid.SetCellValue(1, 1, 1.0004);
  grid.SetCellValue(2, 1, 7.000001);
  grid.SetCellValue(3, 1, 2.9996);
  // The same text typed again is no change: the number stays.
  test::TypeIntoCell(grid, 1, 1, "1.000");
  EXPECT_EQ(grid.CellValue(1, 1), 1.0004);
  EXPECT_TRUE(seen.empty());
  test::TypeIntoCell(grid, 2, 1, "7");
  EXPECT_EQ(grid.CellValue(2, 1), std::nullopt);
  // The numbers move with their rows.
  grid.view()->setCurrentCell(0, 0);
  grid.insertRowsAction()->trigger();
  test::SettleEvents();
  EXPECT_EQ(grid.CellValue(1, 1), std::nullopt);
  EXPECT_EQ(grid.CellValue(2, 1), 1.0004);
  EXPECT_EQ(grid.CellValue(4, 1), 2.9996);
  grid.view()->setCurrentCell(1, 0);
  grid.deleteRowsAction()->trigger();
  test::SettleEvents();
  EXPECT_EQ(grid.CellValue(3, 1), 2.9996);
  // A write by the program drops it; Clear drops them all.
  grid.SetTextMatrix(3, 1, "3.000");
  EXPECT_EQ(grid.CellValue(3, 1), std::nullopt);
  grid.SetCellValue(1, 2, 5.5);
  grid.Clear();
  EXPECT_EQ(grid.CellValue(1, 2), std::nullopt);
  // Header and number cells keep none.
  grid.SetCellValue(0, 1, 1);
  grid.SetCellValue(1, 0, 1);
  EXPECT_EQ(grid.CellValue(0, 1), std::nullopt);
  EXPECT_EQ(grid.CellValue(1, 0), std::nullopt);
}

TEST_F(QelGridUserTest, AnEntryRefusedBelowTheDataLeavesLastDataRowAsItWas) {
  // The handler refuses a value typed in an empty row by emptying the cell.
  QObject::connect(&grid, &QelGrid::AfterEdit, [this] {
    if (grid.TextMatrix(grid.Row(), grid.Col()) == "0.25")
      grid.SetTextMatrix(grid.Row(), grid.Col(), "");
  });
  test::TypeIntoCell(grid, 6, 2, "0.25");
  EXPECT_EQ(seen, (std::vector<Seen>{{6, 2, 6}}));
  EXPECT_EQ(grid.LastDataRow(), 3);
  EXPECT_EQ(grid.TextMatrix(5, 0), "");
  EXPECT_EQ(grid.TextMatrix(6, 0), "");
  // The next edit counts the rows as they were.
  test::TypeIntoCell(grid, 2, 2, "1");
  EXPECT_EQ(seen.back(), (Seen{2, 2, 3}));
  EXPECT_EQ(grid.LastDataRow(), 3);
  // An entry kept below the data stays a data row.
  test::TypeIntoCell(grid, 4, 1, "5");
  EXPECT_EQ(grid.LastDataRow(), 4);
  grid.SetTextMatrix(4, 2, "");
  EXPECT_EQ(grid.LastDataRow(), 4);
}

// Every header text stays whole: the header row grows to its lines and a
// column to its longest word and widest drop-down item.
TEST_F(QelGridTest, HeadersAndDropDownItemsAreNeverCutShort) {
  SetUpPoints(21, {});
  grid.SetRowHeight(0, 500);
  grid.SetColWidth(1, 1000);
  grid.SetTextMatrix(0, 1, " 測定年月日  (yyyy/mm/dd)");
  grid.SetTextMatrix(0, 2, "非常に\r締まった砂\r(N=10～30)");
  const QHeaderView* header = grid.view()->horizontalHeader();
  const QFontMetrics metrics(header->font());
  const char* longest[] = {"(yyyy/mm/dd)", "締まった砂"};
  for (int c = 1; c <= 2; ++c) {
    const QString shown = grid.view()->horizontalHeaderItem(c - 1)->text();
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, grid.view()->columnWidth(c - 1) - 6, 4000),
                             Qt::AlignCenter | Qt::TextWordWrap, shown);
    EXPECT_LE(needed.height() + 6, header->height()) << c;
    EXPECT_GE(grid.view()->columnWidth(c - 1), metrics.horizontalAdvance(longest[c - 1])) << c;
  }
  EXPECT_GE(header->height(), 3 * metrics.height());
  EXPECT_EQ(header->textElideMode(), Qt::ElideNone);

  grid.SetColType(2, 1);
  grid.SetColComboList(2, "e-LogP法|B.K.Hough|ドレーン工法（三角形）");
  QComboBox probe;
  probe.addItems({"ドレーン工法（三角形）"});
  EXPECT_GE(grid.view()->columnWidth(1), probe.sizeHint().width());
  EXPECT_GE(grid.sizeHint().width(), grid.FullWidth());
}

// The header of the current cell's column is shown in bold: a header that
// just fits on one line in the plain font must not wrap out of sight then.
TEST_F(QelGridTest, TheCurrentColumnsBoldHeaderFitsToo) {
  SetUpPoints(21, {});
  grid.SetTextMatrix(0, 2, "Mv (m2/kN)");
  grid.view()->setCurrentCell(0, 1);
  const QHeaderView* header = grid.view()->horizontalHeader();
  QFont bold = header->font();
  bold.setBold(true);
  const QRect needed = QFontMetrics(bold).boundingRect(
      QRect(0, 0, grid.view()->columnWidth(1) - 6, 4000), Qt::AlignCenter | Qt::TextWordWrap,
      QStringLiteral("Mv (m2/kN)"));
  EXPECT_LE(needed.height() + 6, header->height());
}

TEST_F(QelGridTest, ColumnsKeepTheWidthAskedForWhenTheirTextsFit) {
  SetUpPoints(501, {});
  EXPECT_EQ(grid.view()->columnWidth(0), platform::TwipsToPixelsX(1200));
  grid.SetColWidth(1, 2400);
  EXPECT_EQ(grid.view()->columnWidth(0), platform::TwipsToPixelsX(2400));
}

}  // namespace
