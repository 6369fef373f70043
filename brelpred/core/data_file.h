#pragma once
// The project file (".brl"): CP932 text with CR LF line ends written item by
// item (quoted texts, bare numbers, dates as "#yyyy-mm-dd#", the items of a
// line separated by ","). Ten settings lines of a label and its value, an
// empty line, then per station its name, record count, fit window, a column
// header and one line per record. Results of fits are not kept.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brelpred/core/project_data.h"
#include "common/replace_file.h"

namespace brelpred {

// Why a project file was not read: where it stopped and why.
struct DataFileError {
  std::string file;
  int line = 0;  // 1-based; 0 when the file could not be opened
  int item = 0;  // 1-based item number in the file
  std::string what;
};

// The project file's text (UTF-8, CR LF). Texts with a double quote or a
// line break cannot be kept by the format: a double quote becomes "＂", a
// line break a blank. Nothing when the project cannot be written so that it
// reads back: a station count outside 0..20, a record count outside 0..500 or
// beyond a station's arrays, a date outside the years 100..9999, or a record
// without a settlement (kNoSettlement), which no number in the file stands
// for.
std::optional<std::string> ProjectFileText(const ProjectData& data);

// The project file's bytes as they are written (CP932).
std::optional<std::string> ProjectFileBytes(const ProjectData& data);

// Reads a project file's text (UTF-8) into data, which it replaces only when
// the whole file was read: labels are skipped by position, the empty line
// and each column header are read whole and ignored, and anything after the
// last record is not read. Refuses a station count outside 0..20, a record
// count outside 0..500, a value outside its 16-bit or 32-bit field, and a
// malformed number or date. file only labels the error.
std::optional<DataFileError> ParseProjectFile(std::string_view utf8, const std::string& file,
                                              ProjectData& data);

// Writes the project file to exactly path, as the user named it, replacing
// it whole (replace_file.h: the old file stays as it was when writing fails;
// through links; keeping permissions; a file that may not be written is
// refused). A project the file cannot hold (see ProjectFileText) fails
// without a byte written, with error 0.
common::FileWrite WriteProjectFile(const ProjectData& data, const std::filesystem::path& path);

// Reads the project file at path, found without regard to the case of its
// name when no file has exactly that name. Nothing when it was read; then,
// when unreadable_lines is given, it gets the 1-based lines that held
// characters that could not be read as CP932 (they read as "?"), for the
// caller to tell the user.
std::optional<DataFileError> ReadDataFile(ProjectData& data, const std::filesystem::path& path,
                                          std::vector<int>* unreadable_lines = nullptr);

// Mode 0 writes the project file name (its full path as the user chose it);
// any other mode writes the snapshot "KOSM_BRL." + name in app_dir.
common::FileWrite WriteDataFile(const ProjectData& data, const std::string& name, std::int16_t mode,
                                const std::filesystem::path& app_dir);

}  // namespace brelpred
