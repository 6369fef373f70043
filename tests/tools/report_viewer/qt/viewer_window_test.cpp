#include "tools/report_viewer/qt/viewer_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QWheelEvent>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/qt_app.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/report_viewer/file_size_limit.h"
#include "tests/tools/report_viewer/held_hand_over.h"
#include "tests/tools/report_viewer/qt/pdf_text.h"
#include "tests/tools/report_viewer/qt/run_events.h"
#include "tools/report_viewer/qt/print_progress.h"
#include "tools/report_viewer/qt/sheet_view.h"
#include "tools/report_viewer/qt/viewer_texts.h"

namespace report_viewer::qt {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(SUITE_FIXTURES) / "report_viewer";
const std::filesystem::path kProgramFolder = std::filesystem::path(SUITE_PROGRAM_DIR);

ViewerWindow* Open(const std::filesystem::path& folder) {
  test::QtApp();
  auto* window =
      new ViewerWindow(LoadReportBook(folder, kProgramFolder), FormLibrary(kProgramFolder));
  window->show();
  return window;
}

bool ShowsText(const ViewerWindow& window, const std::string& text) {
  const Sheet* sheet = window.ShownSheet();
  if (!sheet) return false;
  for (const SheetText& t : sheet->texts) {
    if (t.text.find(text) != std::string::npos) return true;
  }
  return false;
}

using test::RunEventsWhile;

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

  window->TurnPages(1);
  EXPECT_EQ(window->ShownSheet()->plots.size(), 1u);  // the section plot
  window->TurnPages(1);
  EXPECT_TRUE(ShowsText(*window, "施工期間中の載荷の扱い"));
  EXPECT_EQ(window->ShownSheet()->plots.size(), 1u);  // the viewer's own plot
  window->TurnPages(1);                               // on into the first position report
  EXPECT_EQ(window->CurrentDocument(), 1);
  EXPECT_EQ(window->CurrentSheet(), 0);
  window->TurnPages(100);
  EXPECT_EQ(window->CurrentDocument(), 3);
  EXPECT_EQ(window->ShownSheet()->plots.size(), 2u);  // time curve and regression
  EXPECT_TRUE(ShowsText(*window, "係数 β (1/m)"));
  window->TurnPages(-100);
  EXPECT_EQ(window->CurrentDocument(), 0);
  EXPECT_EQ(window->CurrentSheet(), 0);
}

// Clicks the check list's second sheet in the contents list, as a user
// would, and checks that the window shows it.
void ClickCheckListSecondSheet(ViewerWindow& window) {
  auto* contents = window.findChild<QTreeWidget*>();
  ASSERT_TRUE(contents);
  QTreeWidgetItem* check_list = contents->topLevelItem(2);
  ASSERT_EQ(check_list->childCount(), 2);
  QTreeWidgetItem* second = check_list->child(1);
  contents->scrollToItem(second);
  QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                    contents->visualItemRect(second).center());
  EXPECT_EQ(window.CurrentDocument(), 2);
  EXPECT_EQ(window.CurrentSheet(), 1);
  EXPECT_TRUE(ShowsText(window, "入力条件チェックリスト"));
}

TEST(ViewerWindow, ContentsListShowsTheSheetClicked) {
  std::unique_ptr<ViewerWindow> window(Open(kFixtures / "run"));
  // The sheets of the reports not shown come from the background count.
  RunEventsWhile([&window] { return !window->AllSheetsCounted(); });
  QApplication::processEvents();
  ClickCheckListSecondSheet(*window);
  EXPECT_TRUE(ShowsText(*window, "計算点数    1"));
  window->ShowSheet(2, 5);  // no such sheet: stays
  EXPECT_EQ(window->CurrentSheet(), 1);
}

TEST(ViewerWindow, SheetFitsTheWidthUntilZoomed) {
  std::unique_ptr<ViewerWindow> window(Open(kFixtures / "run"));
  window->resize(1000, 800);
  QApplication::processEvents();
  SheetView* view = window->View();
  auto* area = qobject_cast<QWidget*>(view->parentWidget());  // the scroll area's viewport
  ASSERT_TRUE(area);
  EXPECT_NEAR(view->width(), area->width(), 2);
  const double fitted = view->Zoom();
  auto* bar = window->findChild<QToolBar*>();
  QAction* zoom_in = nullptr;
  for (QAction* a : bar->actions()) {
    if (a->text().startsWith(QStringLiteral("拡大"))) zoom_in = a;
  }
  ASSERT_TRUE(zoom_in);
  Click(bar, zoom_in);
  EXPECT_NEAR(view->Zoom(), fitted * 1.25, 1e-9);
  window->resize(1200, 800);  // zoomed: the width no longer follows the window
  QApplication::processEvents();
  EXPECT_NEAR(view->Zoom(), fitted * 1.25, 1e-9);
}

// Answers the print dialog as soon as it is shown, through its widgets.
void WhenPrintDialogOpens(const std::function<void(QPrintDialog&)>& answer) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer->stop();
    timer->deleteLater();
    answer(*dialog);
  });
  timer->start();
}

// While it lives, keeps the text of every message box shown, and closes it
// (a question answered Yes, as the print dialog's whether to overwrite a
// file).
class MessageBoxes {
 public:
  MessageBoxes() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      said << box->text();
      QAbstractButton* answer = box->button(QMessageBox::Yes);
      QTest::mouseClick(answer ? answer : box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    timer_.start(10);
  }

  QStringList said;

 private:
  QTimer timer_;
};

void TypeInto(QLineEdit* edit, const QString& text) {
  ASSERT_TRUE(edit);
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

// Chooses the dialog's PDF file output, the last of its printers (the
// only one unless the print system has printers), and types pdf's name.
void PrintToFile(QPrintDialog& dialog, const std::filesystem::path& pdf) {
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  ASSERT_TRUE(printers);
  printers->setFocus();
  QTest::keyClick(printers, Qt::Key_End);
  TypeInto(dialog.findChild<QLineEdit*>(QStringLiteral("filename")),
           QString::fromStdString(pdf.string()));
}

// Shows the options of the dialog, as its button "Options >>" does.
void ShowOptions(QPrintDialog& dialog) {
  for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
    if (b->text().endsWith(QStringLiteral(">>"))) QTest::mouseClick(b, Qt::LeftButton);
  }
}

void ClickButton(QPrintDialog& dialog, QDialogButtonBox::ButtonRole role) {
  for (QAbstractButton* b : dialog.findChild<QDialogButtonBox*>()->buttons()) {
    if (dialog.findChild<QDialogButtonBox*>()->buttonRole(b) == role) {
      QTest::mouseClick(b, Qt::LeftButton);
      return;
    }
  }
  ADD_FAILURE() << "no such button";
}

// The reports of the run folder for the settlement program, the condition
// report repeated copies times after them: a print long enough to be
// cancelled, browsed and closed in the middle.
ReportBook ManyReports(int copies) {
  ReportBook many = LoadReportBook(kFixtures / "run", kProgramFolder, ReportOwner::Settlement);
  const ReportDocument conditions = many.documents.front();
  for (int k = 0; k < copies; ++k) many.documents.push_back(conditions);
  return many;
}

// The report being printed, as the progress names it (1-based), or 0.
int ReportPrinted(const PrintProgress& progress) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("帳票 (\\d+) / ")).match(progress.Text());
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The files in pdf's folder other than pdf.
std::vector<std::filesystem::path> FilesBeside(const std::filesystem::path& pdf) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(pdf.parent_path())) {
    if (entry.path() != pdf) files.push_back(entry.path());
  }
  return files;
}

// Starts print-all into pdf through the toolbar and the print dialog, and
// lets it run until it has come to the report of part (1-based).
void PrintAllUntilReport(ViewerWindow& window, const std::filesystem::path& pdf, int part) {
  WhenPrintDialogOpens([&pdf](QPrintDialog& dialog) {
    PrintToFile(dialog, pdf);
    ClickButton(dialog, QDialogButtonBox::AcceptRole);
  });
  Click(window.findChild<QToolBar*>(), window.PrintAllAction());
  ASSERT_TRUE(window.Printing());
  auto* progress = window.findChild<PrintProgress*>();
  ASSERT_TRUE(progress);
  // The print makes the new file its sheets go into, beside pdf, at its
  // first step.
  RunEventsWhile([&] {
    return window.Printing() && (ReportPrinted(*progress) < part || FilesBeside(pdf).empty());
  });
  ASSERT_TRUE(window.Printing()) << "the print ended before its report " << part;
  ASSERT_TRUE(progress->isVisible());
  // The sheets printed so far are in a new file beside pdf.
  ASSERT_EQ(FilesBeside(pdf).size(), 1u);
}

// The sheets in a print's text, by their numbers ("ページ 2 / 3").
std::size_t SheetsIn(const std::string& text) {
  std::size_t sheets = 0;
  for (std::size_t at = text.find("ページ "); at != std::string::npos;
       at = text.find("ページ ", at + 1)) {
    ++sheets;
  }
  return sheets;
}

void WaitUntilPrinted(ViewerWindow& window) {
  RunEventsWhile([&window] { return window.Printing(); });
  ASSERT_FALSE(window.Printing());
}

// Prints to a PDF file, with no printer installed: the dialog's file
// output, the pages chosen in it.
TEST(ViewerWindow, PrintsThroughTheDialogIntoAPdfFile) {
  std::unique_ptr<ViewerWindow> window(Open(kFixtures / "run"));
  test::TempFolder folder;
  const std::filesystem::path pdf = folder.path() / "print.pdf";
  WhenPrintDialogOpens([&pdf](QPrintDialog& dialog) {
    PrintToFile(dialog, pdf);
    QTest::mouseClick(dialog.findChild<QRadioButton*>(QStringLiteral("printRange")),
                      Qt::LeftButton);
    auto* to = dialog.findChild<QSpinBox*>(QStringLiteral("to"));
    auto* from = dialog.findChild<QSpinBox*>(QStringLiteral("from"));
    ASSERT_TRUE(to && from);
    EXPECT_EQ(to->maximum(), 3);  // the sheets of the report shown
    TypeInto(to->findChild<QLineEdit*>(), QStringLiteral("3"));
    TypeInto(from->findChild<QLineEdit*>(), QStringLiteral("2"));
    ClickButton(dialog, QDialogButtonBox::AcceptRole);
  });
  auto* bar = window->findChild<QToolBar*>();
  Click(bar, window->PrintAction());
  WaitUntilPrinted(*window);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string text = test::PdfText(pdf);
  EXPECT_EQ(text.find("ページ 1 / 3"), std::string::npos);
  EXPECT_NE(text.find("ページ 2 / 3"), std::string::npos);
  EXPECT_NE(text.find("ページ 3 / 3"), std::string::npos);
  EXPECT_NE(text.find("施工期間中の載荷の扱い"), std::string::npos);
}

// Whether the widget of the dialog named name would show with its page.
bool Offered(const QWidget& dialog, const char* name) {
  const auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name));
  if (!widget) return false;
  // An option on a tab of its own shows when its tab is chosen.
  const QWidget* page = widget;
  while (page->parentWidget() && page->parentWidget() != &dialog &&
         page->parentWidget()->objectName() != QStringLiteral("qt_tabwidget_stackedwidget")) {
    page = page->parentWidget();
  }
  return widget->isVisibleTo(page);
}

// The print dialog offers only what the viewer applies: for one report the
// pages to print, for print-all no choice of pages; never reverse order,
// odd or even pages, lists of pages, and in the printer's properties never
// pages per sheet, margins or the print system's own options.
TEST(ViewerWindow, PrintDialogOffersOnlyWhatTheViewerApplies) {
  struct Option {
    const char* name;
    bool for_one;  // offered for one report
    bool for_all;  // for print-all
  };
  const std::vector<Option> options{
      {"printAll", true, false},
      {"printRange", true, false},
      {"from", true, false},
      {"printCurrentPage", true, false},
      {"pagesRadioButton", false, false},
      {"pageSetCombo", false, false},
      {"reverse", false, false},
      {"copies", true, true},
      {"collate", true, true},
      {"color", true, true},
      {"grayscale", true, true},
      {"duplex", true, true},
  };
  const std::vector<Option> properties{
      {"pageSizeCombo", true, true},
      {"landscape", true, true},
      {"topMargin", false, false},
      {"pagesPerSheetCombo", false, false},
  };
  std::unique_ptr<ViewerWindow> window(Open(kFixtures / "run"));
  for (const bool every_report : {false, true}) {
    SCOPED_TRACE(every_report ? "print-all" : "one report");
    QStringList offered, property_tabs;
    bool inspected = false;
    WhenPrintDialogOpens([&](QPrintDialog& dialog) {
      ShowOptions(dialog);
      for (const Option& o : options) {
        if (Offered(dialog, o.name)) offered << o.name;
      }
      // The printer's properties, a dialog of their own.
      auto* timer = new QTimer;
      QObject::connect(timer, &QTimer::timeout, [&, timer] {
        auto* props = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!props || props == &dialog) return;
        timer->stop();
        timer->deleteLater();
        for (const Option& o : properties) {
          if (Offered(*props, o.name)) offered << o.name;
        }
        for (QTabWidget* tabs : props->findChildren<QTabWidget*>()) {
          for (int t = 0; t < tabs->count(); ++t) {
            if (tabs->isTabVisible(t)) property_tabs << tabs->widget(t)->objectName();
          }
        }
        inspected = true;
        props->reject();
        QTimer::singleShot(0, &dialog,
                           [&dialog] { ClickButton(dialog, QDialogButtonBox::RejectRole); });
      });
      timer->start(10);
      QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("properties")),
                        Qt::LeftButton);
    });
    auto* bar = window->findChild<QToolBar*>();
    Click(bar, every_report ? window->PrintAllAction() : window->PrintAction());
    EXPECT_TRUE(inspected);
    EXPECT_FALSE(window->Printing());
    QStringList wanted;
    for (const auto* list : {&options, &properties}) {
      for (const Option& o : *list) {
        if (every_report ? o.for_all : o.for_one) wanted << o.name;
      }
    }
    EXPECT_EQ(offered.join(' ').toStdString(), wanted.join(' ').toStdString());
    EXPECT_EQ(property_tabs.join(' ').toStdString(), "tabPage");
  }
}

// The dialog's choice of the sheet shown prints that sheet alone.
TEST(ViewerWindow, PrintsTheSheetShownWhenTheDialogSaysSo) {
  std::unique_ptr<ViewerWindow> window(Open(kFixtures / "run"));
  test::TempFolder folder;
  const std::filesystem::path pdf = folder.path() / "shown.pdf";
  window->TurnPages(1);
  ASSERT_EQ(window->CurrentSheet(), 1);
  WhenPrintDialogOpens([&pdf](QPrintDialog& dialog) {
    PrintToFile(dialog, pdf);
    ShowOptions(dialog);
    auto* shown = dialog.findChild<QRadioButton*>(QStringLiteral("printCurrentPage"));
    QTest::mouseClick(shown, Qt::LeftButton);
    EXPECT_TRUE(shown->isChecked());
    ClickButton(dialog, QDialogButtonBox::AcceptRole);
  });
  Click(window->findChild<QToolBar*>(), window->PrintAction());
  WaitUntilPrinted(*window);
  const std::string text = test::PdfText(pdf);
  EXPECT_EQ(text.find("ページ 1 / 3"), std::string::npos) << text;
  EXPECT_NE(text.find("ページ 2 / 3"), std::string::npos);
  EXPECT_EQ(text.find("ページ 3 / 3"), std::string::npos);
}

// The sheet numbers of a print's text, in order ("ページ 2 / 3" gives 2).
std::vector<int> SheetNumbersIn(const std::string& text) {
  std::vector<int> numbers;
  const std::string mark = "ページ ";
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
    numbers.push_back(std::atoi(text.c_str() + at + mark.size()));
  }
  return numbers;
}

// Copies asked for a PDF file are in it: collated, the whole print again
// after itself; otherwise each sheet twice in a row.
TEST(ViewerWindow, PrintsTheCopiesAskedForIntoAPdfFile) {
  for (const bool collate : {true, false}) {
    SCOPED_TRACE(collate ? "collated" : "not collated");
    std::unique_ptr<ViewerWindow> window(Open(kFixtures / "run"));
    test::TempFolder folder;
    const std::filesystem::path pdf = folder.path() / "copies.pdf";
    WhenPrintDialogOpens([&pdf, collate](QPrintDialog& dialog) {
      PrintToFile(dialog, pdf);
      ShowOptions(dialog);
      auto* copies = dialog.findChild<QSpinBox*>(QStringLiteral("copies"));
      auto* collated = dialog.findChild<QCheckBox*>(QStringLiteral("collate"));
      ASSERT_TRUE(copies && collated);
      ASSERT_TRUE(copies->isVisible());
      TypeInto(copies->findChild<QLineEdit*>(), QStringLiteral("2"));
      if (collated->isChecked() != collate) QTest::mouseClick(collated, Qt::LeftButton);
      ASSERT_EQ(collated->isChecked(), collate);
      ClickButton(dialog, QDialogButtonBox::AcceptRole);
    });
    Click(window->findChild<QToolBar*>(), window->PrintAction());
    WaitUntilPrinted(*window);
    EXPECT_EQ(SheetNumbersIn(test::PdfText(pdf)), collate ? (std::vector<int>{1, 2, 3, 1, 2, 3})
                                                          : (std::vector<int>{1, 1, 2, 2, 3, 3}));
  }
}

TEST(ViewerWindow, PrintsEveryReportInOrderOrNothingWhenCancelled) {
  std::unique_ptr<ViewerWindow> window(Open(kFixtures / "run"));
  test::TempFolder folder;
  const std::filesystem::path pdf = folder.path() / "all.pdf";
  auto* bar = window->findChild<QToolBar*>();
  WhenPrintDialogOpens(
      [](QPrintDialog& dialog) { ClickButton(dialog, QDialogButtonBox::RejectRole); });
  Click(bar, window->PrintAllAction());
  EXPECT_FALSE(window->Printing());
  EXPECT_FALSE(std::filesystem::exists(pdf));

  WhenPrintDialogOpens([&pdf](QPrintDialog& dialog) {
    PrintToFile(dialog, pdf);
    ClickButton(dialog, QDialogButtonBox::AcceptRole);
  });
  Click(bar, window->PrintAllAction());
  WaitUntilPrinted(*window);
  const std::string text = test::PdfText(pdf);
  const std::size_t conditions = text.find("検討条件");
  const std::size_t check_list = text.find("入力条件チェックリスト");
  const std::size_t prediction = text.find("沈下算出点-No.1");
  EXPECT_NE(conditions, std::string::npos);
  EXPECT_LT(conditions, check_list);
  EXPECT_LT(check_list, prediction);
  EXPECT_NE(prediction, std::string::npos);
}

// A window over a print long enough to be cancelled, browsed and closed
// in the middle, printing into pdf_.
class LongPrintTest : public testing::Test {
 protected:
  LongPrintTest() {
    window_.resize(1000, 700);
    window_.show();
    // The contents list complete, as a user would find it.
    RunEventsWhile([this] { return !window_.AllSheetsCounted(); });
    QApplication::processEvents();
  }

  QApplication& app_ = test::QtApp();
  ViewerWindow window_{ManyReports(30), FormLibrary(kProgramFolder)};
  test::TempFolder folder_;
  const std::filesystem::path pdf_ = folder_.path() / "all.pdf";
};

// Print-all shows in the status bar which report and sheet it is printing;
// its cancel button stops it, and the printer's job is aborted: no
// half-written file is left. The window can print again afterwards.
TEST_F(LongPrintTest, ProgressShowsAndCancelAbortsThePrint) {
  PrintAllUntilReport(window_, pdf_, 2);
  auto* progress = window_.findChild<PrintProgress*>();
  // The report and its sheet (unless it is still being laid out), and
  // which of the reports it is.
  const QString label = progress->Text();
  EXPECT_TRUE(label.contains(QRegularExpression(QStringLiteral(
      "^印刷しています：(TK_DATA|tk_dt_01|CHK00000)\\.(PDT|pdt)(  ページ \\d+ / \\d+)?  "
      "帳票 \\d+ / 33$"))))
      << label.toStdString();
  EXPECT_FALSE(window_.PrintAllAction()->isEnabled());
  QTest::mouseClick(progress->CancelButton(), Qt::LeftButton);
  EXPECT_FALSE(window_.Printing());
  EXPECT_FALSE(std::filesystem::exists(pdf_));
  EXPECT_EQ(window_.statusBar()->currentMessage(), kPrintCancelledText);
  EXPECT_FALSE(progress->isVisible());
  EXPECT_TRUE(window_.PrintAllAction()->isEnabled());
  // Nothing of the cancelled print turns up later.
  QTest::qWait(100);
  EXPECT_FALSE(std::filesystem::exists(pdf_));
}

// The window takes clicks, the wheel and its commands while a print runs
// behind it, and the print is not disturbed.
TEST_F(LongPrintTest, WindowCanBeBrowsedWhilePrinting) {
  PrintAllUntilReport(window_, pdf_, 2);

  ClickCheckListSecondSheet(window_);

  auto* area = window_.findChild<QScrollArea*>();
  ASSERT_TRUE(area);
  QScrollBar* scroll = area->verticalScrollBar();
  ASSERT_GT(scroll->maximum(), 0);  // the sheet is taller than the window_
  const QPoint at = area->viewport()->rect().center();
  QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(area->viewport(), &wheel);
  EXPECT_GT(scroll->value(), 0);

  auto* bar = window_.findChild<QToolBar*>();
  QAction* next = nullptr;
  for (QAction* a : bar->actions()) {
    if (a->text().startsWith(QStringLiteral("次のページ"))) next = a;
  }
  ASSERT_TRUE(next);
  Click(bar, next);
  EXPECT_EQ(window_.CurrentDocument(), 3);
  EXPECT_TRUE(window_.Printing());

  WaitUntilPrinted(window_);
  EXPECT_FALSE(window_.findChild<PrintProgress*>()->isVisible());
  const std::string text = test::PdfText(pdf_);
  EXPECT_NE(text.find("入力条件チェックリスト"), std::string::npos);
  // Every sheet printed, the last report's last one at the end.
  EXPECT_EQ(SheetsIn(text), 3u + 1u + 2u + 30u * 3u);
  EXPECT_NE(text.rfind("ページ 3 / 3"), std::string::npos);
}

// Closing the window mid-print stops the print at once: the job is
// aborted, its file removed, and the window closes.
TEST_F(LongPrintTest, ClosingTheWindowCancelsThePrintAndCloses) {
  PrintAllUntilReport(window_, pdf_, 3);
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(window_.close());  // the close box
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_FALSE(window_.isVisible());
  EXPECT_FALSE(window_.Printing());
  EXPECT_FALSE(std::filesystem::exists(pdf_));
  QTest::qWait(100);
  EXPECT_FALSE(std::filesystem::exists(pdf_));
}

// A long print into a file that holds an earlier print, the print dialog's
// question whether to overwrite it answered Yes.
class ReprintTest : public LongPrintTest {
 protected:
  ReprintTest() { std::ofstream(pdf_, std::ios::binary) << kEarlier; }

  // Whether pdf_ holds the earlier print byte for byte.
  bool HoldsEarlier() const {
    std::ifstream in(pdf_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {}) == kEarlier;
  }
  // pdf_ holds the earlier print, and no file is beside it.
  void ExpectEarlierAlone() const {
    EXPECT_TRUE(HoldsEarlier());
    EXPECT_TRUE(FilesBeside(pdf_).empty());
  }

  const std::string kEarlier = std::string("%PDF-1.4 earlier print\n\0\xff", 25);
  MessageBoxes boxes_;
};

// Cancelled half way, or the window closed, the print leaves the earlier
// file as it was, and nothing beside it, also later.
TEST_F(ReprintTest, CancelledPrintLeavesTheEarlierFileAsItWas) {
  PrintAllUntilReport(window_, pdf_, 2);
  EXPECT_EQ(boxes_.said.size(), 1);  // whether to overwrite the file
  EXPECT_TRUE(HoldsEarlier());       // while the print goes into a file beside it
  QTest::mouseClick(window_.findChild<PrintProgress*>()->CancelButton(), Qt::LeftButton);
  EXPECT_FALSE(window_.Printing());
  ExpectEarlierAlone();
  QTest::qWait(100);
  ExpectEarlierAlone();
}

TEST_F(ReprintTest, ClosingTheWindowLeavesTheEarlierFileAsItWas) {
  PrintAllUntilReport(window_, pdf_, 3);
  EXPECT_TRUE(window_.close());
  EXPECT_FALSE(window_.Printing());
  ExpectEarlierAlone();
  QTest::qWait(100);
  ExpectEarlierAlone();
}

// A print whose new file was taken away before it could take the earlier
// one's place (another program cleared the folder) fails: the earlier file
// stays, and the user is told so.
TEST_F(ReprintTest, FailedPrintLeavesTheEarlierFileAsItWasAndSaysSo) {
  PrintAllUntilReport(window_, pdf_, 2);
  std::filesystem::remove(FilesBeside(pdf_).at(0));
  WaitUntilPrinted(window_);
  RunEventsWhile([&] { return boxes_.said.size() < 2; });
  ASSERT_EQ(boxes_.said.size(), 2);
  EXPECT_TRUE(boxes_.said[1].startsWith(
      QStringLiteral("「%1」に印刷できませんでした。").arg(QString::fromStdString(pdf_.string()))));
  EXPECT_TRUE(boxes_.said[1].endsWith(QStringLiteral("元のファイルはそのままです。")));
  ExpectEarlierAlone();
}

// The disk fills up during the print: the earlier file stays byte for byte,
// nothing is left beside it, and the message names the file and the cause.
TEST_F(ReprintTest, FullDiskLeavesTheEarlierFileAsItWasAndSaysWhy) {
  const test::FileSizeLimit full(200 * 1000);
  PrintAllUntilReport(window_, pdf_, 1);
  WaitUntilPrinted(window_);
  RunEventsWhile([&] { return boxes_.said.size() < 2; });
  ASSERT_EQ(boxes_.said.size(), 2);
  const QString& said = boxes_.said[1];
  EXPECT_TRUE(said.startsWith(
      QStringLiteral("「%1」に印刷できませんでした。").arg(QString::fromStdString(pdf_.string()))))
      << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("（ディスクに空きがありません）。")))
      << said.toStdString();
  EXPECT_TRUE(said.endsWith(QStringLiteral("\n元のファイルはそのままです。")));
  ExpectEarlierAlone();
}

TEST_F(ReprintTest, FinishedPrintTakesTheEarlierFilesPlace) {
  PrintAllUntilReport(window_, pdf_, 2);
  WaitUntilPrinted(window_);
  EXPECT_TRUE(FilesBeside(pdf_).empty());
  EXPECT_EQ(SheetsIn(test::PdfText(pdf_)), 3u + 1u + 2u + 30u * 3u);
}

// The print system as a log: the jobs handed to it, with the sheets each
// file held.
struct LoggingHandOver : test::HeldHandOver {
  LoggingHandOver() {
    seen = [this](const PrinterJob& job, const std::filesystem::path& file) {
      jobs.push_back(job);
      texts.push_back(std::filesystem::exists(file) ? test::PdfText(file) : "");
    };
  }

  std::vector<PrinterJob> jobs;
  std::vector<std::string> texts;
};

// The jobs the print system has or had for printer, as lpstat lists them;
// nothing when it cannot tell.
std::optional<int> JobsOf(const QString& printer) {
  QProcess lpstat;
  lpstat.start(QStringLiteral("lpstat"),
               {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), printer});
  if (!lpstat.waitForFinished() || lpstat.exitCode() != 0) return std::nullopt;
  return static_cast<int>(lpstat.readAllStandardOutput().count('\n'));
}

// A long print for a printer of the print system, chosen in the dialog as
// it comes up; what is handed over goes to a log, never to the printer.
// Runs only where the print system has a printer and lpstat reads its jobs.
class PrinterPrintTest : public LongPrintTest {
 protected:
  void SetUp() override {
    const QString printer = QPrinterInfo::defaultPrinterName();
    if (printer.isEmpty() || !JobsOf(printer)) {
      GTEST_SKIP() << "the print system has no printer to choose, or no lpstat";
    }
    jobs_before_ = *JobsOf(printer);
    auto hand_over = std::make_unique<LoggingHandOver>();
    handed_ = hand_over.get();
    window_.SetPrintHandOver(std::move(hand_over));
  }

  // Starts print-all on the printer the dialog comes up with.
  void PrintAll() {
    WhenPrintDialogOpens([this](QPrintDialog& dialog) {
      chosen_ = dialog.findChild<QComboBox*>(QStringLiteral("printers"))->currentText();
      ClickButton(dialog, QDialogButtonBox::AcceptRole);
    });
    Click(window_.findChild<QToolBar*>(), window_.PrintAllAction());
    ASSERT_TRUE(window_.Printing());
  }

  // The print files in the temporary folders (the log reads their text
  // into files beside them).
  int TemporaryFiles() const {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp_.path())) {
      if (entry.is_regular_file() && entry.path().extension() == ".pdf") ++files;
    }
    return files;
  }

  test::TempFolder temp_;
  test::ScopedEnv tmpdir_{"TMPDIR", temp_.path().c_str()};
  LoggingHandOver* handed_ = nullptr;  // the window's
  QString chosen_;
  int jobs_before_ = 0;
};

TEST_F(PrinterPrintTest, FinishedPrintGoesToThePrinterOnce) {
  PrintAll();
  WaitUntilPrinted(window_);
  ASSERT_EQ(handed_->jobs.size(), 1u);
  EXPECT_EQ(QString::fromStdString(handed_->jobs[0].printer), chosen_);
  EXPECT_EQ(QString::fromStdString(handed_->jobs[0].title), kViewerTitle);
  // Every sheet of the 33 reports, in one file.
  const std::string& text = handed_->texts[0];
  EXPECT_EQ(SheetsIn(text), 3u + 1u + 2u + 30u * 3u);
  EXPECT_EQ(JobsOf(chosen_), jobs_before_);  // but through the hand-over
  EXPECT_TRUE(std::filesystem::is_empty(temp_.path()));
}

// Cancelled half way, the print sends nothing to the printer, and its file
// goes.
TEST_F(PrinterPrintTest, CancelSendsNothingToThePrinter) {
  PrintAll();
  auto* progress = window_.findChild<PrintProgress*>();
  RunEventsWhile([&] { return window_.Printing() && ReportPrinted(*progress) < 2; });
  ASSERT_TRUE(window_.Printing());
  EXPECT_EQ(TemporaryFiles(), 1);  // the sheets printed so far
  QTest::mouseClick(progress->CancelButton(), Qt::LeftButton);
  EXPECT_FALSE(window_.Printing());
  EXPECT_EQ(window_.statusBar()->currentMessage(), kPrintCancelledText);
  QTest::qWait(100);
  EXPECT_TRUE(handed_->jobs.empty());
  EXPECT_EQ(JobsOf(chosen_), jobs_before_);  // nothing reached the print system
  EXPECT_TRUE(std::filesystem::is_empty(temp_.path()));
}

// A print the print system does not take says why, as the hand-over gave it.
TEST_F(PrinterPrintTest, PrintThePrinterDoesNotTakeSaysWhy) {
  handed_->refusal = "プリンタ「X」に印刷を送れませんでした。";
  MessageBoxes boxes;
  PrintAll();
  WaitUntilPrinted(window_);
  RunEventsWhile([&] { return boxes.said.isEmpty(); });
  EXPECT_EQ(boxes.said, QStringList{QStringLiteral("プリンタ「X」に印刷を送れませんでした。")});
  EXPECT_EQ(handed_->jobs.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(temp_.path()));
}

// Every sheet printed, the print goes to the printer behind the window: the
// status bar says so, with no cancel button to press, and the window can be
// browsed meanwhile. Once the print system has the file, the file goes.
TEST_F(PrinterPrintTest, WindowStaysUsableWhileThePrintGoesToThePrinter) {
  handed_->held = true;
  PrintAll();
  RunEventsWhile([&] { return !handed_->Holding(); });
  ASSERT_TRUE(handed_->Holding());
  QTest::qWait(50);  // the print system is slow
  auto* progress = window_.findChild<PrintProgress*>();
  EXPECT_TRUE(progress->isVisible());
  EXPECT_EQ(progress->Text(), QStringLiteral("プリンタに送っています：") + chosen_);
  EXPECT_FALSE(progress->CancelButton()->isEnabled());
  QTest::mouseClick(progress->CancelButton(), Qt::LeftButton);
  EXPECT_TRUE(window_.Printing());
  EXPECT_EQ(TemporaryFiles(), 1);  // for the print system to read
  ClickCheckListSecondSheet(window_);

  handed_->End();
  WaitUntilPrinted(window_);
  EXPECT_FALSE(progress->isVisible());
  EXPECT_TRUE(window_.PrintAllAction()->isEnabled());
  EXPECT_EQ(handed_->jobs.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(temp_.path()));
}

// Closing the window while the print goes to the printer closes it at once
// and does not take the print back: its file stays until the print system
// has taken it, or the window goes. A failure then has nobody to tell.
TEST_F(PrinterPrintTest, ClosingWhileThePrintGoesToThePrinterLetsItGo) {
  handed_->held = true;
  PrintAll();
  RunEventsWhile([&] { return !handed_->Holding(); });
  ASSERT_TRUE(handed_->Holding());
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(window_.close());
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_FALSE(window_.isVisible());
  QTest::qWait(50);
  EXPECT_TRUE(handed_->let_go.empty());
  EXPECT_EQ(TemporaryFiles(), 1);

  MessageBoxes boxes;
  handed_->refusal = "プリンタ「X」に印刷を送れませんでした。";
  handed_->End();
  WaitUntilPrinted(window_);
  QTest::qWait(100);
  EXPECT_EQ(boxes.said, QStringList());
  EXPECT_TRUE(std::filesystem::is_empty(temp_.path()));
}

// Many reports: the window shows the first at once, lays out a report when
// it is turned to, and the contents list gets every report's sheets from
// the background count.
TEST(ViewerWindow, LaysOutReportsWhenTheyAreFirstShown) {
  test::QtApp();
  ReportBook many = LoadReportBook(kFixtures / "run", kProgramFolder, ReportOwner::Settlement);
  ASSERT_EQ(many.documents.size(), 3u);
  const ReportDocument conditions = many.documents.front();
  for (int k = 0; k < 60; ++k) many.documents.push_back(conditions);
  const std::size_t documents = many.documents.size();
  // Only the first report is laid out before the window shows.
  ViewerWindow window(std::move(many), FormLibrary(kProgramFolder));
  window.show();
  EXPECT_FALSE(window.AllSheetsCounted());
  EXPECT_EQ(window.CurrentDocument(), 0);
  EXPECT_TRUE(ShowsText(window, "ページ 1 / 3"));
  // Turning back from the first sheet of the last report lands on the last
  // sheet of the one before, counted or not.
  window.ShowSheet(static_cast<int>(documents) - 1, 0);
  window.TurnPages(-1);
  EXPECT_EQ(window.CurrentDocument(), static_cast<int>(documents) - 2);
  EXPECT_EQ(window.CurrentSheet(), 2);
  EXPECT_TRUE(ShowsText(window, "ページ 3 / 3"));
  RunEventsWhile([&window] { return !window.AllSheetsCounted(); });
  QApplication::processEvents();
  ASSERT_TRUE(window.AllSheetsCounted());
  auto* contents = window.findChild<QTreeWidget*>();
  ASSERT_EQ(contents->topLevelItemCount(), static_cast<int>(documents));
  for (int d = 0; d < contents->topLevelItemCount(); ++d) {
    EXPECT_EQ(contents->topLevelItem(d)->childCount(), d == 1 ? 1 : d == 2 ? 2 : 3) << d;
  }
  // Counting did not move the sheet shown.
  EXPECT_EQ(window.CurrentDocument(), static_cast<int>(documents) - 2);
  EXPECT_EQ(window.CurrentSheet(), 2);
}

// The background count waits for the first sheet to be painted, so that
// it takes no processor time from the window's first showing.
TEST(ViewerWindow, CountsSheetsOnlyOnceTheFirstSheetIsPainted) {
  test::QtApp();
  ViewerWindow window(ManyReports(10), FormLibrary(kProgramFolder));
  QTest::qWait(300);  // long enough to count these reports many times over
  auto* contents = window.findChild<QTreeWidget*>();
  EXPECT_EQ(contents->topLevelItem(0)->childCount(), 3);  // laid out to be shown
  EXPECT_EQ(contents->topLevelItem(1)->childCount(), 0);
  EXPECT_FALSE(window.AllSheetsCounted());
  window.show();
  RunEventsWhile([&window] { return !window.AllSheetsCounted(); });
  QApplication::processEvents();
  EXPECT_TRUE(window.AllSheetsCounted());
  EXPECT_EQ(contents->topLevelItem(12)->childCount(), 3);
}

TEST(ViewerWindow, NamesUnreadableFilesAndGoesOn) {
  std::unique_ptr<ViewerWindow> window(Open(kFixtures / "broken"));
  EXPECT_EQ(window->StartupMessage(), QStringLiteral("「TK_DATA.PDT」の 4 行目を読めません。\n"
                                                     "「YOSOKU2.PZK」の 5 行目を読めません。"));
  EXPECT_EQ(window->Documents(), 2);
  EXPECT_TRUE(ShowsText(*window, "「C_LIST00.PFM」が見つかりません。"));
  window->TurnPages(1);
  EXPECT_TRUE(ShowsText(*window, "「YOSOKU2.PZK」の 5 行目を読めません。"));
  EXPECT_TRUE(window->ShownSheet()->plots.empty());
}

TEST(ViewerWindow, SaysSoWhenThereIsNoReport) {
  test::TempFolder folder;
  std::unique_ptr<ViewerWindow> window(Open(folder.path()));
  EXPECT_EQ(window->StartupMessage(), kNoReportText);
  EXPECT_EQ(window->ShownSheet(), nullptr);
  window->TurnPages(1);
  EXPECT_EQ(window->CurrentDocument(), -1);
}

TEST(ViewerWindow, ShowsAReportWithoutRecords) {
  test::QtApp();
  ReportBook book;
  book.documents.push_back(
      {ReportKind::Position, "TK_DT_01.PDT", "沈下算出点-No.01", {}, "", "", {}});
  ViewerWindow window(std::move(book), FormLibrary(kProgramFolder));
  ASSERT_NE(window.ShownSheet(), nullptr);
  EXPECT_TRUE(ShowsText(window, "この帳票にはページがありません。"));
}

}  // namespace
}  // namespace report_viewer::qt
