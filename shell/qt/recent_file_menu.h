#pragma once
// mnuRecentFile(0..5) on Qt actions at the end of a file menu: item 0 a
// separator, items 1 to 5 with the design captions "RecentFile1" to
// "RecentFile5", all hidden until the recent-file list shows them.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "shell/shell_ports.h"

class QAction;
class QMenu;

namespace shell::qt {

class RecentFileMenu : public RecentFileMenuPort {
 public:
  // Appends the six items to file_menu (the exit item comes after them);
  // a click on item i (1..5) calls on_click(i), the program's own
  // mnuRecentFile_Click.
  RecentFileMenu(QMenu& file_menu, std::function<void(std::int16_t)> on_click);

  std::string Caption(std::int16_t index) override;
  void SetCaption(std::int16_t index, const std::string& caption) override;
  void SetVisible(std::int16_t index, bool visible) override;

  QAction* Item(std::int16_t index) const { return items_.at(static_cast<std::size_t>(index)); }

 private:
  std::array<QAction*, kRecentFileItemCount> items_{};
};

}  // namespace shell::qt
