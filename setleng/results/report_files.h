#pragma once
// How the engine saves a report data or plot file: into the run's folder in
// one go, replacing a file of its name in any case (as the result tables are
// written: common::ReplaceFileBytes, not flushed to disk one by one). While
// a position is computed on a thread of its own (engine_threads.h) its files
// are written beside their names and held; the driver gives the held files
// of every position their names in position order, so the folder goes
// through the same states as on one thread. A file that cannot be written
// or named ends the run (FatalError naming it and the cause).
#include <filesystem>
#include <string>
#include <vector>

#include "common/replace_file.h"

namespace setleng {

struct EngineRun;

struct held_file_t {
  std::string name;
  common::StagedFile staged;  // written in full; empty once named
};

// The held files of one position in the order they were saved. Temporary
// files that never got their names are removed with it.
class HeldFiles {
 public:
  HeldFiles() = default;
  ~HeldFiles();
  HeldFiles(const HeldFiles&) = delete;
  HeldFiles& operator=(const HeldFiles&) = delete;

  void hold(held_file_t file) { files_.push_back(std::move(file)); }

  // Gives each held file its name (found without regard to case when it
  // was written), in order; throws FatalError at the first that fails.
  void name_all();

 private:
  std::vector<held_file_t> files_;
};

// Saves the file into run.folder, or, when run.held_files is set, writes it
// under a temporary name there and holds it.
void save_report_file(const EngineRun& run, std::string name, const std::string& bytes);

// The message of a report or plot file that cannot be written (UTF-8).
std::string report_file_message(const std::string& name);

// Ends the run for a report or plot file that cannot be made (FatalError
// naming it).
[[noreturn]] void fail_to_write_report(const std::string& name);

}  // namespace setleng
