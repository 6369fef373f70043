#pragma once
// A per-user settings store in memory, for tests: keeps the entries of each
// application's section in the order they were first saved (as the real
// store lists them), and records every save as one text line
//   save Kosm_SUB [Recent Files] RecentFile1=/data/a.ksm
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/settings_port.h"

namespace test {

class MemorySettingsStore : public shell::SettingsPort {
 public:
  // Lines go to log when given (to see the order among several fakes).
  explicit MemorySettingsStore(std::vector<std::string>* log = nullptr)
      : out_(log ? *log : lines) {}

  // Puts an entry without recording it, to set up a test.
  void Put(std::string_view app, std::string_view section, std::string_view key,
           std::string_view value) {
    Store(app, section, key, value);
  }

  std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                         std::string_view default_value) override {
    const auto* entries = Find(app, section);
    if (entries) {
      for (const auto& e : *entries) {
        if (e.Key == key) return e.Value;
      }
    }
    return std::string(default_value);
  }

  void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                   std::string_view value) override {
    out_.push_back("save " + std::string(app) + " [" + std::string(section) + "] " +
                   std::string(key) + "=" + std::string(value));
    Store(app, section, key, value);
  }

  std::vector<shell::SettingEntry> GetAllSettings(std::string_view app,
                                                  std::string_view section) override {
    const auto* entries = Find(app, section);
    return entries ? *entries : std::vector<shell::SettingEntry>{};
  }

  // The values of a section in stored order.
  std::vector<std::string> Values(std::string_view app, std::string_view section) const {
    std::vector<std::string> values;
    if (const auto* entries = Find(app, section)) {
      for (const auto& e : *entries) values.push_back(e.Value);
    }
    return values;
  }

  std::vector<std::string> lines;

 private:
  using Section = std::vector<shell::SettingEntry>;

  const Section* Find(std::string_view app, std::string_view section) const {
    auto it = sections_.find({std::string(app), std::string(section)});
    return it == sections_.end() ? nullptr : &it->second;
  }

  void Store(std::string_view app, std::string_view section, std::string_view key,
             std::string_view value) {
    Section& entries = sections_[{std::string(app), std::string(section)}];
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const shell::SettingEntry& e) { return e.Key == key; });
    if (it != entries.end()) {
      it->Value = value;
    } else {
      entries.push_back({std::string(key), std::string(value)});
    }
  }

  std::map<std::pair<std::string, std::string>, Section> sections_;
  std::vector<std::string>& out_;
};

}  // namespace test
