#pragma once
// The viewer's window: the reports and their sheets in a contents list on
// the left, the chosen sheet as paper on the right, and commands to turn
// sheets, zoom and print. It only builds widgets and forwards. A print runs
// behind the window, its progress in the status bar: the window can be
// browsed meanwhile, and closing it cancels the print, unless every sheet
// is printed and the print is on its way to the printer. The window
// shows at once: only the first report is laid out before it shows, every
// other report when it is first shown or printed, and once the first sheet
// is painted the contents list gets each report's sheets as a background
// count finds them.
#include <QMainWindow>
#include <memory>
#include <utility>
#include <vector>

#include "tools/report_viewer/form_library.h"
#include "tools/report_viewer/layout_cache.h"
#include "tools/report_viewer/print_run.h"
#include "tools/report_viewer/report_book.h"
#include "tools/report_viewer/report_shelf.h"
#include "tools/report_viewer/sheet_layout.h"
#include "tools/report_viewer/spooled_print.h"

class QAction;
class QScrollArea;
class QTreeWidget;

namespace report_viewer::qt {

class PrintJob;
class PrintProgress;
class SheetView;

class ViewerWindow : public QMainWindow {
 public:
  // The reports of a book read beforehand.
  ViewerWindow(ReportBook book, FormLibrary forms, QWidget* parent = nullptr);
  // The reports of a shelf, read as they are needed.
  ViewerWindow(std::shared_ptr<ReportShelf> shelf, FormLibrary forms, QWidget* parent = nullptr);
  ~ViewerWindow() override;

  int Documents() const { return shelf_->Documents(); }

  // What the viewer says once it is shown: no report at all, or every file
  // that exists but could not be read (missing plots and page files show in
  // their sheets). Empty when there is nothing to say.
  QString StartupMessage() const;
  // Shows StartupMessage in a message box when it is not empty; called
  // again, tells only the problems met since.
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
  // Whether the background count of sheets has reached every report.
  bool AllSheetsCounted() const;

  // The print commands (for the toolbar and the menu).
  QAction* PrintAction() const { return print_; }
  QAction* PrintAllAction() const { return print_all_; }
  // Whether a print is under way, until it has gone to the printer.
  bool Printing() const { return job_ != nullptr; }
  // Where a finished print for a printer goes: the print system's print
  // command unless set otherwise.
  void SetPrintHandOver(std::unique_ptr<PrintHandOver> hand_over);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QString ProblemsMessage(std::size_t from) const;
  QString Caption(int document) const;
  void BuildContents();
  void BuildCommands();
  // Gives document's entry in the contents list its sheets, once known.
  void AddSheetItems(int document);
  void SheetsCounted(int document, int sheets);
  // Counts the sheets of the reports not laid out, behind the window.
  void StartCounting();
  void Print(bool every_report);
  void PrintStepped(const PrintRun& run);
  void CancelPrint();
  // Ends the print and tells how it went.
  void FinishPrint();
  void SetZoom(double zoom, bool fit_width);

  std::shared_ptr<ReportShelf> shelf_;
  FormLibrary forms_;  // a copy goes to the background count
  std::unique_ptr<LayoutCache> layouts_;
  std::shared_ptr<const DocumentLayout> shown_;  // the document of the sheet shown
  std::pair<int, int> current_{-1, -1};
  QTreeWidget* contents_ = nullptr;
  QScrollArea* sheet_area_ = nullptr;
  SheetView* view_ = nullptr;
  QAction* print_ = nullptr;
  QAction* print_all_ = nullptr;
  PrintProgress* progress_ = nullptr;         // shown while printing
  std::unique_ptr<PrintHandOver> hand_over_;  // outlives the job
  std::unique_ptr<PrintJob> job_;
  bool startup_shown_ = false;
  std::size_t problems_told_ = 0;
  bool fit_width_ = true;
  bool counting_ = false;  // the background count has been started
  // Last member: stopped and joined before anything it reports to goes.
  std::unique_ptr<SheetCounter> counter_;
};

}  // namespace report_viewer::qt
