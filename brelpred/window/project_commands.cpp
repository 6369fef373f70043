#include "brelpred/window/project_commands.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "brelpred/core/data_file.h"
#include "brelpred/core/report_files.h"
#include "brelpred/core/snapshots.h"
#include "brelpred/core/station_check.h"
#include "brelpred/window/main_texts.h"
#include "brelpred/window/prediction_commands.h"
#include "brelpred/window/station_label.h"
#include "brelpred/window/window_number.h"
#include "common/app_dir.h"
#include "common/unreadable_lines.h"
#include "shell/project_save.h"

namespace brelpred::window {
namespace {

using ports::Message;
using ports::MessageAnswer;
using ports::MessageIcon;

bool EndsWithBrl(const std::string& path) {
  return path.size() >= 4 && common::EqualsNoCase(path.substr(path.size() - 4), ".brl");
}

}  // namespace

std::string FileTitle(std::string_view path) {
  const auto slash = path.find_last_of("\\/");
  std::string_view rest = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = rest.find('.');
  return std::string(dot == std::string_view::npos ? rest : rest.substr(0, dot));
}

std::string ProjectPathOf(const std::string& chosen) {
  return EndsWithBrl(chosen) ? chosen : chosen + ".brl";
}

std::string ProjectCommands::Caption(const std::string& title) const {
  return std::string(kCaptionPrefix) + s_.VersionText + " - " + title;
}

void ProjectCommands::StartProject() {
  s_.CurStation = 0;
  ResetAllData(s_.data, &p_.reset);
  p_.window.SetJobLabel(s_.data.JobName);
  p_.window.InitObservationGrid();
  p_.window.EnableStationButtons();
  p_.window.UpdateStationInputs();
  DeleteOldReports();
  // Last, so that a failure of it is told over the window as it starts.
  WriteOriginal();
}

void ProjectCommands::WriteSnapshot(std::string_view name) {
  // The shell's update command's first step, before its save question: a
  // text typed and refused leaves no snapshot, so that the question is
  // asked and Cancel keeps the window as the user left it. A window box
  // the fit would refuse says why only if Save is asked for.
  if (!p_.window.CommitTableEdit() ||
      (s_.StationShown() && !WindowBoxesTakeable(p_.window, s_.data.Station[s_.CurStation]))) {
    snapshots_.HeldBack(name);
    return;
  }
  WriteSnapshotFile(name);
}

std::int16_t ProjectCommands::SnapshotsDiffer(std::string_view a, std::string_view b) {
  if (snapshots_.EitherStale(a, b)) return -1;
  return brelpred::SnapshotsDiffer(a, b, s_.AppDir) ? -1 : 0;
}

bool ProjectCommands::ChangeUnknown(std::string_view a, std::string_view b) {
  return snapshots_.ChangeUnknown(a, b);
}

bool ProjectCommands::CheckUnsaved(const char* text) {
  WriteSnapshotFile("EDT");
  if (SnapshotsDiffer("EDT", "ORG") == 0) return true;
  // Where only a snapshot that could not be written makes them differ, the
  // question says that no change can be told.
  switch (p_.messages.Show(shell::SaveQuestion(*this, text))) {
    case MessageAnswer::Yes:
      return shell::SaveFromPrompt(*this);
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

void ProjectCommands::new_Click() {
  if (!TakeTyping() || !CheckUnsaved(kNotSavedText)) return;
  // The boxes and the table, reset on the way, belong to no station.
  s_.CurStation = 0;
  ResetAllData(s_.data, &p_.reset);
  p_.dialog.SetFileName(kUntitled);
  p_.window.SetCaption(Caption(kUntitled));
  WriteOriginal();
  p_.window.SetJobLabel(s_.data.JobName);
  ShowFirstStation();
  DeleteOldReports();
}

void ProjectCommands::open_Click() {
  if (!TakeTyping() || !CheckUnsaved(kNotSavedText)) return;
  const std::string shown_name = p_.dialog.FileName();
  auto chosen = p_.dialog.ShowOpen();
  if (!chosen) return;
  if (!TakeProject(*chosen, shown_name)) return;
  ShowFirstStation();
  p_.window.SetJobLabel(s_.data.JobName);
  DeleteOldReports();
  WriteOriginal();
  p_.window.UpdateFileMenu(p_.dialog.FileName());
}

void ProjectCommands::save_Click() {
  // Save As takes the table itself.
  if (p_.dialog.FileName() == kUntitled) {
    add_save_Click();
    return;
  }
  saved_ = false;
  if (!TakeTable() || RefuseIncompleteRecords() || RefuseWrongWindows() || !WriteProject()) return;
  WriteOriginal();
}

void ProjectCommands::add_save_Click() {
  saved_ = false;
  if (!TakeTable() || RefuseIncompleteRecords() || RefuseWrongWindows()) return;
  // The name of the file that holds the project now (or "無題"), and its
  // paths, which stay when the new file cannot be written.
  const std::string held_name = p_.dialog.FileName();
  const std::string held_path = s_.DataFilePath;
  const std::string held_base = s_.DataFileBase;
  auto chosen = p_.dialog.ShowSave();
  if (!chosen) return;
  TakePath(*chosen);
  p_.window.SetCaption(Caption(FileTitle(s_.DataFilePath)));
  if (!WriteProject()) {
    // Said why; the caption, the next Save and the recent files go on
    // naming the file that really holds the project.
    s_.DataFilePath = held_path;
    s_.DataFileBase = held_base;
    p_.dialog.SetFileName(held_name);
    p_.window.SetCaption(Caption(held_name == kUntitled ? kUntitled : FileTitle(held_path)));
    return;
  }
  WriteOriginal();
  p_.window.UpdateFileMenu(p_.dialog.FileName());
}

void ProjectCommands::mnuRecentFile_Click(const std::string& path) {
  if (!TakeTyping() || !CheckUnsaved(kNotSavedText)) return;
  if (!TakeProject(path, p_.dialog.FileName())) return;
  p_.window.SetJobLabel(s_.data.JobName);
  WriteOriginal();
  DeleteOldReports();
  p_.window.UpdateFileMenu(p_.dialog.FileName());
  ShowFirstStation();
}

bool ProjectCommands::QueryUnload() {
  // The updater ending the program asked its own question already.
  if (s_.AUTO_SW == -1) return true;
  if (!TakeTyping()) return false;
  return CheckUnsaved(kClosingText);
}

void ProjectCommands::TakePath(const std::string& chosen) {
  s_.DataFilePath = ProjectPathOf(chosen);
  s_.DataFileBase = s_.DataFilePath.substr(0, s_.DataFilePath.size() - 4);
  p_.dialog.SetFileName(s_.DataFilePath);
}

bool ProjectCommands::TakeProject(const std::string& chosen, const std::string& shown_name) {
  // The file is read whole before anything changes: one that cannot be read
  // leaves the path, the caption, the snapshots, the recent files and the
  // display as they were, so that no later Save writes over it.
  ProjectData read;
  std::vector<int> unreadable_lines;
  if (auto error = ReadDataFile(read, ProjectPathOf(chosen), &unreadable_lines)) {
    p_.dialog.SetFileName(shown_name);
    std::string detail = error->file;
    if (error->line > 0) detail += " (" + std::to_string(error->line) + ")";
    ShowFailure(kReadFailedText, detail);
    return false;
  }
  TakePath(chosen);
  p_.window.SetCaption(Caption(FileTitle(s_.DataFilePath)));
  // What the boxes and the table show belongs to the project read before:
  // none of it is taken into a station of this one, whatever its number.
  s_.CurStation = 0;
  // The reset puts the window's own controls back; record 0, which belongs
  // to no station and which no file holds, keeps what it had.
  ResetAllData(s_.data, &p_.reset);
  read.Station[0] = std::move(s_.data.Station[0]);
  s_.data = std::move(read);
  if (!unreadable_lines.empty()) {
    Message m;
    m.text = common::UnreadableLinesMessage(
        std::filesystem::path(s_.DataFilePath).filename().string(), unreadable_lines);
    m.icon = MessageIcon::Warning;
    p_.messages.Show(m);
  }
  return true;
}

bool ProjectCommands::TakeTyping() {
  if (!p_.window.CommitTableEdit()) return false;
  return !s_.StationShown() ||
         TakeWindowBoxes(p_.window, p_.messages, s_.data.Station[s_.CurStation]);
}

bool ProjectCommands::TakeTable() {
  if (!TakeTyping()) return false;
  if (s_.StationShown())
    CopyGridToStation(p_.window.ObservationGrid(), s_.data.Station[s_.CurStation]);
  return true;
}

bool ProjectCommands::RefuseIncompleteRecords() {
  for (int i = 1; i <= std::min<int>(s_.data.StationCount, kMaxStations); ++i) {
    const StationRec& station = s_.data.Station[i];
    if (const IncompleteRecord r = FirstIncompleteRecord(station); r.record != 0) {
      Message m;
      m.text = std::string(r.missing == MissingPart::Date ? kUndatedRecordText
                                                          : kNoSettlementRecordText) +
               "\r\n" + StationLabel(i, station.Name) + " No" + std::to_string(r.record);
      m.icon = MessageIcon::Warning;
      p_.messages.Show(m);
      return true;
    }
  }
  return false;
}

bool ProjectCommands::RefuseWrongWindows() {
  for (int i = 1; i <= std::min<int>(s_.data.StationCount, kMaxStations); ++i) {
    const StationRec& station = s_.data.Station[i];
    if (const std::optional<WindowFault> fault = CheckWindowToKeep(station)) {
      Message m;
      m.text = StationFitMessage(i, station.Name, fault->message);
      m.icon = MessageIcon::Warning;
      p_.messages.Show(m);
      if (i == s_.CurStation) p_.window.ReturnToWindowBox(fault->box == WindowBox::SaEnd);
      return true;
    }
  }
  return false;
}

bool ProjectCommands::WriteProject() {
  const common::FileWrite written = WriteDataFile(s_.data, s_.DataFilePath, 0, s_.AppDir);
  saved_ = static_cast<bool>(written);
  if (written) return true;
  Message m;
  m.text = common::WriteFailureMessage(kWriteFailedText, written);
  m.icon = MessageIcon::Warning;
  p_.messages.Show(m);
  return false;
}

void ProjectCommands::WriteSnapshotFile(std::string_view name) {
  const common::FileWrite written = brelpred::WriteSnapshot(s_.data, name, s_.AppDir);
  // A project the file cannot hold (a record without a settlement) has no
  // snapshot; Save names the record.
  if (!written && !ProjectFileText(s_.data)) {
    snapshots_.HeldBack(name);
    return;
  }
  const auto told = snapshots_.Note(name, written, kSnapshotWriteFailedText);
  if (!told) return;
  Message m;
  m.text = *told;
  m.icon = MessageIcon::Warning;
  p_.messages.Show(m);
}

void ProjectCommands::WriteOriginal() {
  WriteSnapshotFile("ORG");
}

void ProjectCommands::ShowFirstStation() {
  if (s_.data.StationCount > 0) {
    p_.window.EnableStationButtons();
    p_.window.SelectFirstStation();
    return;
  }
  p_.window.InitObservationGrid();
  p_.window.EnableStationButtons();
  p_.window.DeselectStationButtons();
  p_.window.SetUpDownRange(1, 2, 1);
  p_.window.UpdateStationInputs();
  p_.window.RedrawCharts();
}

void ProjectCommands::DeleteOldReports() {
  DeleteReportFiles(s_.AppDir);
}

void ProjectCommands::ShowFailure(const char* text, const std::string& detail) {
  Message m;
  m.text = std::string(text) + "\r\n" + detail;
  m.icon = MessageIcon::Warning;
  p_.messages.Show(m);
}

}  // namespace brelpred::window
