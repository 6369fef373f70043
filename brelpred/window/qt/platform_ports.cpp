#include "brelpred/window/qt/platform_ports.h"

#include "brelpred/window/main_texts.h"
#include "platform/open_document.h"

namespace brelpred::window {

platform::SettingsStore& PlatformSettings::Store(std::string_view app) {
  auto it = stores_.find(app);
  if (it == stores_.end()) {
    it = stores_
             .emplace(std::string(app), std::make_unique<platform::SettingsStore>(std::string(app)))
             .first;
  }
  return *it->second;
}

std::string PlatformSettings::GetSetting(std::string_view app, std::string_view section,
                                         std::string_view key, std::string_view default_value) {
  return Store(app).Get(section, key, default_value);
}

void PlatformSettings::SaveSetting(std::string_view app, std::string_view section,
                                   std::string_view key, std::string_view value) {
  Store(app).Save(section, key, value);
}

std::vector<shell::SettingEntry> PlatformSettings::GetAllSettings(std::string_view app,
                                                                  std::string_view section) {
  std::vector<shell::SettingEntry> out;
  for (auto& e : Store(app).Entries(section)) out.push_back({e.key, e.value});
  return out;
}

bool PlatformDocuments::Open(const std::string& target) {
  return platform::OpenWithAssociatedProgram(target);
}

ProjectFileDialog::ProjectFileDialog(QWidget* owner) : dialog_(owner) {
  dialog_.SetFilter(window_logic::kDataFileFilter);
  dialog_.SetFlags(window_logic::kDataFileFlags);
  dialog_.SetFileName(window_logic::kUntitled);
}

}  // namespace brelpred::window
