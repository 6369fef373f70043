/*
 * Reads the version text from the version file's first item, turning a missing file or a broken
 * item into no value.
 */
#include "shell/version_file.h"

#include "common/app_dir.h"
#include "common/item_reader.h"

namespace shell {

std::optional<std::string> ReadVersionText(const std::filesystem::path& app_dir) {
  const auto path = common::FindFileNoCase(app_dir, kVersionFile);
  if (!path) return std::nullopt;
  auto reader = common::ItemReader::Open(path->string());
  if (!reader) return std::nullopt;
  // An empty file gives empty text rather than no value.
  if (reader->AtEnd()) return std::string();
  try {
    return reader->Text();
  } catch (const common::ItemReadError&) {
    return std::nullopt;
  }
}

}  // namespace shell
