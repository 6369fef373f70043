#include "common/snapshot_writes.h"

#include <algorithm>
#include <climits>

namespace common {
namespace {

// The cause noted for a snapshot held back: no errno has this value.
constexpr int kHeldBack = INT_MIN;

}  // namespace

void SnapshotWrites::Written(std::string_view name) {
  if (auto it = stale_.find(name); it != stale_.end()) stale_.erase(it);
}

bool SnapshotWrites::Failed(std::string_view name, int cause) {
  // The snapshots share a folder: a cause told for one (a folder that may
  // not be written) is not told again for the other while it lasts.
  const bool told =
      std::ranges::any_of(stale_, [cause](const auto& stale) { return stale.second == cause; });
  stale_.insert_or_assign(std::string(name), cause);
  return !told;
}

std::optional<std::string> SnapshotWrites::Note(std::string_view name, const FileWrite& written,
                                                std::string_view failure_text) {
  if (written) {
    Written(name);
    return std::nullopt;
  }
  if (!Failed(name, written.error)) return std::nullopt;
  return WriteFailureMessage(failure_text, written) + "\r\n" + kSnapshotStaleText;
}

void SnapshotWrites::HeldBack(std::string_view name) {
  stale_.insert_or_assign(std::string(name), kHeldBack);
}

bool SnapshotWrites::EitherStale(std::string_view a, std::string_view b) const {
  return stale_.contains(a) || stale_.contains(b);
}

bool SnapshotWrites::ChangeUnknown(std::string_view a, std::string_view b) const {
  bool failed = false;
  for (const std::string_view name : {a, b}) {
    const auto it = stale_.find(name);
    if (it == stale_.end()) continue;
    if (it->second == kHeldBack) return false;
    failed = true;
  }
  return failed;
}

}  // namespace common
