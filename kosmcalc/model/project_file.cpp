#include "kosmcalc/model/project_file.h"

#include <vector>

#include "common/app_dir.h"
#include "common/cp932.h"
#include "common/item_reader.h"
#include "common/item_writer.h"
#include "common/line_file.h"
#include "common/replace_file.h"
#include "common/unreadable_lines.h"
#include "kosmcalc/model/project_file_format.h"
#include "kosmcalc/model/project_reset.h"
#include "kosmcalc/model/snapshots.h"

namespace kosmcalc::model {

namespace {

void CheckBounds(int value, int lo, int hi) {
  if (value < lo || value > hi) {
    throw ProjectFileRefused(std::to_string(value) + " outside " + std::to_string(lo) + ".." +
                             std::to_string(hi));
  }
}

// Leading and trailing blanks off, as a save does to the names it writes.
std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Writes the walk's items. A count or index outside its bound stops the
// write, so that no file is written that the reader would refuse.
class WriterIo {
 public:
  void VersionTag() { out_.Bare(kProjectVersionTag).EndLine(); }
  int Version() const { return kProjectVersion; }
  WriterIo& Name(std::string& name, int blanks) {
    name = TrimBlanks(name);
    out_.Text(name.empty() ? std::string(blanks, ' ') : name);
    return *this;
  }
  WriterIo& Text(std::string& text) {
    out_.Text(text);
    return *this;
  }
  WriterIo& Int(std::int16_t& value) {
    out_.Int(value);
    return *this;
  }
  WriterIo& Number(double& value) {
    out_.Number(value);
    return *this;
  }
  // A count stands on a line of its own.
  int Count(std::int16_t& count, int max) {
    CheckBounds(count, 0, max);
    out_.Int(count).EndLine();
    return count;
  }
  WriterIo& Index(std::int16_t& value, int lo, int hi) {
    CheckBounds(value, lo, hi);
    out_.Int(value);
    return *this;
  }
  int Rows(std::int16_t& /*field*/, int rows, int /*max*/) {
    out_.Int(rows).EndLine();
    return rows;
  }
  WriterIo& End() {
    out_.EndLine();
    return *this;
  }

  const std::string& Result() const { return out_.Utf8(); }

 private:
  common::ItemWriter out_;
};

// Reads the walk's items into the model. A count or index outside its bound
// is refused before anything is stored under it.
class ReaderIo {
 public:
  explicit ReaderIo(const std::string& utf8) : in_(utf8, "project file") {}

  void VersionTag() {
    // The tag is read as text and taken by its value: "000006" is 6.
    const std::string tag = in_.Text();
    const auto value = common::ParseDecimal(tag);
    const double rounded = value ? common::RoundHalfEven(*value) : 0;
    if (!value || rounded < -32768 || rounded > 32767) {
      throw common::ItemReadError("project file", 1, 1, "version tag not a number: " + tag);
    }
    version_ = static_cast<std::int16_t>(rounded);
  }
  int Version() const { return *version_; }
  std::optional<std::int16_t> ReadVersion() const { return version_; }

  ReaderIo& Name(std::string& name, int /*blanks*/) { return Text(name); }
  ReaderIo& Text(std::string& text) {
    text = in_.Text();
    return *this;
  }
  ReaderIo& Int(std::int16_t& value) {
    value = in_.Int16();
    return *this;
  }
  ReaderIo& Number(double& value) {
    value = in_.Number();
    return *this;
  }
  int Count(std::int16_t& count, int max) {
    const std::int16_t value = in_.Int16();
    CheckBounds(value, 0, max);
    count = value;
    return count;
  }
  ReaderIo& Index(std::int16_t& value, int lo, int hi) {
    const std::int16_t read = in_.Int16();
    CheckBounds(read, lo, hi);
    value = read;
    return *this;
  }
  // The schedule's row count is stored as the stage count.
  int Rows(std::int16_t& field, int /*rows*/, int max) { return Count(field, max); }
  ReaderIo& End() { return *this; }

 private:
  common::ItemReader in_;
  std::optional<std::int16_t> version_;
};

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The file is replaced whole or not at all; a failed write names the file
// and the cause after the program's own message.
void WriteWhole(Project& project, const std::filesystem::path& path, const char* failure,
                std::int16_t& failed, ports::MessageBoxPort& messages) {
  const auto text = ProjectFileText(project);
  std::string message = failure;
  if (text) {
    const common::FileWrite written = common::WriteFileAtomic(path, common::ToCp932(*text));
    if (written) return;
    message = common::WriteFailureMessage(failure, written);
  }
  messages.Show({message, ports::MessageIcon::Warning, ports::MessageButtons::Ok, "", 0});
  failed = -1;
}

}  // namespace

std::optional<std::string> ProjectFileText(Project& project) {
  WriterIo io;
  try {
    WalkProjectFile(io, project);
  } catch (const ProjectFileRefused&) {
    return std::nullopt;
  }
  return io.Result();
}

ProjectTextRead ReadProjectText(const std::string& utf8, Project& project) {
  ReaderIo io(utf8);
  ProjectTextRead result;
  try {
    WalkProjectFile(io, project);
    result.status = ProjectRead::Complete;
  } catch (const common::ItemReadError&) {
    result.status = ProjectRead::Broken;
  } catch (const ProjectFileRefused&) {
    result.status = ProjectRead::Refused;
  }
  result.version = io.ReadVersion();
  return result;
}

void WriteProjectFile(Project& project, const std::filesystem::path& app_dir, std::string_view base,
                      std::int16_t to_snapshot, std::int16_t& failed,
                      ports::MessageBoxPort& messages) {
  if (to_snapshot == 0) {
    // base + ".KSM" is the file ReadProjectFile reads for base, whatever the
    // case of its name.
    const std::filesystem::path file = std::string(base) + kProjectExtension;
    WriteWhole(project, common::PathForWrite(FolderOf(file), file.filename().string()),
               kProjectWriteFailure, failed, messages);
    return;
  }
  WriteWhole(project, common::PathForWrite(app_dir, SnapshotFileName(base)), kSnapshotWriteFailure,
             failed, messages);
}

std::optional<common::FileWrite> WriteSnapshotFile(Project& project,
                                                   const std::filesystem::path& app_dir,
                                                   std::string_view name) {
  const auto text = ProjectFileText(project);
  if (!text) return std::nullopt;
  return common::WriteFileAtomic(common::PathForWrite(app_dir, SnapshotFileName(name)),
                                 common::ToCp932(*text));
}

void WriteProjectFileAt(Project& project, const std::filesystem::path& file, std::int16_t& failed,
                        ports::MessageBoxPort& messages) {
  // Exactly the name the user chose: a file whose name differs only in case
  // is another project.
  WriteWhole(project, file, kProjectWriteFailure, failed, messages);
}

bool ReadProjectFile(Project& project, ProgramFiles& files, std::string_view base,
                     ports::MessageBoxPort& messages) {
  return ReadProjectFileAt(project, files, std::string(base) + kProjectExtension, messages);
}

bool ReadProjectFileAt(Project& project, ProgramFiles& files, const std::filesystem::path& file,
                       ports::MessageBoxPort& messages) {
  InitProjectData(project, files.AppDir, messages);
  const SandCurveTable reset_sand = project.SandCurves;

  ProjectTextRead read;
  std::vector<int> unreadable_lines;
  const auto path = common::FindFileNoCase(FolderOf(file), file.filename().string());
  if (path) {
    if (auto bytes = common::ReadFileBytes(*path)) {
      common::Cp932Decoded decoded = common::DecodeCp932(*bytes);
      read = ReadProjectText(decoded.utf8, project);
      unreadable_lines = std::move(decoded.unreadable_lines);
    }
  }
  if (read.version) files.FileVersion = *read.version;
  if (read.status == ProjectRead::Complete) {
    if (!unreadable_lines.empty()) {
      messages.Show({common::UnreadableLinesMessage(path->filename().string(), unreadable_lines),
                     ports::MessageIcon::Warning, ports::MessageButtons::Ok, "", 0});
    }
    return true;
  }

  if (read.status == ProjectRead::Refused) {
    // What was read before the bad count may not fit the rest: start over.
    ResetProjectTables(project);
    project.SandCurves = reset_sand;
  }
  messages.Show(
      {kProjectReadFailure, ports::MessageIcon::Warning, ports::MessageButtons::Ok, "", 0});
  return false;
}

}  // namespace kosmcalc::model
