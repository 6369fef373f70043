// Writes the benchmark's largest project as "CAL_TNK.DAT" into the folder
// given on the command line, so the engine program can be timed on it as a
// whole process (bench/engine_process_bench) and its files compared between
// builds (bench/compare_engine_outputs).
#include <cstdio>
#include <filesystem>

#include "bench/largest_project.h"
#include "common/line_file.h"
#include "exchange/exchanged_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path file = std::filesystem::path(argv[1]) / exchange::kConditionFile;
  if (!common::WriteFileBytes(file, bench::LargestProject().Bytes())) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return 1;
  }
  return 0;
}
