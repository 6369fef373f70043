#pragma once
// How the engine saves its outputs: the result tables, the condition echo,
// the report data and the plot files. Each is written in full beside its
// name in the run's folder (common::StageFile, not flushed to disk one by
// one) and held; only when the run has computed everything does the driver
// give the held files their names, in the order they were saved, and sync
// the folder once. A run that ends on a fatal condition drops them, so it
// leaves nothing in the folder that could pass for its results; a run
// killed part-way leaves only hidden temporaries (stale_temporaries.h).
// While a position is computed on a thread of its own (engine_threads.h) it
// holds its files apart; the driver adds them to the run's in position
// order, so the outputs are the same as on one thread. A file that cannot
// be written or named ends the run (FatalError naming it and the cause).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/replace_file.h"

namespace setleng {

struct EngineRun;

struct held_file_t {
  std::string message;        // of the file when it cannot be written (UTF-8)
  common::StagedFile staged;  // written in full; empty once named
};

// Held files in the order they were saved. Temporary files that never got
// their names are removed with it.
class HeldFiles {
 public:
  HeldFiles() = default;
  ~HeldFiles();
  HeldFiles(const HeldFiles&) = delete;
  HeldFiles& operator=(const HeldFiles&) = delete;

  void hold(held_file_t file) { files_.push_back(std::move(file)); }

  // Moves the files other holds behind these, in their order.
  void take(HeldFiles& other);

  // Gives each held file its name (found without regard to case when it
  // was written), in order. At the first that fails, removes the files
  // named before it and throws FatalError naming it and the cause.
  void name_all();

  // Removes the files name_all has named (a run that ends after naming
  // them).
  void remove_named();

 private:
  std::vector<held_file_t> files_;
  std::vector<std::filesystem::path> named_;
};

// Writes bytes beside target (a file in the run's folder, or the end of the
// links it names) and holds it; throws FatalError with message, the file and
// the cause when it cannot be written.
void hold_output(HeldFiles& held, const std::filesystem::path& target, std::string message,
                 std::string_view bytes);

// Saves a report or plot file into run.folder: held in run.held_files, or,
// without them, under its name at once.
void save_report_file(const EngineRun& run, const std::string& name, const std::string& bytes);

// The message of a report or plot file that cannot be written (UTF-8).
std::string report_file_message(const std::string& name);

// Ends the run for a report or plot file that cannot be made (FatalError
// naming it).
[[noreturn]] void fail_to_write_report(const std::string& name);

}  // namespace setleng
