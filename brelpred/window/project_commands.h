#pragma once
// The file commands of the prediction program's main window: New, Open,
// Save, Save As, opening a recent project, and the question before unsaved
// changes are lost.
#include <optional>
#include <string>
#include <string_view>

#include "brelpred/core/project_data.h"
#include "brelpred/window/main_window_port.h"
#include "brelpred/window/session.h"
#include "common/snapshot_writes.h"
#include "ports/message_box.h"
#include "shell/shell_ports.h"

namespace brelpred::window {

// Shown when a project file cannot be read or written.
inline constexpr const char* kReadFailedText = "データファイルが読み込めません。";
inline constexpr const char* kWriteFailedText = "データファイルが保存できません。";
// Shown instead of saving while a record has no date or no settlement (a
// row inserted or a cell emptied and left so), followed by the station and
// the record.
inline constexpr const char* kUndatedRecordText =
    "日付のない観測データがあるため保存できません。日付を入力するか、行を削除してください。";
inline constexpr const char* kNoSettlementRecordText =
    "沈下量のない観測データがあるため保存できません。沈下量を入力するか、行を削除してください。";
// Shown, once for each snapshot and cause, when a snapshot by which the
// program notices unsaved changes cannot be written: the file and why, then
// what the program does about it (common::kSnapshotStaleText).
inline constexpr const char* kSnapshotWriteFailedText =
    "変更確認用のデータファイルが保存できません。";

// The part of path after its last "\" or "/" and before the first "." that
// follows: "C:\data\site.a.brl" gives "site".
std::string FileTitle(std::string_view path);

// The path a chosen file name is used as: a name without the extension
// ".brl" (in any case) gets it appended, so that the base name is always
// the path less its last four characters.
std::string ProjectPathOf(const std::string& chosen);

struct ProjectPorts {
  MainWindowPort& window;
  FileDialogPort& dialog;
  ports::MessageBoxPort& messages;
  ResetListener& reset;
};

// Also the shell's save port, so that a save prompt answered Yes goes on
// only when the project really was saved.
class ProjectCommands : public shell::ProjectSavePort {
 public:
  ProjectCommands(Session& session, const ProjectPorts& ports) : s_(session), p_(ports) {}

  // The load steps of the main window after its caption: no current
  // station, the reset, the job label, an empty table, disabled station
  // buttons, no old report files and the ORG snapshot.
  void StartProject();

  void new_Click();
  void open_Click();
  void save_Click() override;
  void add_save_Click() override;
  void mnuRecentFile_Click(const std::string& path);
  // Form_QueryUnload: true when the window may close.
  bool QueryUnload();

  // The unsaved-changes check, after the command has committed what is
  // being typed: true when the command goes on. The question is text, or
  // shell::kChangeUnknownText where only a snapshot that could not be
  // written makes "EDT" and "ORG" differ. A Yes whose save was
  // cancelled or failed ends the command.
  bool CheckUnsaved(const char* text);

  // shell::ProjectSavePort. A snapshot whose last write failed differs
  // from every other until it is written again; the failure is told once.
  void WriteSnapshot(std::string_view name) override;
  std::int16_t SnapshotsDiffer(std::string_view a, std::string_view b) override;
  // Where a snapshot could not be written, and none was held back, the save
  // question says that the program cannot tell whether the project changed.
  bool ChangeUnknown(std::string_view a, std::string_view b) override;
  std::string DialogFileName() override { return p_.dialog.FileName(); }
  // Whether the last Save or Save As wrote the project file: also when the
  // program folder takes no snapshot, a Yes that saved lets the command go
  // on.
  bool ProjectSaved() override { return saved_; }

  // "Brelvisto Ver" + version + " - " + title.
  std::string Caption(const std::string& title) const;

 private:
  void TakePath(const std::string& chosen);
  // Reads the chosen project file and, only when it was read whole, makes
  // it the open project (path, caption, model) and tells the user which
  // lines held characters that could not be read, if any did. Otherwise
  // shows why, puts the dialog's file name back to shown_name and returns
  // false.
  bool TakeProject(const std::string& chosen, const std::string& shown_name);
  // What is typed counts as entered before a command reads, saves or
  // replaces the project: the table's edit committed, and Sa and Sa' of
  // the station shown taken from TS and TE as the fit takes them; false,
  // its message shown, when a text typed is refused.
  bool TakeTyping();
  // TakeTyping, then the table into the station it shows, so that what is
  // saved is what the table and the boxes show.
  bool TakeTable();
  // Names the first record without a date or a settlement, if any: such a
  // record is no reading and is not written (it would read back as one on
  // 1899/12/30, or of 0 m).
  bool RefuseIncompleteRecords();
  // Names the first station, of every one up to the last, whose window no
  // later reading can make one (CheckWindowToKeep: Sa' set at or before a
  // set Sa), with why and how to leave it unchosen, and hands its box back
  // when the station is shown: such a window is not written. A window
  // beyond the readings so far is written as it stands.
  bool RefuseWrongWindows();
  bool WriteProject();
  // Writes the snapshot name, noting what became of it (snapshots_) and
  // telling a failure of its file once.
  void WriteSnapshotFile(std::string_view name);
  void WriteOriginal();
  // Station 1 of the project shown, or, without stations, an empty table
  // and panel; nothing of the table and the boxes shown before is taken
  // into the project (the station shown is none until then).
  void ShowFirstStation();
  void DeleteOldReports();
  void ShowFailure(const char* text, const std::string& detail);

  Session& s_;
  ProjectPorts p_;
  common::SnapshotWrites snapshots_;
  bool saved_ = false;  // the last Save or Save As wrote the project file
};

}  // namespace brelpred::window
