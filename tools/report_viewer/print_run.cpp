/*
 * Steps a print through its parts: Step begins the target's job once, takes each part's layout,
 * prints each sheet copies times and, after the last part, ends the job through Finish and Ended.
 * next_ holds at most one layout in progress, started for the next part while the current one
 * prints.
 */
#include "tools/report_viewer/print_run.h"

#include <algorithm>
#include <utility>

namespace report_viewer {

PrintRun::PrintRun(const LayoutCache& layouts, std::vector<PrintPart> parts, PrintTarget& target)
    : layouts_(layouts), forms_(layouts.Forms()), parts_(std::move(parts)), target_(target) {
  // An empty list fails at once, so Step never reads parts_[0].
  if (parts_.empty()) state_ = State::Failed;
}

PrintRun::~PrintRun() {
  Cancel();
  // The worker reads forms_ by reference, so it must end before the members go.
  if (next_.valid()) next_.wait();
}

void PrintRun::LayOutPart(std::size_t p) {
  if (p >= parts_.size()) return;
  const int d = parts_[p].document;
  if (auto kept = layouts_.Kept(d)) {
    // A deferred future reports deferred, not timeout, to wait_for, so TakeLayout takes a kept
    // layout at once.
    next_ = std::async(std::launch::deferred, [kept] { return kept; });
    return;
  }
  next_ = std::async(std::launch::async, [shelf = layouts_.Shelf(), &forms = forms_, d] {
    return std::make_shared<const DocumentLayout>(LayOutDocument(*shelf->Document(d), forms));
  });
}

bool PrintRun::TakeLayout() {
  if (!next_.valid()) LayOutPart(part_);
  waiting_ = next_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
  if (waiting_) return false;
  layout_ = next_.get();
  const PrintPart& part = parts_[part_];
  const int sheets = static_cast<int>(layout_->sheets.size());
  sheet_ = std::max(part.first, 0);
  // A negative last means the last sheet: with 5 sheets and last 9, last_ is 4.
  last_ = part.last < 0 ? sheets - 1 : std::min(part.last, sheets - 1);
  // The next report is laid out while this one prints.
  LayOutPart(part_ + 1);
  return true;
}

bool PrintRun::Step(std::chrono::steady_clock::duration budget) {
  if (state_ == State::Sending) {
    Ended(target_.Ended());
    return state_ == State::Sending;
  }
  if (state_ != State::Printing) return false;
  const auto until = std::chrono::steady_clock::now() + budget;
  if (!begun_) {
    if (!target_.Begin()) {
      state_ = State::Failed;
      return false;
    }
    begun_ = true;
  }
  while (true) {
    if (!layout_ && !TakeLayout()) return true;
    if (sheet_ <= last_) {
      // Each page after the first is opened by NewPage, so every part goes into one job.
      if (printed_ > 0 && !target_.NewPage()) {
        Stop(State::Failed);
        return false;
      }
      target_.Print(layout_->sheets[static_cast<std::size_t>(sheet_)]);
      ++printed_;
      if (++copy_ >= parts_[part_].copies) {
        copy_ = 0;
        ++sheet_;
      }
    }
    if (sheet_ > last_) {
      layout_.reset();
      if (++part_ == parts_.size()) {
        Finish();
        return state_ == State::Sending;
      }
      sheet_ = std::max(parts_[part_].first, 0);
    }
    if (std::chrono::steady_clock::now() >= until) return true;
  }
}

void PrintRun::Finish() {
  // A run that printed no page aborts its job instead of ending it.
  if (printed_ == 0) {
    Stop(State::Failed);
    return;
  }
  Ended(target_.End());
}

void PrintRun::Ended(JobEnd end) {
  switch (end) {
    case JobEnd::Sent:
      state_ = State::Printed;
      break;
    case JobEnd::Sending:
      state_ = State::Sending;
      break;
    case JobEnd::Failed:
      state_ = State::Failed;
      break;
  }
  waiting_ = state_ == State::Sending;
}

void PrintRun::Stop(State state) {
  if (begun_) target_.Abort();
  state_ = state;
  waiting_ = false;
}

void PrintRun::Cancel() {
  if (state_ == State::Printing) Stop(State::Cancelled);
}

PrintStep PrintRun::Where() const {
  if (parts_.empty()) return {};
  // Once every part is printed part_ equals parts_.size(), so it is clamped to the last.
  const std::size_t p = std::min(part_, parts_.size() - 1);
  return {static_cast<int>(p), static_cast<int>(parts_.size()), parts_[p].document, sheet_,
          layout_ ? static_cast<int>(layout_->sheets.size()) : 0};
}

}  // namespace report_viewer
