/*
 * Forwards the shell's settings and document ports to the platform layer. Each settings call opens
 * a fresh store for its app name, so no store is kept between calls.
 */
#include "shell/qt/platform_ports.h"

#include "platform/open_document.h"
#include "platform/settings_store.h"

namespace shell::qt {

std::string PlatformSettings::GetSetting(std::string_view app, std::string_view section,
                                         std::string_view key, std::string_view default_value) {
  return platform::SettingsStore(std::string(app)).Get(section, key, default_value);
}

void PlatformSettings::SaveSetting(std::string_view app, std::string_view section,
                                   std::string_view key, std::string_view value) {
  // A store that cannot be written loses the setting, as a full disk would.
  platform::SettingsStore(std::string(app)).Save(section, key, value);
}

std::vector<SettingEntry> PlatformSettings::GetAllSettings(std::string_view app,
                                                           std::string_view section) {
  std::vector<SettingEntry> entries;
  // Keys and values are moved out of the store's temporary entries into the port's own entry type,
  // in the order the store lists them.
  for (auto& entry : platform::SettingsStore(std::string(app)).Entries(section)) {
    entries.push_back({std::move(entry.key), std::move(entry.value)});
  }
  return entries;
}

bool PlatformDocuments::Open(const std::string& target) {
  // The result is the platform call's own, passed back unchanged.
  return platform::OpenWithAssociatedProgram(target);
}

}  // namespace shell::qt
