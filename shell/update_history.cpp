#include "shell/update_history.h"

#include "common/app_dir.h"
#include "common/cp932.h"
#include "common/line_file.h"

namespace shell {

std::optional<std::string> UpdateHistoryTarget(const std::filesystem::path& app_dir) {
  const auto info = common::FindFileNoCase(app_dir, kUpdaterInfoFile);
  if (!info) return std::nullopt;
  const auto lines = common::ReadLines(*info);
  if (!lines || lines->size() < kUpdateHistoryLine) return std::nullopt;
  const std::string text = common::FromCp932((*lines)[kUpdateHistoryLine - 1]);
  if (text.empty()) return std::nullopt;
  if (text.find("://") != std::string::npos) return text;

  const std::filesystem::path named(text);
  if (named.is_absolute()) return text;
  // Only a bare name is searched without regard to case, so "history.txt" may resolve to
  // "History.TXT", while "doc/history.txt" is joined to app_dir as written.
  if (!named.has_parent_path()) {
    if (auto found = common::FindFileNoCase(app_dir, text)) return found->string();
  }
  return (app_dir / named).string();
}

}  // namespace shell
