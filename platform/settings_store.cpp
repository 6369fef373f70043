/*
 * Keeps settings in one sectioned text file per application. Every call loads and parses the whole
 * file into a Sections vector and works on that copy; each change serializes everything again and
 * writes it atomically. Sections and keys are found through FindNamed, which compares without
 * regard to case and returns the first match. An empty folder gives an empty FilePath, so Load
 * returns nothing and Store returns false.
 */
#include "platform/settings_store.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "common/app_dir.h"
#include "common/line_file.h"
#include "common/replace_file.h"

namespace platform {

namespace {

// File layout, one item per line:
//   [section]
//   key=value
// A backslash escapes the next character ("\n" line feed, "\r" carriage
// return, anything else itself), so names and values may hold "=", "]",
// "[" and line ends.
struct Section {
  std::string name;
  std::vector<SettingEntry> entries;
};
using Sections = std::vector<Section>;

// With special "=[", the key "a=b" becomes "a\=b"; a line feed always becomes "\n", so a
// serialized item stays on one line.
std::string Escape(std::string_view text, std::string_view special) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      if (c == '\\' || special.find(c) != std::string_view::npos) out += '\\';
      out += c;
    }
  }
  return out;
}

// Unescapes text up to the first unescaped stop character; returns the
// position after it (npos when it does not occur).
std::size_t Unescape(std::string_view text, char stop, std::string& out) {
  // A backslash as the last character has nothing to escape and is kept as a plain backslash.
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // The stop is tested only on unescaped characters, because an escaped one was consumed
    // together with its backslash.
    if (c == stop) return i + 1;
    if (c == '\\' && i + 1 < text.size()) {
      c = text[++i];
      out += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    } else {
      out += c;
    }
  }
  return std::string_view::npos;
}

Sections Parse(std::string_view bytes) {
  Sections sections;
  for (const std::string& line : common::SplitLines(bytes)) {
    // Blank lines carry nothing and are skipped.
    if (line.empty()) continue;
    if (line.front() == '[') {
      Section section;
      // A section line without an unescaped ']' is dropped, and the lines after it then go into
      // the previous section; any text after the ']' is ignored.
      if (Unescape(std::string_view(line).substr(1), ']', section.name) == std::string_view::npos)
        continue;
      sections.push_back(std::move(section));
    } else if (!sections.empty()) {
      SettingEntry entry;
      const std::size_t after = Unescape(line, '=', entry.key);
      // A line without an unescaped '=' is not an entry and is skipped.
      if (after == std::string_view::npos) continue;
      // With '\0' as the stop the value runs to the end of the line, so the returned position is
      // not needed.
      Unescape(std::string_view(line).substr(after), '\0', entry.value);
      sections.back().entries.push_back(std::move(entry));
    }
  }
  return sections;
}

std::string Serialize(const Sections& sections) {
  std::string out;
  for (const Section& section : sections) {
    // ']' is escaped in names so that "a]b" is written as "[a\]b]" and does not end the name
    // early.
    out += '[' + Escape(section.name, "]") + "]\n";
    // "[" is escaped in keys so that a key never reads as a section line.
    for (const SettingEntry& e : section.entries)
      out += Escape(e.key, "=[") + '=' + Escape(e.value, "") + '\n';
  }
  return out;
}

// member is a pointer to the string member to compare, so one helper serves both sections and
// entries.
template <typename Range>
auto FindNamed(Range& range, std::string_view name, auto member) {
  return std::find_if(range.begin(), range.end(),
                      [&](const auto& item) { return common::EqualsNoCase(item.*member, name); });
}

Sections Load(const std::filesystem::path& file) {
  // An empty path means no store, so reads see no sections.
  if (file.empty()) return {};
  const std::optional<std::string> bytes = common::ReadFileBytes(file);
  // A missing or unreadable file is treated as an empty store.
  return bytes ? Parse(*bytes) : Sections{};
}

bool Store(const std::filesystem::path& file, const Sections& sections) {
  if (file.empty()) return false;
  std::error_code ec;
  // A failure to create the folders is ignored here; it shows up as a failed write, which is what
  // Store returns.
  std::filesystem::create_directories(file.parent_path(), ec);
  return static_cast<bool>(common::WriteFileAtomic(file, Serialize(sections)));
}

}  // namespace

std::filesystem::path DefaultSettingsFolder() {
  constexpr const char* kFolder = "settlement-suite";
  // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules require.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
    return std::filesystem::path(xdg) / kFolder;
  if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
    return std::filesystem::path(home) / ".config" / kFolder;
  // With neither variable usable, the empty folder disables storing.
  return {};
}

SettingsStore::SettingsStore(std::string application, std::filesystem::path folder)
    : application_(std::move(application)), folder_(std::move(folder)) {}

std::filesystem::path SettingsStore::FilePath() const {
  if (folder_.empty()) return {};
  std::string name = application_;
  // Slashes are replaced so the name stays one file inside the folder: "a/b" gives "a_b.conf".
  std::replace(name.begin(), name.end(), '/', '_');
  return folder_ / (name + ".conf");
}

std::string SettingsStore::Get(std::string_view section, std::string_view key,
                               std::string_view default_value) const {
  for (const SettingEntry& e : Entries(section))
    if (common::EqualsNoCase(e.key, key)) return e.value;
  return std::string(default_value);
}

std::vector<SettingEntry> SettingsStore::Entries(std::string_view section) const {
  Sections sections = Load(FilePath());
  auto s = FindNamed(sections, section, &Section::name);
  // The section's entries are moved out of the local copy, which is discarded anyway.
  return s == sections.end() ? std::vector<SettingEntry>{} : std::move(s->entries);
}

bool SettingsStore::Save(std::string_view section, std::string_view key, std::string_view value) {
  Sections sections = Load(FilePath());
  auto s = FindNamed(sections, section, &Section::name);
  if (s == sections.end()) {
    // A new section goes to the end, spelled as in this call.
    sections.push_back(Section{std::string(section), {}});
    s = sections.end() - 1;
  }
  auto e = FindNamed(s->entries, key, &SettingEntry::key);
  if (e == s->entries.end())
    s->entries.push_back(SettingEntry{std::string(key), std::string(value)});
  else
    e->value = value;
  return Store(FilePath(), sections);
}

bool SettingsStore::Delete(std::string_view section, std::string_view key) {
  Sections sections = Load(FilePath());
  auto s = FindNamed(sections, section, &Section::name);
  // Nothing to remove means no write, and success is reported.
  if (s == sections.end()) return true;
  auto e = FindNamed(s->entries, key, &SettingEntry::key);
  if (e == s->entries.end()) return true;
  s->entries.erase(e);
  return Store(FilePath(), sections);
}

bool SettingsStore::DeleteSection(std::string_view section) {
  Sections sections = Load(FilePath());
  auto s = FindNamed(sections, section, &Section::name);
  if (s == sections.end()) return true;
  sections.erase(s);
  return Store(FilePath(), sections);
}

}  // namespace platform
