// SETLENG: the calculation engine. Started by the settlement program in its
// program folder without arguments; reads "CAL_TNK.DAT" there and writes the
// condition echo, the result tables, the report data and the plot files
// beside it. Exit code 0 when the run is complete, 1 on a fatal condition,
// which is always told: the settlement program shows nothing of its own when
// the engine ends with 1.
#include <malloc.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

#include "common/format.h"
#include "setleng/driver/driver.h"
#include "setleng/driver/engine_threads.h"
#include "setleng/program/program_notices.h"
#include "setleng/reports/engine_reports.h"

namespace {

// The message of a current directory that cannot be had: removed while the
// engine was being started, or in a folder that may not be read. The folder
// cannot be named then (the name is what cannot be had), only the cause.
std::string no_folder_text(int error_number) {
  std::string cause;
  switch (error_number) {
    case ENOENT:
      cause = "作業フォルダが削除されています。";
      break;
    case EACCES:
      cause = "作業フォルダを読み取る権限がありません。";
      break;
    default:
      cause = common::Format("作業フォルダを開けませんでした (エラー番号 %d)。", error_number);
      break;
  }
  return "計算する作業フォルダが分かりません。\n" + cause + "\n計算を終了します。";
}

// The last word of a run that failed outside the driver, or whose message
// could not be shown: through the notices while they work, else on standard
// error, which needs no memory.
void say_last(setleng::Notices& notices, const char* text) noexcept {
  try {
    notices.Notice(text, setleng::kFatalCaption);
    return;
  } catch (...) {
  }
  std::fprintf(stderr, "%s: %s\n", setleng::kFatalCaption, text);
  std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
  // A short batch run that builds its files in memory: memory it frees is
  // kept for the next file instead of being handed back to the system and
  // asked for again, page by page.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_TOP_PAD, 16 << 20);
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  setleng::program::ProgramNotices notices(argc, argv);
  try {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) {
      notices.Notice(no_folder_text(error.value()), setleng::kFatalCaption);
      return 1;
    }
    setleng::EngineReports reports;
    // SETLENG_THREADS sets the number of threads (1 computes everything in
    // turn); by default every processor online is used.
    return setleng::run_engine(folder, notices, reports,
                               setleng::threads_from_setting(std::getenv("SETLENG_THREADS")));
  } catch (const std::bad_alloc&) {
    say_last(notices, setleng::kOutOfMemory);
  } catch (...) {
    say_last(notices, setleng::kUnexplainedEnd);
  }
  return 1;
}
