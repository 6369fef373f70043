#pragma once
// What the updater stand-in does with its command line. The suite has no
// update server and is not to reach any network, so it never finds a new
// version: when a check is asked for it tells the user so, and it ends with
// a code that lets the program go on.
//
// Command lines: "Novabump True" or "Novabump False" at a program's start
// (whether the user asked for a check at start-up), "Novabump" alone from
// the help menu's update command. Exit codes: 0 nothing was to be checked,
// 1 no newer version could be checked, 2 a command line it does not know.
// It never ends with 3, which would make the program end for an update.
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace novabump {

inline constexpr int kNothingToCheck = 0;
inline constexpr int kCannotCheck = 1;
inline constexpr int kUnknownCommandLine = 2;

inline constexpr const char* kCaption = "最新バージョンの確認";
inline constexpr const char* kCannotCheckText =
    "最新バージョンを確認できません。\n"
    "更新情報の提供元に接続できませんでした。\n"
    "このままお使いいただけます。";

// Tells the user something: text and caption.
using Tell = std::function<void(const std::string& text, const std::string& caption)>;

// args: the command line after the program name. Usage errors go to
// standard error only (no user gives them).
int CheckForUpdate(std::span<const std::string_view> args, const Tell& tell);

}  // namespace novabump
