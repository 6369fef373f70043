#pragma once
// The viewer's window: the reports and their pages in a contents list on
// the left, the chosen page on the right, and commands to turn pages and
// print. It only builds widgets and forwards; the report book is loaded
// before and handed over whole.
#include <QMainWindow>
#include <utility>
#include <vector>

#include "tools/report_viewer/report_book.h"

class QScrollArea;
class QTreeWidget;

namespace report_viewer {

class ViewerWindow : public QMainWindow {
 public:
  explicit ViewerWindow(ReportBook book, QWidget* parent = nullptr);

  const ReportBook& Book() const { return book_; }

  // What the viewer says once it is shown: no report at all, or every file
  // that exists but could not be read (missing plots and page files show in
  // their pages). Empty when there is nothing to say.
  QString StartupMessage() const;
  // Shows StartupMessage in a message box when it is not empty.
  void ShowStartupMessage();

  // Shows page (0-based) of document; out of range does nothing.
  void ShowPage(int document, int page);
  // Turns delta pages on, across the reports in order.
  void TurnPages(int delta);
  int CurrentDocument() const { return current_.first; }
  int CurrentPage() const { return current_.second; }
  // The widget showing the current page, or nullptr.
  QWidget* PageWidget() const;

 private:
  void BuildContents();
  void BuildCommands();
  void Print();

  ReportBook book_;
  std::vector<std::pair<int, int>> order_;  // every (document, page) in reading order
  std::pair<int, int> current_{-1, -1};
  QTreeWidget* contents_ = nullptr;
  QScrollArea* page_area_ = nullptr;
};

}  // namespace report_viewer
