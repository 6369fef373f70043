#pragma once
// The reports laid out on demand. The largest project's reports come to
// some 2,700 sheets: laying them all out before the window shows took
// seconds and held hundreds of megabytes, so a document is laid out when
// it is first shown or printed, the last few are kept, and a background
// counter only counts the sheets of the others for the contents list,
// keeping none of them (a count takes nearly as long as a layout).
// Standard library only.
#include <atomic>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "tools/report_viewer/form_library.h"
#include "tools/report_viewer/report_shelf.h"
#include "tools/report_viewer/sheet_layout.h"

namespace report_viewer {

class LayoutCache {
 public:
  // keep is how many laid out documents are held (at least 1).
  LayoutCache(std::shared_ptr<ReportShelf> shelf, FormLibrary forms, std::size_t keep = 4);

  int Documents() const { return shelf_->Documents(); }
  // The shelf and a copy of the form library, for laying out on another
  // thread.
  const std::shared_ptr<ReportShelf>& Shelf() const { return shelf_; }
  FormLibrary Forms() const { return forms_; }

  // Document d (0-based) laid out, from the kept ones or anew; held by the
  // caller for as long as it draws from it.
  std::shared_ptr<const DocumentLayout> Layout(int d);
  // Document d when it is kept laid out, without laying it out; else null.
  std::shared_ptr<const DocumentLayout> Kept(int d) const;

  // The sheets of document d when known: laid out here, or counted.
  std::optional<int> SheetCount(int d) const;
  // The sheets of document d, laying it out when not yet known.
  int SheetsOf(int d);
  // Records a count made elsewhere (the background counter).
  void SetSheetCount(int d, int sheets);

 private:
  std::shared_ptr<ReportShelf> shelf_;
  FormLibrary forms_;
  std::size_t keep_;
  std::vector<std::optional<int>> counts_;
  // Most recently used first.
  std::list<std::pair<int, std::shared_ptr<const DocumentLayout>>> kept_;
};

// Counts the sheets of documents (CountSheets) on a thread of its own, with
// its own form library, and hands each count to done (on that thread) as
// it is made.
// Stops early, and waits for the thread, when destroyed.
class SheetCounter {
 public:
  SheetCounter(std::shared_ptr<ReportShelf> shelf, FormLibrary forms, std::vector<int> documents,
               std::function<void(int document, int sheets)> done);
  ~SheetCounter();
  SheetCounter(const SheetCounter&) = delete;
  SheetCounter& operator=(const SheetCounter&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace report_viewer
