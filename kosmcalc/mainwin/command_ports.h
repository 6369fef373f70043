#pragma once
// The parts of the main window that its file commands, the calculation run
// and printing reach, each a small interface: the file dialog dlg1 (whose
// file name is the identity of the open project), the caption, the window's
// enabled state, the frame's own commands and the calculation-options
// dialog. The Qt window implements them; tests record them.
#include <optional>
#include <string>

namespace kosmcalc::mainwin {

// Flags of the file dialogs: 4 hide the read-only box, 8 leave the current
// directory unchanged, 4096 only existing files may be opened.
inline constexpr int kFileDialogFlags = 4108;

// The main window's file dialog dlg1. It keeps its file name between
// showings: "無題" while the project is untitled, else the project's path.
class FileDialogPort {
 public:
  virtual ~FileDialogPort() = default;
  virtual std::string FileName() const = 0;
  virtual void SetFileName(const std::string& name) = 0;
  // Shows the open or save dialog with the current file name in its name
  // box, filter as "description|patterns". Returns the chosen full path,
  // which also becomes the file name; nothing on Cancel (file name kept).
  virtual std::optional<std::string> ShowOpen(const std::string& filter, int flags) = 0;
  virtual std::optional<std::string> ShowSave(const std::string& filter, int flags) = 0;
};

class CaptionPort {
 public:
  virtual ~CaptionPort() = default;
  virtual void SetCaption(const std::string& caption) = 0;
};

class WindowEnablePort {
 public:
  virtual ~WindowEnablePort() = default;
  // false: no input reaches the window or its menus (while another program
  // runs); true: input again, and the window takes the focus.
  virtual void SetEnabled(bool enabled) = 0;
};

// Commands of the window frame that these commands run as steps.
class FramePort {
 public:
  virtual ~FramePort() = default;
  // Selects the hidden mode button opt_menu(7): closes the open palettes,
  // the default pointer, zoom buttons released, cmd_mode and old_mode 0.
  virtual void SelectNeutralMode() = 0;
  // The fit-all command of the view menu (ZoomAll).
  virtual void ZoomAll() = 0;
  // Paints the section drawing at once (pic_gm_Paint).
  virtual void PaintNow() = 0;
};

// The calculation-options dialog "沈下量・沈下時間の予測" (Dialog13), shown
// modally with the main window as owner. Its OK stores the options into
// Conditions; its Cancel sets cmd_mode to CMD_CANCELLED, by which the run
// tells the two apart.
class CalcOptionsDialogPort {
 public:
  virtual ~CalcOptionsDialogPort() = default;
  virtual void ShowModal() = 0;
};

}  // namespace kosmcalc::mainwin
