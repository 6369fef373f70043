// Writes the benchmark's largest project as "CAL_TNK.DAT" into the folder
// given on the command line, so the engine program can be timed on it as a
// whole process (bench/engine_process_bench) and its files compared between
// builds (bench/compare_engine_outputs). A second argument picks a variant:
// "slowed" (its clays reach 90 % after some 1,000 years) or "alpha0" (a
// drain coefficient of 0 in every drain line).
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/largest_project.h"
#include "common/line_file.h"
#include "exchange/exchanged_files.h"

int main(int argc, char** argv) {
  const std::string variant = argc == 3 ? argv[2] : "";
  if ((argc != 2 && argc != 3) || (argc == 3 && variant != "slowed" && variant != "alpha0")) {
    std::fprintf(stderr, "usage: %s FOLDER [slowed|alpha0]\n", argv[0]);
    return 2;
  }
  const test::ConditionFile project = variant == "slowed" ? bench::LargestProjectSlowedClays()
                                      : variant == "alpha0"
                                          ? bench::LargestProjectWithoutDrainCoefficient()
                                          : bench::LargestProject();
  const std::filesystem::path file = std::filesystem::path(argv[1]) / exchange::kConditionFile;
  if (!common::WriteFileBytes(file, project.Bytes())) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return 1;
  }
  return 0;
}
