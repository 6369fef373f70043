/*
 * Maps an errno value kept from a failed write to the Japanese cause shown to the user.
 */
#include "common/write_failure.h"

#include <cerrno>

namespace common {

std::string WriteFailureCause(int error_number) {
  switch (error_number) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "ディスクに空きがありません";
    case EACCES:
    case EPERM:
      return "書き込みの権限がありません";
    case EROFS:
      return "読み取り専用の場所です";
    case EIO:
      return "ディスクの読み書きでエラーが発生しました";
    case ENOENT:
    case ENOTDIR:
      return "保存先のフォルダがありません";
    case ENAMETOOLONG:
      return "ファイル名が長すぎます";
    case EISDIR:
      return "同じ名前のフォルダがあります";
    // 0 comes from a failure with no errno, such as a file that ended short.
    case 0:
      return "ファイルを最後まで書き込めませんでした";
    default:
      return "書き込みに失敗しました (エラー番号 " + std::to_string(error_number) + ")";
  }
}

}  // namespace common
