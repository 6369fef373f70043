// SETLENG: the calculation engine. Started by the settlement program in its
// program folder without arguments; reads "CAL_TNK.DAT" there and writes the
// condition echo, the result tables, the report data and the plot files
// beside it. Exit code 0 when the run is complete, 1 on a fatal condition.
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "setleng/driver/driver.h"
#include "setleng/driver/engine_threads.h"
#include "setleng/program/program_notices.h"
#include "setleng/reports/engine_reports.h"

int main(int argc, char** argv) {
  // A short batch run that builds its files in memory: memory it frees is
  // kept for the next file instead of being handed back to the system and
  // asked for again, page by page.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_TOP_PAD, 16 << 20);
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  setleng::program::ProgramNotices notices(argc, argv);
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  if (error) return 1;
  setleng::EngineReports reports;
  // SETLENG_THREADS sets the number of threads (1 computes everything in
  // turn); by default every processor online is used.
  return setleng::run_engine(folder, notices, reports,
                             setleng::threads_from_setting(std::getenv("SETLENG_THREADS")));
}
