#pragma once
// The per-user settings store: application name, section, key -> text, as
// the shell keeps the update-check flag and the recent-file list. One small
// UTF-8 text file per application, read afresh by every call and rewritten
// whole (atomically) by every change, so two store objects of one
// application never disagree. Sections and keys compare without regard to
// ASCII case and keep the spelling they were first stored with; entries keep
// the order in which they were first stored (the recent-file list relies on
// it).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// $XDG_CONFIG_HOME/settlement-suite when XDG_CONFIG_HOME is an absolute
// path, else $HOME/.config/settlement-suite; empty when neither is known.
std::filesystem::path DefaultSettingsFolder();

struct SettingEntry {
  std::string key;
  std::string value;
};

class SettingsStore {
 public:
  // folder empty: nothing can be stored; reads give their defaults.
  explicit SettingsStore(std::string application,
                         std::filesystem::path folder = DefaultSettingsFolder());

  // The stored value, or default_value when the section or key is missing.
  std::string Get(std::string_view section, std::string_view key,
                  std::string_view default_value = {}) const;
  // Stores the value; a new key goes to the end of its section. False when
  // the file cannot be written.
  bool Save(std::string_view section, std::string_view key, std::string_view value);
  // Removes one key, or a whole section. True also when there was nothing to
  // remove; false when the file cannot be written.
  bool Delete(std::string_view section, std::string_view key);
  bool DeleteSection(std::string_view section);
  // The entries of a section in their stored order; empty when missing.
  std::vector<SettingEntry> Entries(std::string_view section) const;

  // The application's file (folder / application + ".conf").
  std::filesystem::path FilePath() const;

 private:
  std::string application_;
  std::filesystem::path folder_;
};

}  // namespace platform
