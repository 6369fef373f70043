#pragma once
// The shell's ports on the Qt platform layer, for both window programs: the
// settings store, the single-instance test and opening documents.
#include <memory>
#include <string>

#include "platform/instance_lock.h"
#include "shell/settings_port.h"
#include "shell/shell_ports.h"

namespace shell::qt {

// SettingsPort over the per-user store, one file per application.
class PlatformSettings : public SettingsPort {
 public:
  std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                         std::string_view default_value) override;
  void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                   std::string_view value) override;
  std::vector<SettingEntry> GetAllSettings(std::string_view app, std::string_view section) override;
};

// Holds the lock of the application from construction for the whole run.
class PlatformInstance : public InstancePort {
 public:
  explicit PlatformInstance(std::string_view application) : lock_(application) {}
  bool PreviousInstance() override { return !lock_.Acquired(); }

 private:
  platform::InstanceLock lock_;
};

class PlatformDocuments : public DocumentOpenPort {
 public:
  bool Open(const std::string& target) override;
};

}  // namespace shell::qt
