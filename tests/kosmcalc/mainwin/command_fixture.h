#pragma once
// The main window around the file commands, for tests: a program folder with
// the default sand curves, a fresh project and view, and recording fakes
// for every port, all writing into one log.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kosmcalc/mainwin/file_commands.h"
#include "kosmcalc/model/snapshots.h"
#include "tests/kosmcalc/support/recording_command_ports.h"
#include "tests/kosmcalc/support/recording_pan_bars.h"
#include "tests/kosmcalc/support/recording_window.h"
#include "tests/kosmcalc/support/scripted_scale_dialog.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/recording_shell_ports.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/scripted_process.h"
#include "tests/support/temp_folder.h"

namespace test {

class CommandFixture : public ::testing::Test {
 protected:
  CommandFixture() {
    std::filesystem::copy_file(std::filesystem::path(SUITE_PROGRAM_DIR) / "BKHough1.CSV",
                               dir.path() / "BKHough1.CSV");
    files.AppDir = dir.path();
    files.VersionText = "2.10";
    view.PicWidth = 11475;
    view.PicHeight = 6615;
    // As at start-up: the reference snapshot of the project in memory.
    commands.WriteSnapshot(kosmcalc::model::kSnapshotOriginal);
    log.clear();
  }

  // A change the save prompts notice.
  void Edit() { project->Conditions.JobName = "変更"; }

  // The messages shown so far, one line each.
  std::vector<std::string> MessageLines() const {
    std::vector<std::string> lines;
    for (const auto& m : messages.shown) lines.push_back(ScriptedMessageBox::Describe(m));
    return lines;
  }

  bool Exists(const char* name) const { return std::filesystem::exists(dir.path() / name); }

  TempFolder dir;
  std::vector<std::string> log;
  std::unique_ptr<kosmcalc::model::Project> project = std::make_unique<kosmcalc::model::Project>();
  kosmcalc::model::ProgramFiles files;
  kosmcalc::model::ViewState view;
  kosmcalc::model::PickState picks;
  ScriptedMessageBox messages{&log};
  ScriptedProcess process;
  RecordingWindow window{&log};
  RecordingPanBars pan_bars{&log};
  ScriptedScaleDialog scale_dialog{&log};
  ScriptedFileDialog file_dialog{log};
  RecordingMainWindow main_window{log};
  MemorySettingsStore settings;
  FakeRecentFileMenu recent_menu;
  shell::RecentFiles recent_files{settings, "Kosm_SUB", recent_menu};
  kosmcalc::mainwin::FileCommands commands{
      {*project, files, view, picks},
      {messages, process, window, pan_bars, window, scale_dialog, file_dialog, main_window,
       main_window, recent_files, main_window, window}};
};

}  // namespace test
