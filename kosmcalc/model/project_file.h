#pragma once
// The project file (".KSM") and the snapshots "KOSM_JKN.ORG", ".EDT" and
// ".CAL", which hold exactly what a project file written at the same moment
// holds. Record order and bounds: project_file_format.h.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/replace_file.h"
#include "kosmcalc/model/program_files.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/project_file_failure.h"
#include "ports/message_box.h"

namespace kosmcalc::model {

inline constexpr const char* kProjectExtension = ".KSM";
// The project file's own failures name it (project_file_failure.h); the
// snapshots are one fixed file to the user.
inline constexpr const char* kSnapshotWriteFailure =
    "計算用条件ﾌｧｲﾙ(KOSM_JKN)に書き込み出来ません。";

// The file's text (UTF-8, CR LF) for the project. Trims the job name and the
// block names in place, as every save does. Nothing when a count or index of
// the model lies outside the file's bounds.
std::optional<std::string> ProjectFileText(Project& project);

enum class ProjectRead {
  Complete,  // every item read
  Broken,    // an item missing or of the wrong kind: read up to it
  Refused,   // a count or index outside its table: read up to it
};

struct ProjectTextRead {
  ProjectRead status = ProjectRead::Broken;
  std::optional<std::int16_t> version;  // the version tag, once read
  // Where and why the read stopped (Broken, Refused): the first item that
  // could not be taken, its line and what stood there.
  std::optional<ProjectFileFault> fault;
};

// Reads a project file's text (UTF-8) into project, which the caller has
// reset. Items after the last one the version has are ignored.
ProjectTextRead ReadProjectText(const std::string& utf8, Project& project);

// to_snapshot = 0: writes the project file base + ".KSM", base being the
// project's full path less its extension (an existing file of that name in
// any case is replaced, as ReadProjectFile reads it). Otherwise writes the
// snapshot "KOSM_JKN." + base in app_dir. The file is replaced whole or not
// at all (replace_file.h: through links, keeping permissions, refusing a
// file that may not be written). On a failure shows the write failure
// message (the project file by its own name, ProjectWriteFailureText; a
// snapshot as kSnapshotWriteFailure) followed by the file and the cause, and
// sets failed to -1; on success leaves failed as the caller set it. A
// project the file cannot hold (a count beyond its bound) is refused before
// any file is touched, its cause the count and the bound.
void WriteProjectFile(Project& project, const std::filesystem::path& app_dir, std::string_view base,
                      std::int16_t to_snapshot, std::int16_t& failed,
                      ports::MessageBoxPort& messages);

// Writes the snapshot "KOSM_JKN." + name in app_dir, replaced whole or not
// at all, and tells nothing: the caller decides what to say of a failure.
// Nothing when the project cannot be written at all (ProjectFileText).
std::optional<common::FileWrite> WriteSnapshotFile(Project& project,
                                                   const std::filesystem::path& app_dir,
                                                   std::string_view name);

// Writes the project file under exactly the full name file, as the user
// named it ("emb.ksm" stays "emb.ksm"; a file "EMB.KSM" beside it is another
// project and is left alone). Failure as for WriteProjectFile.
void WriteProjectFileAt(Project& project, const std::filesystem::path& file, std::int16_t& failed,
                        ports::MessageBoxPort& messages);

// Resets the project (InitProjectData, sand curves from files.AppDir) and
// reads base + ".KSM" (found in any case) into it; sets files.FileVersion
// once the version tag is read. Returns true when the whole file was read,
// after telling the user once which lines held characters that could not be
// read (they read as "?"), if any did.
// Otherwise shows the read failure message (ProjectReadFailureMessage: the
// file, its path and the first thing that could not be read); a file that
// breaks off keeps what was read before the break, a file refused for its
// bounds leaves the freshly reset project.
bool ReadProjectFile(Project& project, ProgramFiles& files, std::string_view base,
                     ports::MessageBoxPort& messages);

// ReadProjectFile of the file named file, as the user chose it: the file of
// exactly that name when there is one (a file whose name differs only in
// case is another project), else one whose name differs only in case.
bool ReadProjectFileAt(Project& project, ProgramFiles& files, const std::filesystem::path& file,
                       ports::MessageBoxPort& messages);

}  // namespace kosmcalc::model
