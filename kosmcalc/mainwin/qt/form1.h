#pragma once
// Form1: the settlement program's main window on Qt. It builds the menus,
// the toolbar, the mode buttons, the section picture with its pan bars and
// the status bar, implements the window ports the model and the dialogs
// use, and forwards every event: view commands, pan and mode buttons to the
// frame, file and calculation commands to the file commands, the help menu
// to the shell.
#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

#include "kosmcalc/mainwin/command_ports.h"
#include "kosmcalc/mainwin/file_commands.h"
#include "kosmcalc/mainwin/main_frame.h"
#include "kosmcalc/mainwin/mouse_ports.h"
#include "kosmcalc/mainwin/qt/dialog_slots.h"
#include "kosmcalc/mainwin/qt/mode_forms.h"
#include "kosmcalc/mainwin/qt/section_picture.h"
#include "kosmcalc/mainwin/waiting_process.h"
#include "kosmcalc/model/program_files.h"
#include "ports/message_box.h"
#include "ports/process_port.h"
#include "shell/qt/help_menu.h"
#include "shell/qt/recent_file_menu.h"
#include "shell/recent_files.h"
#include "shell/settings_port.h"
#include "shell/shell_commands.h"
#include "shell/shell_ports.h"
#include "shell/shell_state.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QFrame;
class QLabel;
class QMenu;
class QScrollBar;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace shell::qt {
class AboutBox;
}

namespace kosmcalc::mainwin::qt {

// What the window works on and reaches; all outlive the window.
struct Form1Context {
  model::Project& project;
  model::ProgramFiles& files;
  model::ViewState& view;
  model::PickState& picks;
  shell::ShellState& shell_state;
  shell::SettingsPort& settings;
  ports::MessageBoxPort& messages;
  ports::ProcessPort& process;
  shell::DocumentOpenPort& documents;
  shell::SplashPort& splash;
};

inline constexpr int kToolbarButtonCount = 12;  // Toolbar1 buttons 1..12

class Form1 : public QMainWindow,
              public shell::MainFormPort,
              public CaptionPort,
              public WindowEnablePort,
              public FramePort,
              public model::RepaintPort,
              public model::StatusBarPort,
              public model::MousePointerPort,
              public model::ToolbarPort,
              public model::PanBarPort,
              public PaintPort {
 public:
  explicit Form1(const Form1Context& context);
  ~Form1() override;

  // The frame holds cmd_mode, old_mode and the other public variables; it
  // is also the window's PickModePort.
  MainFrame& frame() { return *frame_; }
  model::PickModePort& modes() { return *frame_; }
  const FormMembers& members() const { return frame_->members; }

  // The input forms of the mode buttons; connect the dialogs here.
  QtModeForms& mode_forms() { return *mode_forms_; }
  // The program folder and the open project file.
  const model::ProgramFiles& files() const { return context_.files; }
  // The file commands (also the project's save and snapshot commands).
  FileCommands& file_commands() { return *file_commands_; }
  // Slots for the calculation-options and the DXF scale dialogs.
  CalcOptionsSlot calc_options;
  DxfScaleSlot dxf_scale;

  // Selects opt_menu(index) as code does: the button becomes the selected
  // one and its click handler runs.
  void SelectModeButton(int index);

  // The recent-file list of the file menu.
  void UpdateFileMenu(const std::string& filename) { recent_->UpdateFileMenu(filename); }
  bool OnRecentFilesList(const std::string& filename, std::int16_t& npos) {
    return recent_->OnRecentFilesList(filename, npos);
  }
  void WriteRecentFiles(const std::string& OpenFileName, std::int16_t npos) {
    recent_->WriteRecentFiles(OpenFileName, npos);
  }
  void GetRecentFiles() { recent_->GetRecentFiles(); }

  // The event handlers, callable as the controls raise them.
  void Form_Load();
  void Toolbar1_ButtonClick(int index);
  void pic_gm_Paint(ports::Canvas& canvas);
  void pic_gm_MouseDown(std::int16_t button, float x, float y);
  void pic_gm_MouseMove(std::int16_t button, float x, float y);

  // shell::MainFormPort
  void Show() override;
  void Unload() override;
  void SetAutoSw(std::int16_t value) override { frame_->members.AUTO_SW = value; }
  void SetNewVerChecked(bool checked) override;

  // CaptionPort, WindowEnablePort
  void SetCaption(const std::string& caption) override;
  void SetEnabled(bool enabled) override;
  // FramePort
  void SelectNeutralMode() override { SelectModeButton(kDummyModeButton); }
  void ZoomAll() override { frame_->ZoomAll(); }
  void PaintNow() override { Paint(); }

  // The commands of the file menu, the calculation menu and the toolbar.
  void cal_tnk_Click();
  void printout_Click();
  void mnuRecentFile_Click(std::int16_t index);

  // model::RepaintPort, StatusBarPort, MousePointerPort, ToolbarPort
  void Refresh() override;
  void SetPanelText(int panel, const std::string& text) override;
  std::string PanelText(int panel) const;
  void SetMousePointer(std::int16_t pointer) override;
  void SetButtonValue(int index, std::int16_t value) override;
  std::int16_t ButtonValue(int index) const;

  // model::PanBarPort: setting a new value runs the pan handler.
  void SetPanBarValue(model::PanBar bar, std::int16_t value) override;
  std::int16_t PanBarValue(model::PanBar bar) const override;

  // PaintPort: pic_gm_Paint now.
  void Paint() override;

  // Controls other parts of the program touch.
  MainFileDialog dlg1;
  SectionPicture* pic_gm = nullptr;
  QScrollBar* hsb_gm = nullptr;
  QScrollBar* vsb_gm = nullptr;
  QStatusBar* stv_gm = nullptr;
  QToolBar* Toolbar1 = nullptr;
  QFrame* frm_menu = nullptr;
  std::array<QToolButton*, kModeButtonCount> opt_menu{};
  QAction* t_dsp = nullptr;

  // Menus and their items.
  QMenu* mnu_file = nullptr;
  QAction* new_ = nullptr;  // new 新規作成（&N）
  QAction* open = nullptr;
  QAction* dxf_open = nullptr;
  QAction* save = nullptr;
  QAction* add_save = nullptr;
  QAction* printout = nullptr;
  QAction* end = nullptr;
  QMenu* mnu_dsp = nullptr;
  QAction* a_dsp = nullptr;
  QAction* b_dsp = nullptr;
  QAction* s_dsp = nullptr;
  QMenu* mnu_inp = nullptr;
  std::array<QAction*, 7> inp_menu{};
  QMenu* mnu_cal = nullptr;
  QAction* cal_tnk = nullptr;
  QAction* cal_jkn = nullptr;
  shell::qt::HelpMenu help_menu;
  // Toolbar1 buttons by index 1..12 (separators 4, 7 and 11 hold none).
  std::array<QAction*, kToolbarButtonCount + 1> toolbar_buttons{};

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolbar();
  void BuildModeButtons(QWidget* parent);
  void BuildPicture(QWidget* parent);
  void BuildStatusBar();
  MousePorts MouseEditingPorts();
  void Form_Resize();

  Form1Context context_;
  // Every program the window starts goes through here, so that closing is
  // ignored while a command waits for one.
  WaitingProcess programs_;
  std::unique_ptr<MainFrame> frame_;
  std::unique_ptr<QtModeForms> mode_forms_;
  std::unique_ptr<shell::qt::RecentFileMenu> recent_menu_;
  std::unique_ptr<shell::RecentFiles> recent_;
  std::unique_ptr<FileCommands> file_commands_;
  std::unique_ptr<shell::qt::AboutBox> about_box_;
  std::unique_ptr<shell::ShellCommands> shell_commands_;
  QActionGroup* zoom_group_ = nullptr;
  QButtonGroup* mode_group_ = nullptr;
  std::array<QLabel*, 2> panels_{};
  bool busy_pointer_ = false;  // the application's busy pointer is set
};

}  // namespace kosmcalc::mainwin::qt
