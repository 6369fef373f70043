// Any bytes as "CAL_TNK.DAT" through the whole engine: the reader, the
// condition echo, the profile, every position stage by stage with its time
// part, the result tables, the reports and the plots, all written into one
// scratch folder (on a memory file system where there is one). Each input
// ends either refused (exit code 1, told by a message that is not empty) or
// complete; nothing may crash, read or write out of bounds, overflow, leak,
// or run longer than libFuzzer's -timeout (1 s).
//
// The run takes one thread unless SETLENG_THREADS asks for more, as the
// program does. Threads make a run here some ten times slower, not faster:
// they contend for the fuzzer's shared tables of compared values, so a
// threaded session needs a longer -timeout.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "common/line_file.h"
#include "exchange/exchanged_files.h"
#include "setleng/driver/driver.h"
#include "setleng/driver/engine_threads.h"
#include "setleng/input/notices.h"
#include "setleng/reports/engine_reports.h"

namespace {

// Shows nothing; keeps whether the last notice said something.
class SilentNotices : public setleng::Notices {
 public:
  void Notice(const std::string& text, const std::string&) override { last_said = !text.empty(); }
  bool last_said = false;
};

std::filesystem::path scratch_folder() {
  std::error_code ec;
  std::filesystem::path base = "/dev/shm";
  if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
  std::string pattern = (base / "engine-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) abort();
  return pattern;
}

const std::filesystem::path& folder() {
  static const std::filesystem::path path = [] {
    std::filesystem::path made = scratch_folder();
    atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(folder(), ec);
    });
    return made;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!common::WriteFileBytes(folder() / exchange::kConditionFile, bytes)) abort();
  SilentNotices notices;
  setleng::EngineReports reports;
  static const int threads = [] {
    const char* asked = std::getenv("SETLENG_THREADS");
    return asked ? setleng::threads_from_setting(asked) : 1;
  }();
  const int code = setleng::run_engine(folder(), notices, reports, threads);
  if (code != 0 && code != 1) abort();
  // A refused run says why, as its last notice.
  if (code == 1 && !notices.last_said) abort();
  return 0;
}
