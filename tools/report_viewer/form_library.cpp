#include "tools/report_viewer/form_library.h"

#include "common/app_dir.h"
#include "common/line_file.h"
#include "tools/report_viewer/report_book.h"

namespace report_viewer {
namespace {

std::variant<FormTemplate, TemplateProblem> Load(const std::filesystem::path& folder,
                                                 std::string_view form) {
  // Names that are not plain file names are never looked up and are treated as missing. The lookup
  // in the folder ignores case.
  const auto path = IsPlainFileName(form) ? common::FindFileNoCase(folder, form) : std::nullopt;
  if (!path) return TemplateProblem{};
  const auto bytes = common::ReadFileBytes(*path);
  if (!bytes) return TemplateProblem{false, 0, "ファイルを読めません"};
  try {
    return ParseFormTemplate(*bytes);
  } catch (const TemplateError& e) {
    // The parse error keeps the line it happened on and its message.
    return TemplateProblem{false, e.line, e.what()};
  }
}

}  // namespace

const std::variant<FormTemplate, TemplateProblem>& FormLibrary::Find(std::string_view form) {
  const std::string key = UpperName(form);
  auto it = cache_.find(key);
  // std::map entries do not move, so the returned reference outlives later insertions.
  if (it == cache_.end()) it = cache_.emplace(key, Load(folder_, form)).first;
  return it->second;
}

}  // namespace report_viewer
