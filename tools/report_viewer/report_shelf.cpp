/*
 * Opening a shelf lists a folder's reports and reads only each one's title line; Document reads a
 * whole report on first request and keeps it only through a weak reference, so it is read again
 * once every caller has let it go. Holding instead keeps an already-read book's reports for the
 * shelf's life. The mutex guards the entries' loaded state, their read flags and the problem list,
 * which gains each report's problems only on its first reading.
 */
#include "tools/report_viewer/report_shelf.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "common/cp932.h"

namespace report_viewer {
namespace {

// The title line of a report, without reading the rest.
std::string TitleOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  // An empty or unopenable file gives an empty title.
  if (!std::getline(in, line)) return {};
  // getline keeps the carriage return of a CRLF line, so it is dropped before the CP932 text is
  // converted.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return common::FromCp932(line);
}

// What stands for a report that cannot be read: its problem, where its
// sheets would have been.
std::shared_ptr<const ReportDocument> Unreadable(const ReportFile& file, const std::string& name,
                                                 const std::string& title,
                                                 const LoadProblem& problem) {
  auto doc = std::make_shared<ReportDocument>();
  doc->kind = file.kind;
  doc->file_name = name;
  doc->title = title;
  ReportBlock block;
  block.plot_problem = problem;
  // One page of one block carrying the problem, so the layout shows it where the report's sheets
  // would be.
  doc->pages.push_back({{block}});
  return doc;
}

}  // namespace

std::shared_ptr<ReportShelf> ReportShelf::Open(const std::filesystem::path& folder,
                                               const std::filesystem::path& own_folder,
                                               ReportOwner owner) {
  auto shelf = std::make_shared<ReportShelf>();
  shelf->folder_ = folder;
  shelf->own_folder_ = own_folder;
  for (const ReportFile& f : FindReportFiles(folder, owner)) {
    Entry e;
    e.file = f;
    e.name = f.path.filename().string();
    e.title = TitleOf(f.path);
    shelf->entries_.push_back(std::move(e));
  }
  return shelf;
}

std::shared_ptr<ReportShelf> ReportShelf::Holding(ReportBook book) {
  auto shelf = std::make_shared<ReportShelf>();
  for (ReportDocument& doc : book.documents) {
    Entry e;
    e.file.kind = doc.kind;
    e.name = doc.file_name;
    e.title = doc.title;
    e.held = std::make_shared<const ReportDocument>(std::move(doc));
    e.read = true;
    shelf->entries_.push_back(std::move(e));
  }
  shelf->problems_ = std::move(book.problems);
  return shelf;
}

std::shared_ptr<const ReportDocument> ReportShelf::Document(int d) {
  const std::lock_guard lock(mutex_);
  // at throws for d outside 0 to Documents() - 1.
  Entry& e = entries_.at(static_cast<std::size_t>(d));
  if (e.held) return e.held;
  // A report still held by some caller is returned as it is, not read again.
  if (auto doc = e.loaded.lock()) return doc;
  std::vector<LoadProblem> met;
  std::shared_ptr<const ReportDocument> doc;
  if (auto read = LoadReportDocument(folder_, e.file, met, own_folder_)) {
    doc = std::make_shared<const ReportDocument>(std::move(*read));
  } else {
    doc = Unreadable(
        e.file, e.name, e.title,
        met.empty() ? LoadProblem{LoadProblem::Kind::Unreadable, e.name, 0} : met.back());
  }
  // A report read again meets the same problems: each is told once.
  if (!e.read) problems_.insert(problems_.end(), met.begin(), met.end());
  e.read = true;
  // Only a weak reference: the document is freed when its last caller drops it.
  e.loaded = doc;
  return doc;
}

std::vector<LoadProblem> ReportShelf::Problems() const {
  const std::lock_guard lock(mutex_);
  return problems_;
}

bool ReportShelf::AllRead() const {
  const std::lock_guard lock(mutex_);
  return std::all_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.read; });
}

}  // namespace report_viewer
