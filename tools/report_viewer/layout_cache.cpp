/*
 * Keeps a few laid-out documents in most-recently-used order and a sheet count per document, and
 * runs a thread that counts sheets without keeping layouts. Layout serves a kept layout or builds
 * one and records its count; SheetsOf answers from a known count before laying out, and
 * SetSheetCount takes the counter's results. counts_ is sized once, from the shelf's document
 * count at construction.
 */
#include "tools/report_viewer/layout_cache.h"

#include <algorithm>
#include <utility>

namespace report_viewer {

// A keep of 0 is raised to 1, so the document just laid out stays held.
LayoutCache::LayoutCache(std::shared_ptr<ReportShelf> shelf, FormLibrary forms, std::size_t keep)
    : shelf_(std::move(shelf)),
      forms_(std::move(forms)),
      keep_(std::max<std::size_t>(keep, 1)),
      counts_(static_cast<std::size_t>(shelf_->Documents())) {}

std::shared_ptr<const DocumentLayout> LayoutCache::Layout(int d) {
  if (auto kept = Kept(d)) {
    // A hit moves to the front, so the least recently used entry stays last, where eviction takes
    // it.
    kept_.remove_if([d](const auto& k) { return k.first == d; });
    kept_.emplace_front(d, kept);
    return kept;
  }
  auto layout =
      std::make_shared<const DocumentLayout>(LayOutDocument(*shelf_->Document(d), forms_));
  counts_[static_cast<std::size_t>(d)] = static_cast<int>(layout->sheets.size());
  kept_.emplace_front(d, layout);
  // A miss adds only one entry, so dropping the last one holds the list at keep_ layouts.
  if (kept_.size() > keep_) kept_.pop_back();
  return layout;
}

std::shared_ptr<const DocumentLayout> LayoutCache::Kept(int d) const {
  const auto at =
      std::find_if(kept_.begin(), kept_.end(), [d](const auto& k) { return k.first == d; });
  return at == kept_.end() ? nullptr : at->second;
}

std::optional<int> LayoutCache::SheetCount(int d) const {
  if (d < 0 || d >= Documents()) return std::nullopt;
  return counts_[static_cast<std::size_t>(d)];
}

int LayoutCache::SheetsOf(int d) {
  if (auto n = SheetCount(d)) return *n;
  return static_cast<int>(Layout(d)->sheets.size());
}

void LayoutCache::SetSheetCount(int d, int sheets) {
  if (d >= 0 && d < Documents()) counts_[static_cast<std::size_t>(d)] = sheets;
}

SheetCounter::SheetCounter(std::shared_ptr<ReportShelf> shelf, FormLibrary forms,
                           std::vector<int> documents, std::function<void(int, int)> done) {
  thread_ = std::thread([this, shelf = std::move(shelf), forms = std::move(forms),
                         documents = std::move(documents), done = std::move(done)]() mutable {
    for (int d : documents) {
      if (stop_) return;
      const int sheets = CountSheets(*shelf->Document(d), forms);
      // stop_ is checked again after the count, so a count that finishes while the destructor
      // waits is not handed to done.
      if (stop_) return;
      done(d, sheets);
    }
  });
}

SheetCounter::~SheetCounter() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

}  // namespace report_viewer
