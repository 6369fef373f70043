/*
 * Turns the errno of a failed program start into the cause shown to the user, and builds the whole
 * message from it. NotStartedMessage adds the cause line only when StartFailureCause gives a
 * non-empty text.
 */
#include "common/start_failure.h"

#include <cerrno>

namespace common {

std::string StartFailureCause(int error_number) {
  switch (error_number) {
    // No cause line at all, rather than a generic one.
    case 0:
      return "";
    case ENOENT:
    case ENOTDIR:
      return "プログラムのファイルがありません";
    case EACCES:
    case EPERM:
      return "実行の権限がありません";
    case ENOEXEC:
      return "実行できる形式のファイルではありません";
    // Any other errno is shown by its number.
    default:
      return "起動に失敗しました (エラー番号 " + std::to_string(error_number) + ")";
  }
}

std::string NotStartedMessage(std::string_view text, std::string_view program,
                              std::string_view folder, int error_number, std::string_view newline) {
  std::string message(text);
  message.append(newline).append("プログラム：").append(program);
  message.append(newline).append("探したフォルダ：").append(folder);
  const std::string cause = StartFailureCause(error_number);
  if (!cause.empty()) message.append(newline).append(cause).append("。");
  return message;
}

}  // namespace common
