#pragma once
// The window logic's ports on the platform layer: the file dialog dlg1 and
// the observation table as the logic reads it. The shell's ports are
// shell/qt/platform_ports.h.
#include <string>

#include "brelpred/window/main_window_port.h"
#include "brelpred/window/observation_table.h"
#include "platform/file_dialog.h"
#include "platform/qel_grid.h"

namespace brelpred::window::qt {

// dlg1 with the project file's filter and flags.
class ProjectFileDialog : public window::FileDialogPort {
 public:
  explicit ProjectFileDialog(QWidget* owner);
  std::string FileName() const override { return dialog_.FileName(); }
  void SetFileName(const std::string& name) override { dialog_.SetFileName(name); }
  std::optional<std::string> ShowOpen() override { return dialog_.ShowOpen(); }
  std::optional<std::string> ShowSave() override { return dialog_.ShowSave(); }

 private:
  platform::FileDialog dialog_;
};

// A grid as the logic reads it. The grid keeps rows the user empties while
// it is open; the readings end at the last row that holds one, so rows
// emptied at the end of the table are no records.
class GridView : public window::GridReader {
 public:
  explicit GridView(const platform::QelGrid& grid) : grid_(grid) {}
  int LastDataRow() const override { return grid_.LastFilledRow(); }
  std::string TextMatrix(int row, int col) const override { return grid_.TextMatrix(row, col); }
  std::optional<double> CellValue(int row, int col) const override {
    return grid_.CellValue(row, col);
  }

 private:
  const platform::QelGrid& grid_;
};

}  // namespace brelpred::window::qt
