#include "kosmcalc/mainwin/file_commands.h"

#include <memory>

#include "common/app_dir.h"
#include "kosmcalc/mainwin/busy_window_process.h"
#include "kosmcalc/mainwin/engine_outputs.h"
#include "kosmcalc/mainwin/project_title.h"
#include "kosmcalc/mainwin/result_reader.h"
#include "kosmcalc/model/dxf_import.h"
#include "kosmcalc/model/project_file.h"
#include "kosmcalc/model/project_reset.h"
#include "kosmcalc/model/snapshots.h"
#include "shell/project_save.h"

namespace kosmcalc::mainwin {
namespace {

using model::kUntitled;

// text less its last n characters (UTF-8 code points).
std::string DropLastCharacters(std::string_view text, int n) {
  std::size_t end = text.size();
  for (int i = 0; i < n && end > 0; ++i) {
    --end;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  }
  return std::string(text.substr(0, end));
}

}  // namespace

bool FileCommands::PromptToSave(std::string_view text) {
  WriteSnapshot(model::kSnapshotEdited);
  if (SnapshotsDiffer(model::kSnapshotEdited, model::kSnapshotOriginal) != -1) return true;
  // Where only a snapshot that could not be written makes them differ, the
  // question says that no change can be told.
  switch (ports_.messages.Show(shell::SaveQuestion(*this, text))) {
    case ports::MessageAnswer::Yes:
      // Save As while untitled; a cancelled or failed save ends the command
      // with the changes kept.
      return shell::SaveFromPrompt(*this);
    case ports::MessageAnswer::Cancel:
      return false;
    default:
      return true;
  }
}

void FileCommands::new_Click() {
  if (!PromptToSave(kNotSavedText)) return;
  model::InitProjectData(model_.project, model_.files.AppDir, ports_.messages);
  ports_.file_dialog.SetFileName(kUntitled);
  SetCaption(kUntitled);
  ResetPicks();
  WriteSnapshot(model::kSnapshotOriginal);
  DeleteOutputs(model_.files.AppDir, kStaleOutputs);
  FreshView();
}

void FileCommands::open_Click() {
  if (!PromptToSave(kNotSavedText)) return;
  const std::string shown_name = ports_.file_dialog.FileName();
  const auto path = ports_.file_dialog.ShowOpen(kProjectFilter, kFileDialogFlags);
  if (!path) return;
  if (!OpenChosen(*path)) ports_.file_dialog.SetFileName(shown_name);
}

void FileCommands::mnuRecentFile_Click(const std::string& path) {
  if (!PromptToSave(kNotSavedText)) return;
  if (OpenChosen(path)) ports_.file_dialog.SetFileName(path);
}

bool FileCommands::OpenChosen(const std::string& path) {
  // The whole file is read into a fresh record before anything changes. A
  // file that cannot be read (missing, cut short, a count beyond its table)
  // has been reported and leaves the open project as it was: its path, the
  // caption, the "ORG" snapshot, the recent files and the drawing, so that
  // no later Save writes a partial project over the damaged file.
  auto read = std::make_unique<model::Project>();
  model::ProgramFiles read_files = model_.files;
  // The file chosen is read as named, whatever its extension: "proj.bak" is
  // not "proj" + ".KSM", nor "proj.ksm" a "PROJ.KSM" beside it.
  if (!model::ReadProjectFileAt(*read, read_files, path, ports_.messages)) return false;
  ResetPicks();
  model_.project = *read;
  model_.files.FileVersion = read_files.FileVersion;
  SetPath(path);
  SetCaption(ProjectCaptionTitle(model_.files.DataFilePath));
  WriteSnapshot(model::kSnapshotOriginal);
  DeleteOutputs(model_.files.AppDir, kStaleOutputs);
  ports_.recent_files.UpdateFileMenu(path);
  FreshView();
  return true;
}

void FileCommands::dxf_open_Click() {
  if (!PromptToSave(kNotSavedText)) return;
  ports_.file_dialog.SetFileName(kUntitled);
  SetCaption(kUntitled);
  const auto path = ports_.file_dialog.ShowOpen(kDxfFilter, kFileDialogFlags);
  if (!path) {
    ports_.frame.ZoomAll();
    return;
  }
  ResetPicks();
  BusyWindowProcess converter(ports_.process, {ports_.window, ports_.pointer, ports_.status_bar},
                              kDxfWaitText);
  model::ImportDxf(model_.project, model_.files.AppDir, *path,
                   {converter, ports_.messages, ports_.status_bar, ports_.scale_dialog});
  // The results belong to the section they were calculated on: the settled
  // surface and the position values must not be drawn over the new one.
  ClearProfileResult(model_.project);
  ClearPositionResult(model_.project);
  ports_.frame.ZoomAll();
  ports_.file_dialog.SetFileName(kUntitled);
  // The imported drawing counts as unchanged.
  WriteSnapshot(model::kSnapshotOriginal);
  DeleteOutputs(model_.files.AppDir, kStaleOutputs);
}

void FileCommands::save_Click() {
  saved_ = false;
  if (ports_.file_dialog.FileName() == kUntitled) {
    add_save_Click();
    return;
  }
  // "ORG" only after a successful write, so that a failed save still leaves
  // the project marked as changed.
  if (WriteProject()) WriteSnapshot(model::kSnapshotOriginal);
}

void FileCommands::add_save_Click() {
  saved_ = false;
  // The name of the file that holds the project now (or "無題"), and its
  // path, which stay when the new file cannot be written.
  const std::string held_name = ports_.file_dialog.FileName();
  const std::string held_path = model_.files.DataFilePath;
  const std::string held_base = model_.files.DataFileBase;
  const auto path = ports_.file_dialog.ShowSave(kProjectFilter, kFileDialogFlags);
  if (!path) return;
  if (HasProjectExtension(*path)) {
    SetPath(*path);
  } else {
    // A name typed without the extension keeps all of it and gets ".KSM".
    model_.files.DataFilePath = *path + model::kProjectExtension;
    model_.files.DataFileBase = *path;
    ports_.file_dialog.SetFileName(model_.files.DataFilePath);
  }
  SetCaption(ProjectCaptionTitle(model_.files.DataFilePath));
  if (!WriteProject()) {
    // The writer has said why; the caption, the next Save and the recent
    // files go on naming the file that really holds the project.
    model_.files.DataFilePath = held_path;
    model_.files.DataFileBase = held_base;
    ports_.file_dialog.SetFileName(held_name);
    SetCaption(held_name == kUntitled ? std::string(kUntitled) : ProjectCaptionTitle(held_path));
    return;
  }
  WriteSnapshot(model::kSnapshotOriginal);
  ports_.recent_files.UpdateFileMenu(ports_.file_dialog.FileName());
}

void FileCommands::WriteSnapshot(std::string_view name) {
  const auto written = model::WriteSnapshotFile(model_.project, model_.files.AppDir, name);
  // A snapshot that could not be written (write-protected, a full disk)
  // still holds an older project: until it is written again, a comparison
  // with it counts a change, so that no save prompt is skipped.
  if (!written) {
    // The project file cannot hold the project either; Save says so.
    snapshots_.HeldBack(name);
    return;
  }
  const auto told = snapshots_.Note(name, *written, model::kSnapshotWriteFailure);
  if (!told) return;
  ports::Message message;
  message.text = *told;
  message.icon = ports::MessageIcon::Warning;
  ports_.messages.Show(message);
}

std::int16_t FileCommands::SnapshotsDiffer(std::string_view a, std::string_view b) {
  if (snapshots_.EitherStale(a, b)) return -1;
  return model::SnapshotsDiffer(model_.files.AppDir, a, b);
}

bool FileCommands::ChangeUnknown(std::string_view a, std::string_view b) {
  return snapshots_.ChangeUnknown(a, b);
}

std::string FileCommands::DialogFileName() {
  return ports_.file_dialog.FileName();
}

void FileCommands::SetPath(const std::string& path) {
  model_.files.DataFilePath = path;
  model_.files.DataFileBase = DropLastCharacters(path, 4);
}

bool FileCommands::WriteProject() {
  // DataFilePath is the file that holds the project (Open, a recent file and
  // Save As set it so): the file gets the name the caption, the recent files
  // and the check list show, in the case the user typed it, whatever its
  // extension.
  std::int16_t failed = 0;
  model::WriteProjectFileAt(model_.project, model_.files.DataFilePath, failed, ports_.messages);
  saved_ = failed == 0;
  return saved_;
}

void FileCommands::ResetPicks() {
  // The neutral mode button closes the palettes (whose unloading clears
  // part of the picks) and ends every mode; marks, chain points and picked
  // items of the old drawing must not act on the new one.
  ports_.frame.SelectNeutralMode();
  model::ClearPicks(model_.picks);
  // The information of a point of the old drawing ("NO: 6 X: ...").
  ports_.status_bar.SetPanelText(model::kPromptPanel, "");
}

void FileCommands::FreshView() {
  model::ZoomExtents(model_.project, model_.view);
  // The remembered values first, so that the pan handler the bars may run
  // finds nothing to move.
  model_.view.LastHScroll = 0;
  model_.view.LastVScroll = 0;
  ports_.pan_bars.SetPanBarValue(model::PanBar::Horizontal, 0);
  ports_.pan_bars.SetPanBarValue(model::PanBar::Vertical, 0);
  ports_.modes.set_cmd_mode(model::CMD_IDLE);
  ports_.modes.set_old_mode(0);
  model::ClearMarkedLines(model_.picks);
  ports_.frame.ZoomAll();
}

void FileCommands::SetCaption(std::string_view title) {
  ports_.caption.SetCaption(MainCaption(model_.files.VersionText, title));
}

}  // namespace kosmcalc::mainwin
