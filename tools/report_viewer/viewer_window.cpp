#include "tools/report_viewer/viewer_window.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>

#include "tools/report_viewer/page_printer.h"
#include "tools/report_viewer/page_view.h"
#include "tools/report_viewer/viewer_texts.h"

namespace report_viewer {
namespace {

constexpr int kDocumentRole = Qt::UserRole;
constexpr int kPageRole = Qt::UserRole + 1;

}  // namespace

ViewerWindow::ViewerWindow(ReportBook book, QWidget* parent)
    : QMainWindow(parent), book_(std::move(book)) {
  setWindowTitle(kViewerTitle);
  contents_ = new QTreeWidget;
  contents_->setHeaderLabel(QStringLiteral("帳票"));
  page_area_ = new QScrollArea;
  page_area_->setWidgetResizable(true);
  auto* splitter = new QSplitter;
  splitter->addWidget(contents_);
  splitter->addWidget(page_area_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({260, 740});
  setCentralWidget(splitter);
  resize(1000, 800);
  BuildContents();
  BuildCommands();
  if (!order_.empty())
    ShowPage(order_.front().first, order_.front().second);
  else
    statusBar()->showMessage(kNoReportText);
}

void ViewerWindow::BuildContents() {
  for (int d = 0; d < static_cast<int>(book_.documents.size()); ++d) {
    const ReportDocument& doc = book_.documents[static_cast<std::size_t>(d)];
    auto* item = new QTreeWidgetItem(contents_, {DocumentCaption(doc)});
    item->setData(0, kDocumentRole, d);
    item->setData(0, kPageRole, 0);
    for (int p = 0; p < static_cast<int>(doc.pages.size()); ++p) {
      auto* page = new QTreeWidgetItem(item, {QStringLiteral("%1 ページ").arg(p + 1)});
      page->setData(0, kDocumentRole, d);
      page->setData(0, kPageRole, p);
      order_.emplace_back(d, p);
    }
    // A report without records still shows its title and stamp.
    if (doc.pages.empty()) order_.emplace_back(d, 0);
  }
  contents_->expandAll();
  connect(contents_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) ShowPage(item->data(0, kDocumentRole).toInt(), item->data(0, kPageRole).toInt());
  });
}

void ViewerWindow::BuildCommands() {
  auto* print = new QAction(QStringLiteral("印刷(&P)..."), this);
  print->setShortcut(QKeySequence::Print);
  connect(print, &QAction::triggered, this, [this] { Print(); });
  auto* previous = new QAction(QStringLiteral("前のページ(&B)"), this);
  previous->setShortcut(QKeySequence::MoveToPreviousPage);
  connect(previous, &QAction::triggered, this, [this] { TurnPages(-1); });
  auto* next = new QAction(QStringLiteral("次のページ(&N)"), this);
  next->setShortcut(QKeySequence::MoveToNextPage);
  connect(next, &QAction::triggered, this, [this] { TurnPages(1); });
  auto* close = new QAction(QStringLiteral("閉じる(&X)"), this);
  connect(close, &QAction::triggered, this, &QWidget::close);

  QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  file->addAction(print);
  file->addSeparator();
  file->addAction(close);
  QMenu* view = menuBar()->addMenu(QStringLiteral("表示(&V)"));
  view->addAction(previous);
  view->addAction(next);
  QToolBar* bar = addToolBar(QStringLiteral("操作"));
  bar->addAction(print);
  bar->addAction(previous);
  bar->addAction(next);
}

QString ViewerWindow::StartupMessage() const {
  if (book_.documents.empty() && book_.problems.empty()) return kNoReportText;
  QStringList lines;
  for (const LoadProblem& problem : book_.problems) {
    if (problem.kind == LoadProblem::Kind::Unreadable) lines << ProblemText(problem);
  }
  if (book_.documents.empty()) lines << kNoReportText;
  return lines.join(QLatin1Char('\n'));
}

void ViewerWindow::ShowStartupMessage() {
  const QString text = StartupMessage();
  if (!text.isEmpty()) QMessageBox::warning(this, kViewerTitle, text);
}

void ViewerWindow::ShowPage(int document, int page) {
  if (std::find(order_.begin(), order_.end(), std::pair(document, page)) == order_.end()) return;
  if (current_ == std::pair(document, page) && page_area_->widget()) return;
  current_ = {document, page};
  const ReportDocument& doc = book_.documents[static_cast<std::size_t>(document)];
  page_area_->setWidget(BuildPageView(doc, page));
  statusBar()->showMessage(QString::fromStdString(doc.file_name) + QStringLiteral("  ") +
                           PageHeading(doc, page));
  // Keep the contents list on the page shown, without coming back here.
  const QSignalBlocker block(contents_);
  QTreeWidgetItem* item = contents_->topLevelItem(document);
  if (item && page < item->childCount()) item = item->child(page);
  contents_->setCurrentItem(item);
}

void ViewerWindow::TurnPages(int delta) {
  const auto at = std::find(order_.begin(), order_.end(), current_);
  if (at == order_.end()) return;
  const auto index = std::clamp<std::ptrdiff_t>((at - order_.begin()) + delta, 0,
                                                static_cast<std::ptrdiff_t>(order_.size()) - 1);
  ShowPage(order_[static_cast<std::size_t>(index)].first,
           order_[static_cast<std::size_t>(index)].second);
}

QWidget* ViewerWindow::PageWidget() const {
  return page_area_->widget();
}

void ViewerWindow::Print() {
  if (current_.first < 0) return;
  const ReportDocument& doc = book_.documents[static_cast<std::size_t>(current_.first)];
  if (doc.pages.empty()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(doc.file_name));
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QStringLiteral("帳票印刷"));
  dialog.setMinMax(1, static_cast<int>(doc.pages.size()));
  dialog.setOption(QAbstractPrintDialog::PrintPageRange);
  if (dialog.exec() != QDialog::Accepted) return;
  const bool range = printer.printRange() == QPrinter::PageRange;
  const int first = range ? printer.fromPage() - 1 : 0;
  const int last = range ? printer.toPage() - 1 : static_cast<int>(doc.pages.size()) - 1;
  if (PrintReportPages(printer, doc, first, last) == 0) {
    QMessageBox::warning(this, kViewerTitle, kPrintFailedText);
  }
}

}  // namespace report_viewer
