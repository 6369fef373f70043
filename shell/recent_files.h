#pragma once
// The recent-file list of the file menu: a move-to-front list of at most
// four full paths in the settings ("Recent Files", "RecentFile1" the most
// recent to "RecentFile4"), shown in the menu items mnuRecentFile(1..4).
// The main form owns one and forwards its public methods to it.
#include <cstdint>
#include <string>

#include "shell/settings_port.h"
#include "shell/shell_ports.h"

namespace shell {

inline constexpr std::int16_t kRecentFileCount = 4;

class RecentFiles {
 public:
  RecentFiles(SettingsPort& settings, std::string settings_app, RecentFileMenuPort& menu)
      : settings_(settings), app_(std::move(settings_app)), menu_(menu) {}

  // Records filename as the most recent file and refreshes the menu.
  void UpdateFileMenu(const std::string& filename);

  // The position 1..4 of the menu item whose caption names the same file as
  // filename: the same folder and a file name equal without regard to case;
  // npos := 4 and false when none does.
  bool OnRecentFilesList(const std::string& filename, std::int16_t& npos);

  // Moves the stored entries 1 .. npos - 1 down by one (empty ones stay
  // where they are) and stores OpenFileName as "RecentFile1".
  void WriteRecentFiles(const std::string& OpenFileName, std::int16_t npos);

  // When "RecentFile1" holds a path: shows the separator and puts the
  // section's entries, in the store's order, into items 1, 2, ... and shows
  // them. Items are never hidden again.
  void GetRecentFiles();

  // The stored "RecentFile1"; empty when there is none.
  std::string MostRecent();

 private:
  SettingsPort& settings_;
  std::string app_;
  RecentFileMenuPort& menu_;
};

}  // namespace shell
