#include "kosmcalc/model/project_file.h"

#include <algorithm>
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
  if (value < lo || value > hi) throw ProjectFileRefused(value, lo, hi);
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
  WriterIo& Line(ItemName /*name*/) { return *this; }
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
  int Count(std::int16_t& count, int max, ItemName name) {
    name_ = name;
    CheckBounds(count, 0, max);
    out_.Int(count).EndLine();
    return count;
  }
  WriterIo& Index(std::int16_t& value, int lo, int hi, ItemName name) {
    name_ = name;
    CheckBounds(value, lo, hi);
    out_.Int(value);
    return *this;
  }
  int Rows(std::int16_t& /*field*/, int rows, int /*max*/, ItemName /*name*/) {
    out_.Int(rows).EndLine();
    return rows;
  }
  WriterIo& End() {
    out_.EndLine();
    return *this;
  }

  const std::string& Result() const { return out_.Utf8(); }
  // The count or index last checked: the one refused, when the walk was.
  ItemName Checked() const { return name_; }

 private:
  common::ItemWriter out_;
  ItemName name_;
};

// Reads the walk's items into the model. A count or index outside its bound
// is refused before anything is stored under it. Each item says what it is
// before it is read, so that a read that stops can say what was to come.
class ReaderIo {
 public:
  explicit ReaderIo(const std::string& utf8) : in_(utf8, "project file") {}

  void VersionTag() {
    Expect({"版番号"}, true);
    // The tag is read as text and taken by its value: "000006" is 6.
    const std::string tag = in_.Text();
    const auto value = common::ParseDecimal(tag);
    const double rounded = value ? common::RoundHalfEven(*value) : 0;
    if (!value || rounded < -32768 || rounded > 32767) {
      throw common::ItemReadError(
          "project file", in_.ItemLine(), in_.Item(), "version tag not a number: " + tag,
          value ? common::ItemFault::OutOfRange : common::ItemFault::NotANumber, tag);
    }
    version_ = static_cast<std::int16_t>(rounded);
  }
  int Version() const { return *version_; }
  std::optional<std::int16_t> ReadVersion() const { return version_; }

  ReaderIo& Line(ItemName name) {
    name_ = name;
    return *this;
  }
  ReaderIo& Name(std::string& name, int /*blanks*/) { return Text(name); }
  ReaderIo& Text(std::string& text) {
    integer_ = false;
    text = in_.Text();
    return *this;
  }
  ReaderIo& Int(std::int16_t& value) {
    integer_ = true;
    value = in_.Int16();
    return *this;
  }
  ReaderIo& Number(double& value) {
    integer_ = false;
    value = in_.Number();
    return *this;
  }
  int Count(std::int16_t& count, int max, ItemName name) {
    Expect(name, true);
    const std::int16_t value = in_.Int16();
    CheckBounds(value, 0, max);
    count = value;
    return count;
  }
  ReaderIo& Index(std::int16_t& value, int lo, int hi, ItemName name) {
    Expect(name, true);
    const std::int16_t read = in_.Int16();
    CheckBounds(read, lo, hi);
    value = read;
    return *this;
  }
  // The schedule's row count is stored as the stage count.
  int Rows(std::int16_t& field, int /*rows*/, int max, ItemName name) {
    return Count(field, max, name);
  }
  ReaderIo& End() { return *this; }

  // What was to come when the read stopped, and the line of the last item
  // taken (where a refused count stands).
  ItemName Expected() const { return name_; }
  bool ExpectedInteger() const { return integer_; }
  int ItemLine() const { return in_.ItemLine(); }

 private:
  void Expect(ItemName name, bool integer) {
    name_ = name;
    integer_ = integer;
  }

  common::ItemReader in_;
  std::optional<std::int16_t> version_;
  ItemName name_;
  bool integer_ = false;
};

// The last line of text that holds something other than blanks, and
// whether it lacks its line end (the file was cut within it); line 0 when
// the text holds nothing.
struct LastLine {
  int line = 0;
  bool mid_line = false;
};

LastLine LastLineOf(const std::string& text) {
  const auto last = text.find_last_not_of(" \t\r\n");
  if (last == std::string::npos) return {};
  LastLine result;
  result.line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + last, '\n'));
  result.mid_line = text.find('\n', last) == std::string::npos;
  return result;
}

// The fault of a read that stopped at an item.
ProjectFileFault ItemFaultOf(const common::ItemReadError& e, const ReaderIo& io,
                             const std::string& text) {
  ProjectFileFault fault;
  fault.item = io.Expected();
  fault.integer = io.ExpectedInteger();
  fault.line = e.line;
  fault.found = e.found;
  switch (e.fault) {
    case common::ItemFault::Missing: {
      const LastLine last = LastLineOf(text);
      fault.fault = last.line == 0 ? ProjectFault::Empty : ProjectFault::EndsEarly;
      fault.line = last.line;
      fault.mid_line = last.mid_line;
      break;
    }
    case common::ItemFault::Unterminated:
      fault.fault = ProjectFault::Unterminated;
      break;
    case common::ItemFault::OutOfRange:
      fault.fault = ProjectFault::BeyondField;
      break;
    case common::ItemFault::NotANumber:
    case common::ItemFault::Other:
      fault.fault = ProjectFault::NotANumber;
      break;
  }
  return fault;
}

// The fault of a count or index outside its bound, read or to be written.
ProjectFileFault BoundsFaultOf(const ProjectFileRefused& e, ItemName item, int line) {
  ProjectFileFault fault;
  fault.fault = ProjectFault::BeyondTable;
  fault.item = item;
  fault.integer = true;
  fault.line = line;
  fault.value = e.value;
  fault.lo = e.lo;
  fault.hi = e.hi;
  return fault;
}

// The file's text, or why the project cannot be written.
struct ProjectText {
  std::optional<std::string> text;
  ProjectFileFault refused;
};

ProjectText TextOf(Project& project) {
  WriterIo io;
  try {
    WalkProjectFile(io, project);
  } catch (const ProjectFileRefused& e) {
    return {std::nullopt, BoundsFaultOf(e, io.Checked(), 0)};
  }
  return {io.Result(), {}};
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The file is replaced whole or not at all; a failed write names the file
// and the cause after the program's own message (failure).
void WriteWhole(Project& project, const std::filesystem::path& path, const std::string& failure,
                std::int16_t& failed, ports::MessageBoxPort& messages) {
  const ProjectText text = TextOf(project);
  std::string message;
  if (text.text) {
    const common::FileWrite written = common::WriteFileAtomic(path, common::ToCp932(*text.text));
    if (written) return;
    message = common::WriteFailureMessage(failure, written);
  } else {
    // Nothing was tried: the count that the file cannot hold is the cause.
    message = failure + "\r\n" + path.string() + "\r\n" + ProjectFaultText(text.refused);
  }
  messages.Show({message, ports::MessageIcon::Warning, ports::MessageButtons::Ok, "", 0});
  failed = -1;
}

}  // namespace

std::optional<std::string> ProjectFileText(Project& project) {
  return TextOf(project).text;
}

ProjectTextRead ReadProjectText(const std::string& utf8, Project& project) {
  ReaderIo io(utf8);
  ProjectTextRead result;
  try {
    WalkProjectFile(io, project);
    result.status = ProjectRead::Complete;
  } catch (const common::ItemReadError& e) {
    result.status = ProjectRead::Broken;
    result.fault = ItemFaultOf(e, io, utf8);
  } catch (const ProjectFileRefused& e) {
    result.status = ProjectRead::Refused;
    result.fault = BoundsFaultOf(e, io.Expected(), io.ItemLine());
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
    const std::filesystem::path path =
        common::PathForWrite(FolderOf(file), file.filename().string());
    WriteWhole(project, path, ProjectWriteFailureText(path.filename().string()), failed, messages);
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
  WriteWhole(project, file, ProjectWriteFailureText(file.filename().string()), failed, messages);
}

bool ReadProjectFile(Project& project, ProgramFiles& files, std::string_view base,
                     ports::MessageBoxPort& messages) {
  return ReadProjectFileAt(project, files, std::string(base) + kProjectExtension, messages);
}

bool ReadProjectFileAt(Project& project, ProgramFiles& files, const std::filesystem::path& file,
                       ports::MessageBoxPort& messages) {
  InitProjectData(project, files.AppDir, messages);
  const SandCurveTable reset_sand = project.SandCurves;

  // The file of that name in any case; where there is none, the name as
  // chosen, whose read says why (no such file, a folder).
  const std::filesystem::path path =
      common::FindFileNoCase(FolderOf(file), file.filename().string()).value_or(file);
  ProjectTextRead read;
  std::vector<int> unreadable_lines;
  const common::FileRead bytes = common::ReadFileWhole(path);
  if (bytes.bytes) {
    common::Cp932Decoded decoded = common::DecodeCp932(*bytes.bytes);
    read = ReadProjectText(decoded.utf8, project);
    unreadable_lines = std::move(decoded.unreadable_lines);
  } else {
    read.fault = ProjectFileFault{};
    read.fault->error = bytes.error;
  }
  if (read.version) files.FileVersion = *read.version;
  if (read.status == ProjectRead::Complete) {
    if (!unreadable_lines.empty()) {
      messages.Show({common::UnreadableLinesMessage(path.filename().string(), unreadable_lines),
                     ports::MessageIcon::Warning, ports::MessageButtons::Ok, "", 0});
    }
    return true;
  }

  if (read.status == ProjectRead::Refused) {
    // What was read before the bad count may not fit the rest: start over.
    ResetProjectTables(project);
    project.SandCurves = reset_sand;
  }
  messages.Show({ProjectReadFailureMessage(path, *read.fault), ports::MessageIcon::Warning,
                 ports::MessageButtons::Ok, "", 0});
  return false;
}

}  // namespace kosmcalc::model
