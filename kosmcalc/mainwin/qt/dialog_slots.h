#pragma once
// The two dialogs the window's commands show, as slots the program fills:
// the calculation options (Dialog13) and the DXF scale (Dialog). An empty
// slot shows nothing: the run goes on with the options as stored, the
// import keeps the coordinates as read.
#include "kosmcalc/mainwin/command_ports.h"
#include "kosmcalc/model/dxf_scale_dialog.h"
#include "platform/file_dialog.h"

namespace kosmcalc::mainwin::qt {

class CalcOptionsSlot : public CalcOptionsDialogPort {
 public:
  CalcOptionsDialogPort* dialog = nullptr;
  void ShowModal() override {
    if (dialog != nullptr) dialog->ShowModal();
  }
};

class DxfScaleSlot : public model::DxfScaleDialogPort {
 public:
  model::DxfScaleDialogPort* dialog = nullptr;
  std::optional<model::DxfScaling> Show(const model::DxfExtentLabels& extents) override {
    if (dialog != nullptr) return dialog->Show(extents);
    return std::nullopt;
  }
};

// dlg1 as the file commands see it.
class MainFileDialog : public FileDialogPort {
 public:
  explicit MainFileDialog(QWidget* owner) : dialog_(owner) {}
  std::string FileName() const override { return dialog_.FileName(); }
  void SetFileName(const std::string& name) override { dialog_.SetFileName(name); }
  // The folder an untitled project's dialogs start in.
  void RememberFolderOf(const std::string& path) { dialog_.RememberFolderOf(path); }
  std::optional<std::string> ShowOpen(const std::string& filter, int flags) override {
    dialog_.SetFilter(filter);
    dialog_.SetFlags(flags);
    return dialog_.ShowOpen();
  }
  std::optional<std::string> ShowSave(const std::string& filter, int flags) override {
    dialog_.SetFilter(filter);
    dialog_.SetFlags(flags);
    return dialog_.ShowSave();
  }

 private:
  platform::FileDialog dialog_;
};

}  // namespace kosmcalc::mainwin::qt
