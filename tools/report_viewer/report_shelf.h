#pragma once
// The reports the viewer shows, read when they are needed. The largest
// project's reports and plots come to some 27 MB of text and took well over
// a second and more than a hundred megabytes to read in at once; a shelf
// opened on a folder knows only the files and their titles until a report
// is asked for, and lets it go again when nobody holds it. Safe to use from
// the window and the background count at once. Standard library only.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/report_viewer/report_book.h"

namespace report_viewer {

class ReportShelf {
 public:
  // The asking program's reports in folder, as FindReportFiles finds them;
  // plots the folder lacks are looked for in own_folder.
  static std::shared_ptr<ReportShelf> Open(const std::filesystem::path& folder,
                                           const std::filesystem::path& own_folder,
                                           ReportOwner owner);
  // The reports of a book already read, held for the shelf's life.
  static std::shared_ptr<ReportShelf> Holding(ReportBook book);

  int Documents() const { return static_cast<int>(entries_.size()); }
  const std::string& FileName(int d) const { return entries_.at(static_cast<std::size_t>(d)).name; }
  const std::string& Title(int d) const { return entries_.at(static_cast<std::size_t>(d)).title; }

  // Report d (0-based), read when no one holds it. A report that cannot be
  // read comes as a sheet naming the problem.
  std::shared_ptr<const ReportDocument> Document(int d);

  // Every problem met so far, in the order met.
  std::vector<LoadProblem> Problems() const;
  // Whether every report has been read at least once.
  bool AllRead() const;

 private:
  struct Entry {
    ReportFile file;
    std::string name;
    std::string title;
    std::shared_ptr<const ReportDocument> held;  // a book's report
    std::weak_ptr<const ReportDocument> loaded;  // a folder's report while in use
    bool read = false;
  };

  std::filesystem::path folder_;
  std::filesystem::path own_folder_;
  std::vector<Entry> entries_;
  mutable std::mutex mutex_;
  std::vector<LoadProblem> problems_;
};

}  // namespace report_viewer
