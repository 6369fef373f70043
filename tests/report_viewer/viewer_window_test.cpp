#include "tools/report_viewer/viewer_window.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "tests/report_viewer/qt_application.h"
#include "tests/support/temp_folder.h"
#include "tools/report_viewer/page_view.h"
#include "tools/report_viewer/viewer_texts.h"

namespace report_viewer {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(SUITE_FIXTURES) / "report_viewer";

bool ShowsText(const QWidget* page, const QString& text) {
  for (const QLabel* label : page->findChildren<QLabel*>()) {
    if (label->text().contains(text)) return true;
  }
  return false;
}

TEST(ViewerWindow, OpensOnTheFirstPageAndTurnsAcrossReports) {
  test::ViewerApplication();
  ViewerWindow window(LoadReportBook(kFixtures / "run"));
  EXPECT_EQ(window.StartupMessage(), QString());  // a missing plot shows in its page
  EXPECT_EQ(window.CurrentDocument(), 0);
  EXPECT_EQ(window.CurrentPage(), 0);
  ASSERT_NE(window.PageWidget(), nullptr);
  EXPECT_TRUE(ShowsText(window.PageWidget(), QStringLiteral("様式 SJK_0010.PFM")));
  EXPECT_TRUE(ShowsText(window.PageWidget(), QStringLiteral("(m²/kN)")));

  window.TurnPages(1);
  EXPECT_EQ(window.PageWidget()->findChildren<PlotView*>().size(), 1);
  window.TurnPages(1);
  EXPECT_TRUE(ShowsText(window.PageWidget(), QStringLiteral("「TIJ_0003.PZK」が見つかりません。")));
  window.TurnPages(1);  // on into the first position report
  EXPECT_EQ(window.CurrentDocument(), 1);
  EXPECT_EQ(window.CurrentPage(), 0);
  window.TurnPages(100);
  EXPECT_EQ(window.CurrentDocument(), 3);
  EXPECT_EQ(window.PageWidget()->findChildren<PlotView*>().size(), 2);
  window.TurnPages(-100);
  EXPECT_EQ(window.CurrentDocument(), 0);
  EXPECT_EQ(window.CurrentPage(), 0);
}

TEST(ViewerWindow, ShowsCheckListPageText) {
  test::ViewerApplication();
  ViewerWindow window(LoadReportBook(kFixtures / "run"));
  window.ShowPage(2, 1);
  EXPECT_TRUE(ShowsText(window.PageWidget(), QStringLiteral("入力条件チェックリスト")));
  EXPECT_TRUE(ShowsText(window.PageWidget(), QStringLiteral("計算点数    1")));
  window.ShowPage(2, 5);  // no such page: stays
  EXPECT_EQ(window.CurrentPage(), 1);
}

TEST(ViewerWindow, NamesUnreadableFilesAndGoesOn) {
  test::ViewerApplication();
  ViewerWindow window(LoadReportBook(kFixtures / "broken"));
  EXPECT_EQ(window.StartupMessage(), QStringLiteral("「TK_DATA.PDT」の 4 行目を読めません。\n"
                                                    "「YOSOKU2.PZK」の 5 行目を読めません。"));
  EXPECT_EQ(window.Book().documents.size(), 2u);
  EXPECT_TRUE(ShowsText(window.PageWidget(), QStringLiteral("「C_LIST00.PFM」が見つかりません。")));
  window.TurnPages(1);
  EXPECT_TRUE(
      ShowsText(window.PageWidget(), QStringLiteral("「YOSOKU2.PZK」の 5 行目を読めません。")));
  EXPECT_TRUE(window.PageWidget()->findChildren<PlotView*>().isEmpty());
}

TEST(ViewerWindow, SaysSoWhenThereIsNoReport) {
  test::ViewerApplication();
  test::TempFolder folder;
  ViewerWindow window(LoadReportBook(folder.path()));
  EXPECT_EQ(window.StartupMessage(), kNoReportText);
  EXPECT_EQ(window.PageWidget(), nullptr);
  window.TurnPages(1);
  EXPECT_EQ(window.CurrentDocument(), -1);
}

TEST(ViewerWindow, ShowsAReportWithoutRecords) {
  test::ViewerApplication();
  ReportBook book;
  book.documents.push_back(
      {ReportKind::Position, "TK_DT_01.PDT", "沈下算出点-No.01", {}, "", "", {}});
  ViewerWindow window(std::move(book));
  ASSERT_NE(window.PageWidget(), nullptr);
  EXPECT_TRUE(ShowsText(window.PageWidget(), QStringLiteral("ページなし")));
}

}  // namespace
}  // namespace report_viewer
