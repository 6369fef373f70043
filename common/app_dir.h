#pragma once
// The program folder and file lookup in it. The programs exchange files in
// one folder and name them without regard to case ("TNK.CSV" is the engine's
// "tnk.csv"), so every lookup and every write there ignores ASCII case.
#include <filesystem>
#include <optional>
#include <string_view>

namespace common {

// The folder of the running executable.
std::filesystem::path ProgramFolder();

// The existing regular file in folder whose name equals name without regard
// to ASCII case (an exact match wins), or nothing.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view name);

// The path to write name to in folder: an existing file whose name differs
// only in case, so that it is replaced, otherwise folder / name.
std::filesystem::path PathForWrite(const std::filesystem::path& folder, std::string_view name);

// Deletes the file named name (any case) in folder; true when one was deleted.
bool RemoveFileNoCase(const std::filesystem::path& folder, std::string_view name);

// True when a and b are equal without regard to ASCII case.
bool EqualsNoCase(std::string_view a, std::string_view b);

// True when name matches pattern without regard to ASCII case: "*" stands
// for any run of characters (none included), "?" for any one byte.
bool MatchesNoCase(std::string_view pattern, std::string_view name);

}  // namespace common
