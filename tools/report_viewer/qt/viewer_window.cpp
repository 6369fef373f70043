/*
 * The main window: a contents tree of reports and their sheets beside a scrolled SheetView, with
 * commands for printing, turning pages and zooming. Sheets are laid out on demand through a
 * LayoutCache that keeps a few layouts. Once the first sheet has been painted, a SheetCounter
 * counts the sheets of the reports whose counts are not yet known, and each count is posted back
 * to the event loop to fill in that report's sheet items. Only one PrintJob runs at a time; its
 * steps drive the status-bar progress, and its end turns the print commands back on.
 */
#include "tools/report_viewer/qt/viewer_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaObject>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>

#include "tools/report_viewer/print_choice.h"
#include "tools/report_viewer/qt/lp_hand_over.h"
#include "tools/report_viewer/qt/print_dialog_limits.h"
#include "tools/report_viewer/qt/print_job.h"
#include "tools/report_viewer/qt/print_output.h"
#include "tools/report_viewer/qt/print_progress.h"
#include "tools/report_viewer/qt/sheet_view.h"
#include "tools/report_viewer/qt/viewer_texts.h"
#include "tools/report_viewer/viewer_problems.h"

namespace report_viewer::qt {
namespace {

// Item data roles: each tree item carries its report index and its 0-based sheet.
constexpr int kDocumentRole = Qt::UserRole;
constexpr int kSheetRole = Qt::UserRole + 1;
constexpr double kZoomStep = 1.25;
// Laid-out reports held at once: the one shown, the one printing and a few
// the user turns back to. The largest report lays out in a few tenths of a
// second, and a report takes some megabytes laid out.
constexpr std::size_t kKeptLayouts = 4;

// What the print dialog was answered. A printer makes the copies asked for
// itself (PrinterJob); Qt's PDF file holds one unless they are printed into
// it.
PrintChoice ChoiceOf(const QPrinter& printer, bool every_report) {
  PrintChoice choice;
  choice.every_report = every_report;
  // Copies and collation are recorded only for a PDF file; for a printer they stay at the choice's
  // defaults, because PrinterJob carries them.
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    choice.copies = printer.copyCount();
    choice.collate = printer.collateCopies();
  }
  switch (printer.printRange()) {
    case QPrinter::CurrentPage:
      choice.range = PrintRange::ShownSheet;
      break;
    case QPrinter::PageRange:
      choice.range = PrintRange::Sheets;
      choice.from = printer.fromPage();
      choice.to = printer.toPage();
      break;
    // Any range other than the current page or a page range prints everything.
    default:
      choice.range = PrintRange::All;
      break;
  }
  return choice;
}

}  // namespace

ViewerWindow::ViewerWindow(ReportBook book, FormLibrary forms, QWidget* parent)
    : ViewerWindow(ReportShelf::Holding(std::move(book)), std::move(forms), parent) {}

ViewerWindow::ViewerWindow(std::shared_ptr<ReportShelf> shelf, FormLibrary forms, QWidget* parent)
    : QMainWindow(parent),
      shelf_(std::move(shelf)),
      forms_(std::move(forms)),
      layouts_(std::make_unique<LayoutCache>(shelf_, forms_, kKeptLayouts)),
      hand_over_(std::make_unique<LpHandOver>()) {
  setWindowTitle(kViewerTitle);
  contents_ = new QTreeWidget;
  contents_->setHeaderLabel(QStringLiteral("帳票"));
  view_ = new SheetView;
  sheet_area_ = new QScrollArea;
  sheet_area_->setWidget(view_);
  sheet_area_->setAlignment(Qt::AlignHCenter);
  sheet_area_->setBackgroundRole(QPalette::Dark);
  // The viewport is watched for resizes so that fit-to-width can follow them, and the view is
  // watched for its first paint, which starts the counting.
  sheet_area_->viewport()->installEventFilter(this);
  view_->installEventFilter(this);
  auto* splitter = new QSplitter;
  splitter->addWidget(contents_);
  splitter->addWidget(sheet_area_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({260, 840});
  setCentralWidget(splitter);
  resize(1100, 860);
  BuildContents();
  BuildCommands();
  progress_ = new PrintProgress;
  progress_->hide();
  statusBar()->addPermanentWidget(progress_);
  connect(progress_->CancelButton(), &QPushButton::clicked, this, [this] { CancelPrint(); });
  // With no reports there is no sheet to show, so the status bar says so instead.
  if (layouts_->Documents() > 0) {
    ShowSheet(0, 0);
  } else {
    statusBar()->showMessage(kNoReportText);
  }
}

void ViewerWindow::SetPrintHandOver(std::unique_ptr<PrintHandOver> hand_over) {
  // The hand-over is swapped only while no print runs, because a running PrintOutput holds a
  // reference to the current one.
  if (!job_) hand_over_ = std::move(hand_over);
}

ViewerWindow::~ViewerWindow() {
  // The job and the counter are let go before the rest of the window's members: the job's output
  // refers to hand_over_, and the counter's callback posts to this window.
  job_.reset();
  counter_.reset();
}

void ViewerWindow::BuildContents() {
  for (int d = 0; d < layouts_->Documents(); ++d) {
    auto* item = new QTreeWidgetItem(contents_, {Caption(d)});
    item->setData(0, kDocumentRole, d);
    // A report's own item points at its first sheet.
    item->setData(0, kSheetRole, 0);
    AddSheetItems(d);
  }
  connect(contents_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) ShowSheet(item->data(0, kDocumentRole).toInt(), item->data(0, kSheetRole).toInt());
  });
}

void ViewerWindow::AddSheetItems(int document) {
  QTreeWidgetItem* item = contents_->topLevelItem(document);
  const auto sheets = layouts_->SheetCount(document);
  // Nothing is added when the report is unknown, its count is not yet known, or its children are
  // already there, so the repeated calls from ShowSheet and SheetsCounted add the items only once.
  if (!item || !sheets || item->childCount() > 0) return;
  QList<QTreeWidgetItem*> children;
  for (int s = 0; s < *sheets; ++s) {
    auto* sheet = new QTreeWidgetItem({QStringLiteral("%1 ページ").arg(s + 1)});
    sheet->setData(0, kDocumentRole, document);
    sheet->setData(0, kSheetRole, s);
    children.push_back(sheet);
  }
  // Adding the sheets must not move the selection or show another sheet.
  const QSignalBlocker block(contents_);
  item->addChildren(children);
  item->setExpanded(true);
}

void ViewerWindow::StartCounting() {
  std::vector<int> rest;
  for (int d = 0; d < layouts_->Documents(); ++d) {
    // Only reports with no known count are counted.
    if (!layouts_->SheetCount(d)) rest.push_back(d);
  }
  if (rest.empty()) return;
  counter_ = std::make_unique<SheetCounter>(
      shelf_, forms_, std::move(rest), [this](int document, int sheets) {
        // The count is posted to the window's event loop, so SheetsCounted runs on the window's
        // thread whichever thread reports it.
        QMetaObject::invokeMethod(
            this, [this, document, sheets] { SheetsCounted(document, sheets); },
            Qt::QueuedConnection);
      });
}

void ViewerWindow::SheetsCounted(int document, int sheets) {
  // A count already known, for example from a layout, is kept rather than overwritten.
  if (!layouts_->SheetCount(document)) layouts_->SetSheetCount(document, sheets);
  AddSheetItems(document);
  // Reports read behind the window may hold files that cannot be read: told
  // once all are read, as the start-up message would have told them.
  if (startup_shown_ && AllSheetsCounted() && shelf_->Problems().size() > problems_told_) {
    // Deferred with a zero timer, so the message box opens after this call returns rather than
    // inside it.
    QTimer::singleShot(0, this, [this] { ShowStartupMessage(); });
  }
}

bool ViewerWindow::AllSheetsCounted() const {
  for (int d = 0; d < layouts_->Documents(); ++d) {
    if (!layouts_->SheetCount(d)) return false;
  }
  return true;
}

void ViewerWindow::BuildCommands() {
  print_ = new QAction(QStringLiteral("印刷(&P)..."), this);
  print_->setShortcut(QKeySequence::Print);
  print_->setToolTip(QStringLiteral("表示中の帳票を印刷します"));
  connect(print_, &QAction::triggered, this, [this] { Print(false); });
  print_all_ = new QAction(QStringLiteral("すべての帳票を印刷(&A)..."), this);
  print_all_->setToolTip(QStringLiteral("一覧のすべての帳票を続けて印刷します"));
  connect(print_all_, &QAction::triggered, this, [this] { Print(true); });
  auto* previous = new QAction(QStringLiteral("前のページ(&B)"), this);
  previous->setShortcut(QKeySequence::MoveToPreviousPage);
  connect(previous, &QAction::triggered, this, [this] { TurnPages(-1); });
  auto* next = new QAction(QStringLiteral("次のページ(&N)"), this);
  next->setShortcut(QKeySequence::MoveToNextPage);
  connect(next, &QAction::triggered, this, [this] { TurnPages(1); });
  auto* zoom_in = new QAction(QStringLiteral("拡大(&I)"), this);
  zoom_in->setShortcut(QKeySequence::ZoomIn);
  connect(zoom_in, &QAction::triggered, this,
          [this] { SetZoom(view_->Zoom() * kZoomStep, false); });
  auto* zoom_out = new QAction(QStringLiteral("縮小(&O)"), this);
  zoom_out->setShortcut(QKeySequence::ZoomOut);
  connect(zoom_out, &QAction::triggered, this,
          [this] { SetZoom(view_->Zoom() / kZoomStep, false); });
  auto* fit = new QAction(QStringLiteral("幅に合わせる(&W)"), this);
  fit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  connect(fit, &QAction::triggered, this,
          [this] { SetZoom(SheetView::ZoomForWidth(sheet_area_->viewport()->width()), true); });
  auto* close = new QAction(QStringLiteral("閉じる(&X)"), this);
  connect(close, &QAction::triggered, this, &QWidget::close);

  QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  file->addAction(print_);
  file->addAction(print_all_);
  file->addSeparator();
  file->addAction(close);
  QMenu* view = menuBar()->addMenu(QStringLiteral("表示(&V)"));
  view->addAction(previous);
  view->addAction(next);
  view->addSeparator();
  view->addAction(zoom_in);
  view->addAction(zoom_out);
  view->addAction(fit);
  QToolBar* bar = addToolBar(QStringLiteral("操作"));
  bar->addAction(print_);
  bar->addAction(print_all_);
  bar->addSeparator();
  bar->addAction(previous);
  bar->addAction(next);
  bar->addSeparator();
  bar->addAction(zoom_in);
  bar->addAction(zoom_out);
  bar->addAction(fit);
}

bool ViewerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::Paint && !counting_) {
    // Once the first sheet is on the screen.
    counting_ = true;
    // Deferred, so counting starts after the paint that triggered it has finished; counting_ makes
    // this happen once.
    QTimer::singleShot(0, this, [this] { StartCounting(); });
  }
  // Only a fit-to-width zoom follows the viewport's size; any other zoom clears fit_width_ and
  // stays as set.
  if (watched == sheet_area_->viewport() && event->type() == QEvent::Resize && fit_width_) {
    // The scroll bar that a taller sheet needs takes its width too.
    const int width = sheet_area_->viewport()->width();
    SetZoom(SheetView::ZoomForWidth(width), true);
  }
  return QMainWindow::eventFilter(watched, event);
}

void ViewerWindow::SetZoom(double zoom, bool fit_width) {
  fit_width_ = fit_width;
  // The view is resized only for a real change, so a resize that yields the same zoom leaves the
  // widget alone.
  if (std::abs(zoom - view_->Zoom()) > 1e-9) view_->SetZoom(zoom);
}

QString ViewerWindow::StartupMessage() const {
  return ProblemsMessage(0);
}

QString ViewerWindow::ProblemsMessage(std::size_t from) const {
  const std::vector<LoadProblem> problems = shelf_->Problems();
  // With no reports and no problems, the message is just that there is nothing to show.
  if (shelf_->Documents() == 0 && problems.empty()) return kNoReportText;
  QStringList lines;
  for (std::size_t k = from; k < problems.size(); ++k) {
    // Only unreadable files are listed; other kinds of problem are left out of the message.
    if (problems[k].kind == LoadProblem::Kind::Unreadable) {
      lines << QString::fromStdString(ProblemText(problems[k]));
    }
  }
  if (shelf_->Documents() == 0) lines << kNoReportText;
  return lines.join(QLatin1Char('\n'));
}

void ViewerWindow::ShowStartupMessage() {
  startup_shown_ = true;
  // The first call reports every problem from the start; later calls report only the problems
  // added since the last message, counted by problems_told_.
  const std::size_t from = problems_told_;
  problems_told_ = shelf_->Problems().size();
  const QString text = from == 0 ? StartupMessage() : ProblemsMessage(from);
  // An empty text opens no box.
  if (!text.isEmpty()) QMessageBox::warning(this, kViewerTitle, text);
}

QString ViewerWindow::Caption(int document) const {
  return DocumentCaption(shelf_->FileName(document), shelf_->Title(document));
}

const Sheet* ViewerWindow::ShownSheet() const {
  return view_->CurrentSheet();
}

void ViewerWindow::ShowSheet(int document, int sheet) {
  if (document < 0 || document >= layouts_->Documents() || sheet < 0) return;
  if (sheet >= layouts_->SheetsOf(document)) return;
  // A different sheet starts at its top; showing the same sheet again keeps the scroll position.
  if (current_ != std::pair(document, sheet)) sheet_area_->verticalScrollBar()->setValue(0);
  current_ = {document, sheet};
  // shown_ holds the layout, so the sheet pointer passed to the view stays valid whatever the
  // cache lets go later.
  shown_ = layouts_->Layout(document);
  AddSheetItems(document);
  view_->SetSheet(&shown_->sheets[static_cast<std::size_t>(sheet)]);
  statusBar()->showMessage(
      Caption(document) + QStringLiteral("  ") +
      QString::fromStdString(SheetNumberText(sheet + 1, static_cast<int>(shown_->sheets.size()))));
  // Keep the contents list on the sheet shown, without coming back here.
  const QSignalBlocker block(contents_);
  QTreeWidgetItem* item = contents_->topLevelItem(document);
  // The sheet's own item is selected when the report's sheet items exist; otherwise the report's
  // item is.
  if (item && sheet < item->childCount()) item = item->child(sheet);
  contents_->setCurrentItem(item);
}

void ViewerWindow::TurnPages(int delta) {
  auto [d, s] = current_;
  // A negative report means no sheet is shown.
  if (d < 0) return;
  // Every report has at least one sheet; the counts of the reports passed
  // over are known or found here.
  for (; delta > 0; --delta) {
    if (s + 1 < layouts_->SheetsOf(d)) {
      ++s;
    } else if (d + 1 < layouts_->Documents()) {
      ++d;
      s = 0;
    } else {
      break;
    }
  }
  for (; delta < 0; ++delta) {
    if (s > 0) {
      --s;
    } else if (d > 0) {
      --d;
      // Stepping back across a report lands on the last sheet of the previous one.
      s = layouts_->SheetsOf(d) - 1;
    } else {
      break;
    }
  }
  // At either end the loops stop, and the first or last sheet is shown again.
  ShowSheet(d, s);
}

void ViewerWindow::closeEvent(QCloseEvent* event) {
  // Closing while printing cancels the print: its job is aborted and the
  // window closes at once. A print on its way to the printer has ended and
  // was asked for: the window closes at once all the same, and the print
  // goes on until it has gone or the window goes (see
  // PrintHandOver::Sending).
  if (job_ && job_->Run().state() == PrintRun::State::Printing) CancelPrint();
  QMainWindow::closeEvent(event);
}

void ViewerWindow::Print(bool every_report) {
  // Needs a shown report, and only one print can run at a time.
  if (current_.first < 0 || job_) return;
  const int document = current_.first;
  const int sheets = layouts_->SheetsOf(document);
  // The dialog opens on A4 portrait, with the full page and no Qt margins.
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageOrientation(QPageLayout::Portrait);
  printer->setFullPage(true);
  printer->setDocName(every_report ? kViewerTitle
                                   : QString::fromStdString(shelf_->FileName(document)));
  {
    // The dialog is scoped so that it is destroyed before the printer is handed to PrintOutput
    // below.
    QPrintDialog dialog(printer.get(), this);
    dialog.setWindowTitle(every_report ? QStringLiteral("すべての帳票を印刷")
                                       : QStringLiteral("帳票印刷"));
    if (!every_report) {
      // A single report offers a range within its own sheets and the current page; printing every
      // report offers no page range.
      dialog.setMinMax(1, sheets);
      dialog.setOption(QAbstractPrintDialog::PrintPageRange);
      dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    } else {
      dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    }
    LimitPrintDialog(dialog, every_report);
    // Cancelling the dialog leaves everything as it was.
    if (dialog.exec() != QDialog::Accepted) return;
  }
  std::vector<PrintPart> parts = PartsToPrint(
      ChoiceOf(*printer, every_report), layouts_->Documents(), {document, current_.second, sheets});
  // A choice that selects no sheets starts no print.
  if (parts.empty()) return;
  // The print commands stay disabled until FinishPrint runs.
  print_->setEnabled(false);
  print_all_->setEnabled(false);
  std::optional<PrinterJob> to_printer = PrinterJobOf(*printer);
  auto output =
      std::make_unique<PrintOutput>(std::move(printer), std::move(to_printer), *hand_over_);
  job_ = std::make_unique<PrintJob>(std::move(output), *layouts_, std::move(parts),
                                    [this](const PrintRun& run) { PrintStepped(run); });
  // Shows the starting state at once, before the job's first step.
  PrintStepped(job_->Run());
}

void ViewerWindow::PrintStepped(const PrintRun& run) {
  switch (run.state()) {
    case PrintRun::State::Printing: {
      const PrintStep at = run.Where();
      progress_->Show(at, shelf_->FileName(at.document));
      break;
    }
    case PrintRun::State::Sending:
      // A missing printer name becomes empty, which the text shows as the default printer.
      progress_->ShowSending(job_->Printer().value_or(std::string()));
      break;
    default:
      // Ended from the event loop: the job that calls here is still stepping.
      QTimer::singleShot(0, this, [this] { FinishPrint(); });
      break;
  }
}

void ViewerWindow::CancelPrint() {
  // A print on its way to the printer cannot be taken back.
  if (!job_ || job_->Run().state() != PrintRun::State::Printing) return;
  // Cancel ends the run at once, so FinishPrint can tidy up here instead of waiting for the job's
  // callback.
  job_->Cancel();
  FinishPrint();
}

void ViewerWindow::FinishPrint() {
  // Returns while the job is still printing or sending, so an early call leaves the job running.
  if (!job_ || job_->Run().state() == PrintRun::State::Printing ||
      job_->Run().state() == PrintRun::State::Sending) {
    return;
  }
  const PrintRun::State state = job_->Run().state();
  // The problem is read before job_ is reset, because it comes from the job's output.
  const std::optional<std::string> problem = job_->Problem();
  job_.reset();
  progress_->hide();
  print_->setEnabled(true);
  print_all_->setEnabled(true);
  // A cancelled print is reported in the status bar; a successful one is not announced at all.
  if (state == PrintRun::State::Cancelled) {
    statusBar()->showMessage(kPrintCancelledText);
  } else if (state == PrintRun::State::Failed && isVisible()) {
    // A print that failed once the window was closed has nobody to tell.
    QMessageBox::warning(this, kViewerTitle,
                         problem ? QString::fromStdString(*problem) : kPrintFailedText);
  }
}

}  // namespace report_viewer::qt
