#pragma once
// The per-user settings store: text values by application name, section and
// key. The window side keeps them; tests use an in-memory fake.
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct SettingEntry {
  std::string Key;
  std::string Value;
};

class SettingsPort {
 public:
  virtual ~SettingsPort() = default;
  // The stored value, or default_value when the key is missing.
  virtual std::string GetSetting(std::string_view app, std::string_view section,
                                 std::string_view key, std::string_view default_value) = 0;
  virtual void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                           std::string_view value) = 0;
  // Every entry of the section in the order the store keeps them; empty when
  // the section does not exist.
  virtual std::vector<SettingEntry> GetAllSettings(std::string_view app,
                                                   std::string_view section) = 0;
};

}  // namespace shell
