#pragma once
// The shell's ports on the Qt platform layer: the settings store, the
// single-instance test and opening documents.
#include <memory>
#include <string>

#include "platform/instance_lock.h"
#include "shell/settings_store.h"
#include "shell/shell_ports.h"

namespace kosmcalc::mainwin::qt {

// shell::SettingsStore over the per-user store, one file per application.
class PlatformSettings : public shell::SettingsStore {
 public:
  std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                         std::string_view default_value) override;
  void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                   std::string_view value) override;
  std::vector<shell::SettingEntry> GetAllSettings(std::string_view app,
                                                  std::string_view section) override;
};

// Holds the lock of the application from construction for the whole run.
class LockedInstance : public shell::InstancePort {
 public:
  explicit LockedInstance(std::string_view application) : lock_(application) {}
  bool PreviousInstance() override { return !lock_.Acquired(); }

 private:
  platform::InstanceLock lock_;
};

class DesktopDocuments : public shell::DocumentOpenPort {
 public:
  bool Open(const std::string& target) override;
};

}  // namespace kosmcalc::mainwin::qt
