#pragma once
// A program folder and every fake the shell talks to, sharing one log, for
// the start-up and command tests. The current directory is put back after
// each test, as the shell changes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/line_file.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/recording_shell_ports.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/scripted_process.h"
#include "tests/support/temp_folder.h"

namespace test {

class ShellFixture : public testing::Test {
 protected:
  ShellFixture() : start_dir_(std::filesystem::current_path()) {
    process.on_run = [this](const ports::ProgramRun&) { log.push_back(process.lines.back()); };
  }
  ~ShellFixture() override { std::filesystem::current_path(start_dir_); }

  const std::filesystem::path& AppDir() const { return folder_.path(); }

  // Writes a file into the program folder, bytes as given.
  void PutFile(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(common::WriteFileBytes(AppDir() / name, bytes));
  }

  std::vector<std::string> log;
  MemorySettingsStore settings{&log};
  ScriptedMessageBox messages{&log};
  ScriptedProcess process;
  FakeInstance instance;
  RecordingDocuments documents{log};
  RecordingSplash splash{log};
  RecordingAboutBox about_box{log};
  RecordingMainForm main_form{log};
  RecordingProject project{log};

 private:
  std::filesystem::path start_dir_;
  TempFolder folder_;
};

}  // namespace test
