#pragma once
// "SYSVER.DAT" in the program folder: shipped with the programs, written by
// none. Its first item is the version text of the captions, the splash and
// the version box.
#include <filesystem>
#include <optional>
#include <string>

namespace shell {

inline constexpr const char* kVersionFile = "SYSVER.DAT";

// The first item of the file (CP932): the text up to the first comma or line
// end, without surrounding quotes. Empty for an empty file; nothing when the
// file is missing, unreadable or its first item is broken (an unclosed
// quote).
std::optional<std::string> ReadVersionText(const std::filesystem::path& app_dir);

}  // namespace shell
