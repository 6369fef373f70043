#pragma once
// f2, the prediction program's main window: the station bar, the
// observation table, the charts P1 and P2, the result panel with the
// regression window, the menus, the toolbar and the status help. It builds
// the widgets and forwards to the commands of the window logic and the
// shell; the project lives in the Session it is given.
#include <QMainWindow>
#include <map>
#include <memory>
#include <set>

#include "brelpred/core/report_run.h"
#include "brelpred/window/prediction_commands.h"
#include "brelpred/window/project_commands.h"
#include "brelpred/window/qt/chart_panel.h"
#include "brelpred/window/qt/main_menus.h"
#include "brelpred/window/qt/platform_ports.h"
#include "brelpred/window/qt/station_panel.h"
#include "brelpred/window/qt/table_word.h"
#include "brelpred/window/session.h"
#include "platform/event_process_port.h"
#include "platform/qt_message_box.h"
#include "shell/qt/about_form.h"
#include "shell/qt/platform_ports.h"
#include "shell/qt/recent_file_menu.h"
#include "shell/recent_files.h"
#include "shell/shell_commands.h"
#include "shell/shell_state.h"

class QLabel;
class QToolBar;

namespace brelpred::window::qt {

// The controls of the station bar, the charts and the result panel are the
// window's own, under their design names, as their builders return them.
class f2 : public QMainWindow,
           public window::MainWindowPort,
           public ResetListener,
           public shell::MainFormPort,
           public StationBar,
           public ChartPanel,
           public ResultPanel {
 public:
  // splash, when given, is closed by the load.
  f2(window::Session& session, shell::ShellState& shell_state, shell::SettingsPort& settings,
     shell::SplashPort* splash = nullptr);
  ~f2() override;

  // Load and station handling.
  void Form_Load();
  void Opt_p_Click(int index);
  void O1_Click(int index);
  void QELFLG_AfterEdit();
  void cmd_ks_Click();
  void cmd_op_Click();
  void inp_menu_Click(int index);
  void Command1_Click();
  void Command2_Click();
  void Ccal_Click() { prediction_.Ccal_Click(); }
  void cal_tnk_Click() { prediction_.cal_tnk_Click(); }
  void printout_Click() { prediction_.printout_Click(); }
  window::ProjectCommands& Project() { return project_; }

  // What the charts read besides the model.
  std::int16_t CurStation() const { return session_.CurStation; }
  int UpDownValue() const;
  std::string AxisDaysText() const;    // txt_n
  std::string AxisSettleText() const;  // txt_t
  QWidget* ChartP1() const { return P1; }
  QWidget* ChartP2() const { return P2; }
  std::string StatusText() const;
  std::string ResultText(int index) const;  // Lbl(2), (3), (4), (7)

  // MainWindowPort.
  const window::GridReader& ObservationGrid() const override { return grid_view_; }
  // Also false when the edit handler refused what was typed.
  bool CommitTableEdit() override;
  void InitObservationGrid() override;
  void EnableStationButtons() override;
  void DeselectStationButtons() override;
  void SelectFirstStation() override;
  void UpdateStationInputs() override;
  std::string TsText() const override;
  std::string TeText() const override;
  void ReturnToWindowBox(bool end) override;
  void SetCaption(const std::string& caption) override;
  void SetJobLabel(const std::string& text) override;
  void SetUpDownRange(int minimum, int maximum, std::optional<int> value) override;
  void ShowResults(const ResultTexts& texts) override;
  void RedrawCharts() override;
  void RedrawP1() override;
  void SetEnabled(bool enabled) override { setEnabled(enabled); }
  void ProcessEvents() override;
  void UpdateFileMenu(const std::string& path) override { recent_->UpdateFileMenu(path); }

  // ResetListener.
  void ResetChartInputs() override;
  void ResetStationDisplay() override;

  // shell::MainFormPort.
  void Show() override;
  void Unload() override { close(); }
  void SetAutoSw(std::int16_t value) override { session_.AUTO_SW = value; }
  void SetNewVerChecked(bool checked) override;

  // The other controls.
  QToolBar* Toolbar1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  platform::QelGrid* QELFLG = nullptr;
  // The word over QELFLG while it takes no typing (no station shown).
  TableWord* table_word = nullptr;
  QLabel* stv_panel1 = nullptr;
  QAction* newver = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  MainCommands Commands();
  void Form_Resize();
  void ClearStationPanel();
  // The station button of the station shown checked again, after a click
  // on another one that did not change the station.
  void CheckShownStation();
  void SetStatus(const std::string& text);
  // Why an axis box of chart P1 cannot be used; empty when both can.
  std::string AxisProblem() const;
  // txt_n (with its help) or txt_t (help nullptr) changed.
  void AxisBoxChanged(const char* help);
  // The axis problem, if any, else the text given.
  void AxisStatus(const char* otherwise);
  // The control's status help while the mouse is over it (and its parts).
  void Help(QWidget* control, const char* text);
  // The container's status help while the mouse is over its free surface.
  void SurfaceHelp(QWidget* container, const char* text);
  bool ShowsHelpFor(QObject* watched, QEvent* event) const;

  shell::SettingsPort& settings_;
  window::Session& session_;
  shell::ShellState& shell_state_;
  shell::SplashPort* splash_;
  platform::QtMessageBox messages_;
  platform::EventProcessPort process_;
  ProjectFileDialog dlg1_;
  shell::qt::PlatformDocuments documents_;
  shell::qt::AboutBox about_;
  LocalClock clock_;
  GridView grid_view_;
  window::ProjectCommands project_;
  window::PredictionCommands prediction_;
  shell::ShellCommands shell_commands_;
  std::unique_ptr<shell::qt::RecentFileMenu> recent_menu_;
  std::unique_ptr<shell::RecentFiles> recent_;
  std::map<QObject*, const char*> hover_help_;
  std::set<QObject*> surfaces_;
  bool table_refused_ = false;      // set by a refusal of the table's edit handler
  bool axis_problem_said_ = false;  // the status bar says why P1 shows only axes
};

}  // namespace brelpred::window::qt
