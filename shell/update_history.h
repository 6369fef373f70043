#pragma once
// The update history named by the updater's information file
// "Novabump.inf": its seventh line is a web address or a document file.
#include <filesystem>
#include <optional>
#include <string>

namespace shell {

inline constexpr const char* kUpdaterInfoFile = "Novabump.inf";
inline constexpr int kUpdateHistoryLine = 7;  // 1-based

// What line 7 of "Novabump.inf" in app_dir names, ready for the document
// opener: a web address ("scheme://...") unchanged; a file name or relative
// path made absolute in app_dir (a bare name found there in any case).
// Nothing when the file is missing or unreadable, has fewer than seven lines
// or line 7 is empty.
std::optional<std::string> UpdateHistoryTarget(const std::filesystem::path& app_dir);

}  // namespace shell
