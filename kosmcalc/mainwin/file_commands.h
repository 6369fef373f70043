#pragma once
// The file menu of the main window: New, Open, a recent file, the DXF
// import, Save and Save As, with the save prompt they share. The window
// owns one and forwards its menu items and toolbar buttons 1 to 3 to it;
// the calculation run, the closing prompt and the update command use its
// save prompt and save commands (it is the shell's ProjectSavePort).
//
// dlg1's file name (FileDialogPort) is the identity of the open project:
// "無題" after start-up, New and a DXF import; the chosen path after Open,
// Save As and a recent file, which also set DataFilePath and DataFileBase.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/snapshot_writes.h"
#include "kosmcalc/mainwin/command_ports.h"
#include "kosmcalc/mainwin/main_window_model.h"
#include "kosmcalc/model/dxf_scale_dialog.h"
#include "kosmcalc/model/pick_mode.h"
#include "kosmcalc/model/window_ports.h"
#include "ports/message_box.h"
#include "ports/process_port.h"
#include "shell/recent_files.h"
#include "shell/shell_ports.h"

namespace kosmcalc::mainwin {

inline constexpr const char* kProjectFilter = "ﾃﾞｰﾀ ﾌｧｲﾙ (*.ksm)|*.ksm";
inline constexpr const char* kDxfFilter = "DXF ﾃﾞｰﾀ ﾌｧｲﾙ (*.dxf)|*.dxf";
// Asked before New, Open, a recent file and the DXF import.
inline constexpr const char* kNotSavedText =
    "現在開いているデータが保存されていません。保存しますか？";
// Asked before a calculation, on closing the window and before an update.
inline constexpr const char* kConditionsChangedText = "検討条件が更新されています。保存しますか？";
// Status panel 1 while the DXF pre-converter runs.
inline constexpr const char* kDxfWaitText = "DXFファイルを変換中です。しばらくお待ちください。";

struct FileCommandPorts {
  ports::MessageBoxPort& messages;
  ports::ProcessPort& process;  // the DXF pre-converter
  model::PickModePort& modes;
  model::PanBarPort& pan_bars;
  model::StatusBarPort& status_bar;  // DXF import progress, point information
  model::DxfScaleDialogPort& scale_dialog;
  FileDialogPort& file_dialog;
  CaptionPort& caption;
  FramePort& frame;
  shell::RecentFiles& recent_files;
  // Disabled, with the busy pointer, while the DXF pre-converter runs.
  WindowEnablePort& window;
  model::MousePointerPort& pointer;
};

class FileCommands : public shell::ProjectSavePort {
 public:
  FileCommands(const MainWindowModel& model, const FileCommandPorts& ports)
      : model_(model), ports_(ports) {}

  void new_Click();
  void open_Click();
  // A recent-file menu item; path is the item's caption.
  void mnuRecentFile_Click(const std::string& path);
  void dxf_open_Click();
  void save_Click() override;
  void add_save_Click() override;

  // Writes "EDT" and, when it differs from "ORG", asks text with Yes, No and
  // Cancel (shell::SaveQuestion: where only a snapshot that could not be
  // written makes them differ, the question says the change is unknown).
  // Yes saves (Save As while untitled). False when the user chose Cancel, or
  // when the save was cancelled or failed: the command ends and the project
  // stays open and changed.
  bool PromptToSave(std::string_view text);

  // The shell's view of the project. A snapshot whose last write failed
  // differs from every other until it is written again; its failure is told
  // once for each cause.
  void WriteSnapshot(std::string_view name) override;
  std::int16_t SnapshotsDiffer(std::string_view a, std::string_view b) override;
  bool ChangeUnknown(std::string_view a, std::string_view b) override;
  std::string DialogFileName() override;
  // Whether the last Save or Save As wrote the project file: the answer to
  // a save question, even where "ORG" cannot be written after it.
  bool ProjectSaved() override { return saved_; }

 private:
  // Open's steps from the chosen path on (also a recent file's); false when
  // the file could not be read whole, which changes nothing.
  bool OpenChosen(const std::string& path);
  void SetPath(const std::string& path);
  // Writes the project file; false when it failed (the writer has told).
  bool WriteProject();
  // Before a command replaces the drawing: the neutral mode button (no
  // palette, no mode), nothing picked, marked or highlighted, and no point
  // information left in status panel 1.
  void ResetPicks();
  void FreshView();
  void SetCaption(std::string_view title);

  MainWindowModel model_;
  FileCommandPorts ports_;
  // Snapshots whose last write failed.
  common::SnapshotWrites snapshots_;
  bool saved_ = false;
};

}  // namespace kosmcalc::mainwin
