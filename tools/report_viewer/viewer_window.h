#pragma once
// The viewer's window: the reports and their sheets in a contents list on
// the left, the chosen sheet as paper on the right, and commands to turn
// sheets, zoom and print. It only builds widgets and forwards; the reports
// are laid out once, when the window is made.
#include <QMainWindow>
#include <utility>
#include <vector>

#include "tools/report_viewer/form_library.h"
#include "tools/report_viewer/report_book.h"
#include "tools/report_viewer/sheet_layout.h"

class QAction;
class QScrollArea;
class QTreeWidget;

namespace report_viewer {

class SheetView;

class ViewerWindow : public QMainWindow {
 public:
  ViewerWindow(ReportBook book, FormLibrary forms, QWidget* parent = nullptr);

  const ReportBook& Book() const { return book_; }

  // What the viewer says once it is shown: no report at all, or every file
  // that exists but could not be read (missing plots and page files show in
  // their sheets). Empty when there is nothing to say.
  QString StartupMessage() const;
  // Shows StartupMessage in a message box when it is not empty.
  void ShowStartupMessage();

  // Shows sheet (0-based) of document; out of range does nothing.
  void ShowSheet(int document, int sheet);
  // Turns delta sheets on, across the reports in order.
  void TurnPages(int delta);
  int CurrentDocument() const { return current_.first; }
  int CurrentSheet() const { return current_.second; }
  // The sheet shown, or nullptr.
  const Sheet* ShownSheet() const;
  SheetView* View() const { return view_; }

  // The print commands (for the toolbar and the menu).
  QAction* PrintAction() const { return print_; }
  QAction* PrintAllAction() const { return print_all_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildContents();
  void BuildCommands();
  void Print(bool every_report);
  void SetZoom(double zoom, bool fit_width);

  ReportBook book_;
  std::vector<DocumentLayout> layouts_;     // one per document of book_
  std::vector<std::pair<int, int>> order_;  // every (document, sheet) in reading order
  std::pair<int, int> current_{-1, -1};
  QTreeWidget* contents_ = nullptr;
  QScrollArea* sheet_area_ = nullptr;
  SheetView* view_ = nullptr;
  QAction* print_ = nullptr;
  QAction* print_all_ = nullptr;
  bool fit_width_ = true;
};

}  // namespace report_viewer
