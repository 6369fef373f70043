#pragma once
// What became of the writes of the snapshots a window program keeps of its
// project ("ORG" as last created, opened or saved, "EDT" as it stands), by
// which it notices unsaved changes. A snapshot whose last write failed still
// holds an older project: until it is written again it differs from every
// other, so that no save question is skipped on it. A failure is told once
// for its cause: while a snapshot stays unwritten for a cause, that cause
// (the same snapshot failing again, or the other one in the same folder) is
// not told again.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/replace_file.h"

namespace common {

// Said after the failure of a snapshot's write: what the program does about
// a snapshot it cannot trust.
inline constexpr const char* kSnapshotStaleText =
    "変更の有無を確かめられないため、閉じるときなどには保存するかどうかをお尋ねします。";

class SnapshotWrites {
 public:
  // The snapshot name was written: it holds the project again.
  void Written(std::string_view name);
  // Its write failed with cause (the errno kept with the write): true when
  // the failure is to be told, no snapshot being left unwritten for that
  // cause already.
  bool Failed(std::string_view name, int cause);
  // Notes what became of a write of the snapshot name (Written or Failed):
  // for a failure to be told, the message: failure_text, the file and the
  // cause (WriteFailureMessage), then kSnapshotStaleText.
  std::optional<std::string> Note(std::string_view name, const FileWrite& written,
                                  std::string_view failure_text);
  // It was not written because the project cannot be (the save names why):
  // it counts as stale, and there is nothing to tell about the file.
  void HeldBack(std::string_view name);
  // True when snapshot a or b may hold another project than its name says.
  bool EitherStale(std::string_view a, std::string_view b) const;
  // True when a or b is stale only because its file could not be written:
  // a comparison of them cannot tell whether the project changed. A
  // snapshot held back stands for a real change (or a text refused), which
  // its own question is about.
  bool ChangeUnknown(std::string_view a, std::string_view b) const;

 private:
  // Stale snapshots by name, with the cause of the last failure.
  std::map<std::string, int, std::less<>> stale_;
};

}  // namespace common
