/*
 * Maps an errno value to the Japanese cause used in read-failure messages: ENOTDIR shares the
 * missing-file text, EPERM the permission text, and any other value is shown by its number.
 */
#include "common/read_failure.h"

#include <cerrno>

namespace common {

std::string ReadFailureCause(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
      return "ファイルがありません";
    case EACCES:
    case EPERM:
      return "読み込みの権限がありません";
    case EISDIR:
      return "ファイルではなくフォルダです";
    case EINVAL:
      return "通常のファイルではありません";
    case EIO:
      return "ディスクの読み書きでエラーが発生しました";
    case ENAMETOOLONG:
      return "ファイル名が長すぎます";
    default:
      return "読み込みに失敗しました (エラー番号 " + std::to_string(error_number) + ")";
  }
}

}  // namespace common
