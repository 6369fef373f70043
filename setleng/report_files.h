#pragma once
// How the engine saves a report data or plot file: into the run's folder in
// one go, replacing a file of its name in any case (as the result tables are
// written: a temporary file renamed, not flushed to disk), or, while a position is
// computed on a thread of its own (engine_threads.h), held for the driver,
// which saves the held files of every position in position order. A file
// that cannot be written ends the run (FatalError naming it).
#include <filesystem>
#include <string>
#include <vector>

namespace setleng {

struct EngineRun;

struct held_file_t {
  std::string name;
  std::string bytes;  // CP932 with CR LF
};
using held_files_t = std::vector<held_file_t>;

// Saves the file into run.folder, or holds it in *run.held_files when set.
void save_report_file(const EngineRun& run, std::string name, std::string bytes);

// Saves a held file into folder.
void save_held_file(const std::filesystem::path& folder, const held_file_t& file);

// The message of a report or plot file that cannot be written (UTF-8).
std::string report_file_message(const std::string& name);

}  // namespace setleng
