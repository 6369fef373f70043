#pragma once
// The shell's and the window logic's ports on the platform layer: the
// per-user settings, opening documents, the single-instance test, the file
// dialog dlg1 and the observation table as the logic reads it.
#include <map>
#include <memory>
#include <string>

#include "brelpred/window/main_window_port.h"
#include "brelpred/window/observation_table.h"
#include "platform/file_dialog.h"
#include "platform/instance_lock.h"
#include "platform/qel_grid.h"
#include "platform/settings_store.h"
#include "shell/settings_store.h"
#include "shell/shell_ports.h"

namespace brelpred::window {

// The shell's settings store on the platform's per-application files.
class PlatformSettings : public shell::SettingsStore {
 public:
  std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                         std::string_view default_value) override;
  void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                   std::string_view value) override;
  std::vector<shell::SettingEntry> GetAllSettings(std::string_view app,
                                                  std::string_view section) override;

 private:
  platform::SettingsStore& Store(std::string_view app);
  std::map<std::string, std::unique_ptr<platform::SettingsStore>, std::less<>> stores_;
};

class PlatformDocuments : public shell::DocumentOpenPort {
 public:
  bool Open(const std::string& target) override;
};

// The previous-instance test on the platform's lock, held for the run.
class PlatformInstance : public shell::InstancePort {
 public:
  explicit PlatformInstance(std::string_view application) : lock_(application) {}
  bool PreviousInstance() override { return !lock_.Acquired(); }

 private:
  platform::InstanceLock lock_;
};

// dlg1 with the project file's filter and flags.
class ProjectFileDialog : public window_logic::FileDialogPort {
 public:
  explicit ProjectFileDialog(QWidget* owner);
  std::string FileName() const override { return dialog_.FileName(); }
  void SetFileName(const std::string& name) override { dialog_.SetFileName(name); }
  std::optional<std::string> ShowOpen() override { return dialog_.ShowOpen(); }
  std::optional<std::string> ShowSave() override { return dialog_.ShowSave(); }

 private:
  platform::FileDialog dialog_;
};

// A grid as the logic reads it.
class GridView : public window_logic::GridReader {
 public:
  explicit GridView(const platform::QelGrid& grid) : grid_(grid) {}
  int LastDataRow() const override { return grid_.LastDataRow(); }
  std::string TextMatrix(int row, int col) const override { return grid_.TextMatrix(row, col); }
  std::optional<double> CellValue(int row, int col) const override {
    return grid_.CellValue(row, col);
  }

 private:
  const platform::QelGrid& grid_;
};

}  // namespace brelpred::window
