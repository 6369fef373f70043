/*
 * Builds the viewer's main window from a report book. Every document is laid out once into sheets
 * and listed in a tree with one child per sheet. The chosen sheet is shown in a scroll area.
 * order_ holds each (document, sheet) pair in tree order; ShowSheet checks against it and
 * TurnPages steps through it. current_ records the pair shown, and fit_width_ decides whether
 * viewport resizes refit the zoom. Printing picks sheets from the current document or from all
 * layouts.
 */
#include "tools/report_viewer/viewer_window.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>

#include "tools/report_viewer/sheet_painter.h"
#include "tools/report_viewer/sheet_view.h"
#include "tools/report_viewer/viewer_problems.h"
#include "tools/report_viewer/viewer_texts.h"

namespace report_viewer {
namespace {

// Each tree item carries its document index and sheet index in these roles, which are read back
// when it becomes current.
constexpr int kDocumentRole = Qt::UserRole;
constexpr int kSheetRole = Qt::UserRole + 1;
// Zoom in multiplies and zoom out divides by this factor, so one of each returns to the same zoom.
constexpr double kZoomStep = 1.25;

}  // namespace

ViewerWindow::ViewerWindow(ReportBook book, FormLibrary forms, QWidget* parent)
    : QMainWindow(parent), book_(std::move(book)) {
  // layouts_ is filled only here, in document order, so the same index addresses a document and
  // its layout.
  for (const ReportDocument& doc : book_.documents) layouts_.push_back(LayOutDocument(doc, forms));
  setWindowTitle(kViewerTitle);
  contents_ = new QTreeWidget;
  contents_->setHeaderLabel(QStringLiteral("帳票"));
  view_ = new SheetView;
  sheet_area_ = new QScrollArea;
  sheet_area_->setWidget(view_);
  sheet_area_->setAlignment(Qt::AlignHCenter);
  sheet_area_->setBackgroundRole(QPalette::Dark);
  // The viewport's resize events reach eventFilter, which refits the sheet while fit-to-width is
  // on.
  sheet_area_->viewport()->installEventFilter(this);
  auto* splitter = new QSplitter;
  splitter->addWidget(contents_);
  splitter->addWidget(sheet_area_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({260, 840});
  setCentralWidget(splitter);
  resize(1100, 860);
  BuildContents();
  BuildCommands();
  // order_ is empty when there are no documents or none has a sheet; otherwise its first pair is
  // the first sheet of the first report.
  if (!order_.empty()) {
    ShowSheet(order_.front().first, order_.front().second);
  } else {
    statusBar()->showMessage(kNoReportText);
  }
}

void ViewerWindow::BuildContents() {
  for (int d = 0; d < static_cast<int>(book_.documents.size()); ++d) {
    const ReportDocument& doc = book_.documents[static_cast<std::size_t>(d)];
    auto* item = new QTreeWidgetItem(contents_, {DocumentCaption(doc)});
    item->setData(0, kDocumentRole, d);
    // A document item asks for its sheet 0, so choosing a report shows its first page. A report
    // with no sheets has no such pair in order_, and ShowSheet ignores it.
    item->setData(0, kSheetRole, 0);
    const int sheets = static_cast<int>(layouts_[static_cast<std::size_t>(d)].sheets.size());
    for (int s = 0; s < sheets; ++s) {
      auto* sheet = new QTreeWidgetItem(item, {QStringLiteral("%1 ページ").arg(s + 1)});
      sheet->setData(0, kDocumentRole, d);
      sheet->setData(0, kSheetRole, s);
      order_.emplace_back(d, s);
    }
  }
  contents_->expandAll();
  // ShowSheet blocks this tree's signals while it moves the current item, so this handler does not
  // run again from there.
  connect(contents_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) ShowSheet(item->data(0, kDocumentRole).toInt(), item->data(0, kSheetRole).toInt());
  });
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
  // Fit passes true, so later viewport resizes keep the sheet at the viewport's width.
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
  if (watched == sheet_area_->viewport() && event->type() == QEvent::Resize && fit_width_) {
    // The scroll bar that a taller sheet needs takes its width too.
    const int width = sheet_area_->viewport()->width();
    SetZoom(SheetView::ZoomForWidth(width), true);
  }
  return QMainWindow::eventFilter(watched, event);
}

void ViewerWindow::SetZoom(double zoom, bool fit_width) {
  // Zoom in and out pass false, so a manual zoom stops resizes from refitting until fit is chosen
  // again. The view is only told when the zoom changes by more than 1e-9.
  fit_width_ = fit_width;
  if (std::abs(zoom - view_->Zoom()) > 1e-9) view_->SetZoom(zoom);
}

QString ViewerWindow::StartupMessage() const {
  // With neither documents nor problems there is only the no-report text; otherwise Missing
  // problems are left out here.
  if (book_.documents.empty() && book_.problems.empty()) return kNoReportText;
  QStringList lines;
  for (const LoadProblem& problem : book_.problems) {
    if (problem.kind == LoadProblem::Kind::Unreadable) {
      lines << QString::fromStdString(ProblemText(problem));
    }
  }
  if (book_.documents.empty()) lines << kNoReportText;
  // When there are no unreadable files and some documents exist, this gives an empty string, which
  // ShowStartupMessage takes as nothing to show.
  return lines.join(QLatin1Char('\n'));
}

void ViewerWindow::ShowStartupMessage() {
  const QString text = StartupMessage();
  if (!text.isEmpty()) QMessageBox::warning(this, kViewerTitle, text);
}

const Sheet* ViewerWindow::ShownSheet() const {
  return view_->CurrentSheet();
}

void ViewerWindow::ShowSheet(int document, int sheet) {
  // Pairs not in order_, such as negative indices or a report without sheets, are ignored before
  // any state changes.
  if (std::find(order_.begin(), order_.end(), std::pair(document, sheet)) == order_.end()) return;
  // The scroll position goes back to the top only when a different sheet is shown; showing the
  // current one again keeps it.
  if (current_ != std::pair(document, sheet)) sheet_area_->verticalScrollBar()->setValue(0);
  current_ = {document, sheet};
  const DocumentLayout& layout = layouts_[static_cast<std::size_t>(document)];
  view_->SetSheet(&layout.sheets[static_cast<std::size_t>(sheet)]);
  const ReportDocument& doc = book_.documents[static_cast<std::size_t>(document)];
  statusBar()->showMessage(
      DocumentCaption(doc) + QStringLiteral("  ") +
      QString::fromStdString(SheetNumberText(sheet + 1, static_cast<int>(layout.sheets.size()))));
  // Keep the contents list on the sheet shown, without coming back here.
  const QSignalBlocker block(contents_);
  QTreeWidgetItem* item = contents_->topLevelItem(document);
  // Falls back to the document's own item when it has no child for sheet.
  if (item && sheet < item->childCount()) item = item->child(sheet);
  contents_->setCurrentItem(item);
}

void ViewerWindow::TurnPages(int delta) {
  // Before any sheet is shown, current_ is (-1, -1), which is not in order_, so turning does
  // nothing.
  const auto at = std::find(order_.begin(), order_.end(), current_);
  if (at == order_.end()) return;
  // The index is clamped to the ends of order_. With 5 pairs, at index 4 and delta 1, 5 becomes 4
  // and the last sheet stays shown. Steps cross from one report into the next.
  const auto index = std::clamp<std::ptrdiff_t>((at - order_.begin()) + delta, 0,
                                                static_cast<std::ptrdiff_t>(order_.size()) - 1);
  ShowSheet(order_[static_cast<std::size_t>(index)].first,
            order_[static_cast<std::size_t>(index)].second);
}

void ViewerWindow::Print(bool every_report) {
  // Printing needs a shown sheet, even for all reports, since the dialog is set up from the
  // current document.
  if (current_.first < 0) return;
  const ReportDocument& doc = book_.documents[static_cast<std::size_t>(current_.first)];
  const std::vector<Sheet>& sheets = layouts_[static_cast<std::size_t>(current_.first)].sheets;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setFullPage(true);
  printer.setDocName(every_report ? kViewerTitle : QString::fromStdString(doc.file_name));
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(every_report ? QStringLiteral("すべての帳票を印刷")
                                     : QStringLiteral("帳票印刷"));
  if (!every_report) {
    dialog.setMinMax(1, static_cast<int>(sheets.size()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
  } else {
    // Printing every report offers no page range; every sheet of every layout is printed in order.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  }
  if (dialog.exec() != QDialog::Accepted) return;
  std::vector<const Sheet*> chosen;
  if (every_report) {
    for (const DocumentLayout& layout : layouts_) {
      for (const Sheet& s : layout.sheets) chosen.push_back(&s);
    }
  } else if (printer.printRange() == QPrinter::CurrentPage) {
    chosen.push_back(&sheets[static_cast<std::size_t>(current_.second)]);
  } else {
    int first = 1;
    int last = static_cast<int>(sheets.size());
    if (printer.printRange() == QPrinter::PageRange) {
      // The chosen range is clipped to the document: with 3 sheets, from 2 to 9 prints sheets 2
      // and 3.
      first = std::max(first, printer.fromPage());
      last = std::min(last, printer.toPage());
    }
    for (int s = first; s <= last; ++s) chosen.push_back(&sheets[static_cast<std::size_t>(s - 1)]);
  }
  // A result of 0 from PrintSheets shows the print-failed message.
  if (PrintSheets(printer, chosen) == 0) QMessageBox::warning(this, kViewerTitle, kPrintFailedText);
}

}  // namespace report_viewer
