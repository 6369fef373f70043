/*
 * Drives ViewerWindow on the report fixtures and on an empty temporary folder, checking which
 * document and sheet it shows and what texts and plots that sheet holds. Open builds a window from
 * LoadReportBook and FormLibrary, both read with the program folder, shows it, and gives it to the
 * caller, who puts it in a unique_ptr. ShowsText searches the shown sheet's texts for a substring,
 * so a phrase laid out inside a longer line still counts. Clicks go through QTest to the toolbar's
 * and contents tree's own widgets.
 */
#include "tools/report_viewer/viewer_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include "tests/report_viewer/qt_application.h"
#include "tests/support/temp_folder.h"
#include "tools/report_viewer/sheet_view.h"
#include "tools/report_viewer/viewer_texts.h"

namespace report_viewer {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(SUITE_FIXTURES) / "report_viewer";
const std::filesystem::path kProgramFolder = std::filesystem::path(SUITE_PROGRAM_DIR);

ViewerWindow* Open(const std::filesystem::path& folder) {
  test::ViewerApplication();
  auto* window =
      new ViewerWindow(LoadReportBook(folder, kProgramFolder), FormLibrary(kProgramFolder));
  window->show();
  return window;
}

bool ShowsText(const ViewerWindow& window, const std::string& text) {
  // No sheet, as with an empty book, counts as not showing the text.
  const Sheet* sheet = window.ShownSheet();
  if (!sheet) return false;
  for (const SheetText& t : sheet->texts) {
    if (t.text.find(text) != std::string::npos) return true;
  }
  return false;
}

// Clicks the button the toolbar made for the action, so the click takes the same path as a user's.
void Click(QToolBar* bar, QAction* action) {
  QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
}

TEST(ViewerWindow, OpensOnTheFirstSheetAndTurnsAcrossReports) {
  std::unique_ptr<ViewerWindow> window(Open(kFixtures / "run"));
  EXPECT_EQ(window->StartupMessage(), QString());
  EXPECT_EQ(window->CurrentDocument(), 0);
  EXPECT_EQ(window->CurrentSheet(), 0);
  // The condition report laid out by its templates.
  EXPECT_TRUE(ShowsText(*window, "件名　盛土試験"));
  EXPECT_TRUE(ShowsText(*window, "LogMv-LogP 曲線"));
  EXPECT_TRUE(ShowsText(*window, "(m²/kN)"));  // the unit of the Mv column
  EXPECT_TRUE(ShowsText(*window, "ページ 1 / 3"));

  // TurnPages moves by sheets and runs on across documents: the three sheets of document 0, then
  // document 1.
  window->TurnPages(1);
  EXPECT_EQ(window->ShownSheet()->plots.size(), 1u);  // the section plot
  window->TurnPages(1);
  EXPECT_TRUE(ShowsText(*window, "施工期間中の載荷の扱い"));
  EXPECT_EQ(window->ShownSheet()->plots.size(), 1u);  // the viewer's own plot
  window->TurnPages(1);                               // on into the first position report
  EXPECT_EQ(window->CurrentDocument(), 1);
  EXPECT_EQ(window->CurrentSheet(), 0);
  // A step past the last sheet stops on the last document, 3, without wrapping; -100 likewise
  // stops on the first sheet of the first.
  window->TurnPages(100);
  EXPECT_EQ(window->CurrentDocument(), 3);
  EXPECT_EQ(window->ShownSheet()->plots.size(), 2u);  // time curve and regression
  EXPECT_TRUE(ShowsText(*window, "係数 β (1/m)"));
  window->TurnPages(-100);
  EXPECT_EQ(window->CurrentDocument(), 0);
  EXPECT_EQ(window->CurrentSheet(), 0);
}

TEST(ViewerWindow, ContentsListShowsTheSheetClicked) {
  std::unique_ptr<ViewerWindow> window(Open(kFixtures / "run"));
  auto* contents = window->findChild<QTreeWidget*>();
  ASSERT_TRUE(contents);
  // The third top-level item is document 2, and its two children are its sheets.
  QTreeWidgetItem* check_list = contents->topLevelItem(2);
  ASSERT_EQ(check_list->childCount(), 2);
  QTreeWidgetItem* second = check_list->child(1);
  // Scrolling first puts the item's rectangle inside the viewport, so the click lands on it.
  contents->scrollToItem(second);
  QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                    contents->visualItemRect(second).center());
  EXPECT_EQ(window->CurrentDocument(), 2);
  EXPECT_EQ(window->CurrentSheet(), 1);
  EXPECT_TRUE(ShowsText(*window, "入力条件チェックリスト"));
  EXPECT_TRUE(ShowsText(*window, "計算点数    1"));
  window->ShowSheet(2, 5);  // no such sheet: stays
  EXPECT_EQ(window->CurrentSheet(), 1);
}

TEST(ViewerWindow, SheetFitsTheWidthUntilZoomed) {
  std::unique_ptr<ViewerWindow> window(Open(kFixtures / "run"));
  window->resize(1000, 800);
  // Lets the resize and layout events run so the view takes its fitted width before it is
  // measured.
  QApplication::processEvents();
  SheetView* view = window->View();
  auto* area = qobject_cast<QWidget*>(view->parentWidget());  // the scroll area's viewport
  ASSERT_TRUE(area);
  // Two pixels are allowed for rounding between the view and its viewport.
  EXPECT_NEAR(view->width(), area->width(), 2);
  const double fitted = view->Zoom();
  auto* bar = window->findChild<QToolBar*>();
  QAction* zoom_in = nullptr;
  for (QAction* a : bar->actions()) {
    // The zoom-in action is found by the start of its text.
    if (a->text().startsWith(QStringLiteral("拡大"))) zoom_in = a;
  }
  ASSERT_TRUE(zoom_in);
  Click(bar, zoom_in);
  // One click multiplies the zoom by 1.25.
  EXPECT_NEAR(view->Zoom(), fitted * 1.25, 1e-9);
  window->resize(1200, 800);  // zoomed: the width no longer follows the window
  QApplication::processEvents();
  // The zoom is unchanged after the resize, so fitting to the width stopped with the first zoom.
  EXPECT_NEAR(view->Zoom(), fitted * 1.25, 1e-9);
}

TEST(ViewerWindow, NamesUnreadableFilesAndGoesOn) {
  // The message names each file that failed to read and its line, one per line, and the book still
  // holds two documents.
  std::unique_ptr<ViewerWindow> window(Open(kFixtures / "broken"));
  EXPECT_EQ(window->StartupMessage(), QStringLiteral("「TK_DATA.PDT」の 4 行目を読めません。\n"
                                                     "「YOSOKU2.PZK」の 5 行目を読めません。"));
  EXPECT_EQ(window->Book().documents.size(), 2u);
  // A form file that is not found is shown as a text on the sheet.
  EXPECT_TRUE(ShowsText(*window, "「C_LIST00.PFM」が見つかりません。"));
  window->TurnPages(1);
  // The second document shows its read error as text and carries no plot.
  EXPECT_TRUE(ShowsText(*window, "「YOSOKU2.PZK」の 5 行目を読めません。"));
  EXPECT_TRUE(window->ShownSheet()->plots.empty());
}

TEST(ViewerWindow, SaysSoWhenThereIsNoReport) {
  test::TempFolder folder;
  std::unique_ptr<ViewerWindow> window(Open(folder.path()));
  EXPECT_EQ(window->StartupMessage(), kNoReportText);
  EXPECT_EQ(window->ShownSheet(), nullptr);
  window->TurnPages(1);
  // With no documents the current document is -1, and turning pages leaves it there.
  EXPECT_EQ(window->CurrentDocument(), -1);
}

TEST(ViewerWindow, ShowsAReportWithoutRecords) {
  test::ViewerApplication();
  // A book built by hand with one position document and no records checks the sheet shown in place
  // of pages.
  ReportBook book;
  book.documents.push_back(
      {ReportKind::Position, "TK_DT_01.PDT", "沈下算出点-No.01", {}, "", "", {}});
  ViewerWindow window(std::move(book), FormLibrary(kProgramFolder));
  ASSERT_NE(window.ShownSheet(), nullptr);
  EXPECT_TRUE(ShowsText(window, "この帳票にはページがありません。"));
}

}  // namespace
}  // namespace report_viewer
