#include "shell/recent_files.h"

#include <filesystem>

#include "common/app_dir.h"
#include "shell/shell_texts.h"

namespace shell {

namespace {

std::string RecentFileKey(int i) {
  return kRecentFileKeyPrefix + std::to_string(i);
}

// One project file: the same folder, and file names that differ at most in
// case, since the programs find and replace a project file without regard
// to the case of its name ("new1.ksm" is saved as, and opened from,
// "new1.KSM").
bool SameProjectFile(const std::string& a, const std::string& b) {
  const std::filesystem::path pa(a);
  const std::filesystem::path pb(b);
  return pa.parent_path() == pb.parent_path() &&
         common::EqualsNoCase(pa.filename().string(), pb.filename().string());
}

}  // namespace

void RecentFiles::UpdateFileMenu(const std::string& filename) {
  std::int16_t npos = 0;
  OnRecentFilesList(filename, npos);
  WriteRecentFiles(filename, npos);
  GetRecentFiles();
}

bool RecentFiles::OnRecentFilesList(const std::string& filename, std::int16_t& npos) {
  for (std::int16_t i = 1; i <= kRecentFileCount; ++i) {
    if (SameProjectFile(menu_.Caption(i), filename)) {
      npos = i;
      return true;
    }
  }
  npos = kRecentFileCount;
  return false;
}

void RecentFiles::WriteRecentFiles(const std::string& OpenFileName, std::int16_t npos) {
  for (int i = npos - 1; i >= 1; --i) {
    const std::string path = settings_.GetSetting(app_, kRecentFilesSection, RecentFileKey(i), "");
    if (!path.empty()) settings_.SaveSetting(app_, kRecentFilesSection, RecentFileKey(i + 1), path);
  }
  settings_.SaveSetting(app_, kRecentFilesSection, RecentFileKey(1), OpenFileName);
}

std::string RecentFiles::MostRecent() {
  return settings_.GetSetting(app_, kRecentFilesSection, RecentFileKey(1), "");
}

void RecentFiles::GetRecentFiles() {
  if (settings_.GetSetting(app_, kRecentFilesSection, RecentFileKey(1), "").empty()) return;
  const std::vector<SettingEntry> entries = settings_.GetAllSettings(app_, kRecentFilesSection);
  // The menu has items 1 .. 5 for files; entries beyond them (a store edited
  // by hand) are not shown.
  for (std::size_t i = 0; i < entries.size() && i + 1 < kRecentFileItemCount; ++i) {
    const auto item = static_cast<std::int16_t>(i + 1);
    menu_.SetVisible(0, true);
    menu_.SetCaption(item, entries[i].Value);
    menu_.SetVisible(item, true);
  }
}

}  // namespace shell
