#include "brelpred/window/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>

#include "brelpred/core/snapshots.h"
#include "brelpred/window/main_layout.h"
#include "brelpred/window/main_texts.h"
#include "brelpred/window/no_station.h"
#include "brelpred/window/qt/chart_panel.h"
#include "brelpred/window/qt/controls.h"
#include "brelpred/window/qt/main_menus.h"
#include "brelpred/window/qt/observation_grid.h"
#include "brelpred/window/qt/options_dialog.h"
#include "brelpred/window/qt/station_list_dialog.h"
#include "brelpred/window/qt/station_panel.h"
#include "brelpred/window/qt/twips.h"
#include "brelpred/window/window_number.h"
#include "shell/shell_profile.h"

namespace brelpred::window::qt {

f2::f2(Session& session, shell::ShellState& shell_state, shell::SettingsPort& settings,
       shell::SplashPort* splash)
    : QELFLG(new platform::QelGrid()),
      settings_(settings),
      session_(session),
      shell_state_(shell_state),
      splash_(splash),
      messages_(this),
      dlg1_(this),
      about_(shell::kBrelpredProfile, shell_state, QIcon(), this),
      grid_view_(*QELFLG),
      project_(session, {*this, dlg1_, messages_, *this}),
      prediction_(session, {*this, messages_, process_, clock_}),
      shell_commands_(shell::kBrelpredProfile, shell_state,
                      {settings, messages_, process_, documents_, about_, *this, project_}) {
  setObjectName("f2");
  BuildControls();
  const MainCommands commands = Commands();
  newver = BuildMenus(*menuBar(), commands, shell_commands_);
  BuildToolbar(*Toolbar1, *style(), commands);
}

f2::~f2() = default;

// The controls in the design's order, which is also their stacking and tab
// order.
void f2::BuildControls() {
  auto* client = new QWidget(this);
  client->setMouseTracking(true);
  setCentralWidget(client);
  SurfaceHelp(client, kHelpClearOne);
  const StatusHelp help = [this](QWidget* control, const char* text) { Help(control, text); };

  Toolbar1 = new QToolBar(client);
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->setIconSize(QSize(16, 16));
  Toolbar1->setGeometry(TwipsRect(0, 0, 11880, 420));

  static_cast<StationBar&>(*this) = BuildStationBar(
      client, this, help, [this](int i) { Opt_p_Click(i); }, [this] { cmd_ks_Click(); });

  Label1 = MakeLabel(client, "", TwipsRect(30, 960, 4575, 315), true);
  Label2 = MakeLabel(client, "時間～沈下曲線", TwipsRect(4680, 960, 7155, 315), true);

  PlaceObservationGrid(*QELFLG, client, this, [this] { QELFLG_AfterEdit(); });
  table_word = new TableWord(*QELFLG->view());

  const auto status_help = [this](const std::string& text) { stv_panel1->setText(U(text)); };
  static_cast<ChartPanel&>(*this) = BuildChartPanel(
      client, this, session_.data,
      {.time_controls =
           [this] {
             return charts::TimeChartControls{CurStation(), AxisDaysText(), AxisSettleText(),
                                              UpDownValue(), CoveredRegions(P1, {txt_n, txt_t})};
           },
       .regression_controls =
           [this] {
             return charts::RegressionChartControls{CurStation(), ResultText(3), ResultText(2)};
           },
       .status_help = status_help,
       .days_axis_changed = [this] { AxisBoxChanged(kHelpTxtN); },
       .settle_axis_changed = [this] { AxisBoxChanged(nullptr); }});

  static_cast<ResultPanel&>(*this) = BuildResultPanel(
      client, this, help,
      {.up_down_changed = [this] { RedrawP1(); },
       .up_down_word = [this](const std::string& word) { SetStatus(word); },
       .command1 = [this] { Command1_Click(); },
       .command2 = [this] { Command2_Click(); },
       .ts_changed = [this](const QString& t) { prediction_.TS_Change(t.toStdString()); },
       .te_changed = [this](const QString& t) { prediction_.TE_Change(t.toStdString()); },
       .ccal = [this] { Ccal_Click(); },
       .cmd_op = [this] { cmd_op_Click(); }});
  SurfaceHelp(Fra1, kHelpClearOne);

  stv_panel1 = new QLabel(this);
  statusBar()->setObjectName("stv_gm");
  statusBar()->addWidget(stv_panel1, 1);
  statusBar()->setSizeGripEnabled(false);
}

MainCommands f2::Commands() {
  return {
      .new_project = [this] { project_.new_Click(); },
      .open = [this] { project_.open_Click(); },
      .save = [this] { project_.save_Click(); },
      .save_as = [this] { project_.add_save_Click(); },
      .print = [this] { printout_Click(); },
      .end = [this] { shell_commands_.end_Click(); },
      .stations = [this] { inp_menu_Click(0); },
      .options = [this] { inp_menu_Click(1); },
      .calculate = [this] { cal_tnk_Click(); },
      .help = [this] { shell_commands_.help_Click(); },
      .add_recent_files =
          [this](QMenu& file) {
            recent_menu_ = std::make_unique<shell::qt::RecentFileMenu>(
                file,
                [this](std::int16_t i) { project_.mnuRecentFile_Click(recent_menu_->Caption(i)); });
            recent_ = std::make_unique<shell::RecentFiles>(
                settings_, std::string(shell::kBrelpredProfile.SettingsApp), *recent_menu_);
          },
  };
}

void f2::Help(QWidget* control, const char* text) {
  control->setMouseTracking(true);
  control->installEventFilter(this);
  hover_help_[control] = text;
}

void f2::SurfaceHelp(QWidget* container, const char* text) {
  Help(container, text);
  surfaces_.insert(container);
}

// A move that a child leaves unhandled goes on to its parent: a container
// gives its help only for the pointer on its own surface, so that it does
// not replace the help of the control under the pointer (nor blank the
// panel over a label, which leaves it as it is).
bool f2::ShowsHelpFor(QObject* watched, QEvent* event) const {
  if (!surfaces_.contains(watched)) return true;
  const QPointF at = static_cast<QSinglePointEvent*>(event)->position();
  return !static_cast<QWidget*>(watched)->childAt(at.toPoint());
}

void f2::SetStatus(const std::string& text) {
  stv_panel1->setText(U(text));
}

std::string f2::AxisProblem() const {
  return charts::ReadAxisMaxima(AxisDaysText(), AxisSettleText()).problem;
}

// The chart draws only its axes while an axis box holds no number it can
// use; the status bar says why, in place of the box's help, until the box
// is mended.
void f2::AxisBoxChanged(const char* help) {
  RedrawP1();
  const std::string problem = AxisProblem();
  if (!problem.empty())
    SetStatus(problem);
  else if (help)
    SetStatus(help);
  else if (axis_problem_said_)
    SetStatus(kHelpClearOne);
  axis_problem_said_ = !problem.empty();
}

void f2::AxisStatus(const char* otherwise) {
  const std::string problem = AxisProblem();
  SetStatus(problem.empty() ? std::string(otherwise) : problem);
}

std::string f2::StatusText() const {
  return stv_panel1->text().toStdString();
}

bool f2::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type == QEvent::MouseMove || type == QEvent::Enter) {
    auto it = hover_help_.find(watched);
    if (it != hover_help_.end() && ShowsHelpFor(watched, event)) SetStatus(it->second);
  } else if (watched == QELFLG->view() && type == QEvent::FocusIn) {
    SetStatus(kHelpObservationTable);
  } else if (watched == QELFLG->view() && type == QEvent::FocusOut) {
    SetStatus(kHelpClearTwo);
  } else if (watched == txt_n && type == QEvent::FocusIn) {
    AxisStatus(kHelpTxtN);
  } else if (watched == txt_n && type == QEvent::FocusOut) {
    AxisStatus(kHelpClearOne);
  } else if ((watched == TS || watched == TE) && type == QEvent::FocusIn) {
    prediction_.WindowBoxEntered();
  } else if ((watched == TS || watched == TE) && type == QEvent::FocusOut) {
    auto* box = static_cast<QLineEdit*>(watched);
    box->setText(U(WholeNumberText(box->text().toStdString())));
  }
  return QMainWindow::eventFilter(watched, event);
}

void f2::Show() {
  show();
  Form_Load();
}

void f2::Form_Load() {
  session_.AUTO_SW = 0;
  session_.AppDir = shell_state_.AppDir;
  session_.VersionText = shell_state_.VersionText;
  SetNewVerChecked(shell_state_.VerCheckFlag);
  if (splash_) splash_->Close();
  dlg1_.SetFileName(kUntitled);
  session_.DataFilePath = kUntitled;
  SetCaption(project_.Caption(dlg1_.FileName()));
  resize(800, 600);
  // Every control shows whole at the start size; the window does not get
  // smaller than that.
  setMinimumSize(800, 600);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - frameGeometry().width()) / 2,
         area.y() + (area.height() - frameGeometry().height()) / 2);
  }
  recent_->GetRecentFiles();
  project_.StartProject();
  txt_t->setText("1.2");
  txt_n->setText("500");
}

void f2::InitObservationGrid() {
  qt::InitObservationGrid(*QELFLG);
  // The table is never narrower than its columns, which are never narrower
  // than their headers; the charts beside it move over when it is wider
  // than designed.
  const int width = std::max(platform::TwipsToPixelsX(kTableWidth), QELFLG->FullWidth());
  QELFLG->setMinimumWidth(width);
  if (QELFLG->width() != width) {
    QELFLG->resize(width, QELFLG->height());
    Form_Resize();
  }
}

void f2::EnableStationButtons() {
  qt::EnableStationButtons(Opt_p, session_.data.StationCount);
}

void f2::DeselectStationButtons() {
  qt::DeselectStationButtons(*station_group, Opt_p);
}

void f2::SelectFirstStation() {
  DeselectStationButtons();
  Opt_p[0]->setChecked(true);
  Opt_p_Click(0);
}

void f2::O1_Click(int index) {
  session_.CurStation = static_cast<std::int16_t>(index);
  const StationRec& s = session_.data.Station[index];
  prediction_.WindowBoxesReloaded();
  ClearStationGrid(*QELFLG);
  TS->setText(QString::number(s.Sa));
  TE->setText(QString::number(s.SaEnd));
  ShowStationRows(*QELFLG, s);
  UpdateStationInputs();
}

void f2::UpdateStationInputs() {
  const auto none = NoStation(session_);
  const char* word = none ? none->word : nullptr;
  const std::initializer_list<QWidget*> inputs = {QELFLG, TS, TE, Command1, Command2, UpDown1};
  // The keyboard left in a greyed control goes to the button the word
  // names ("観測場所"), rather than to none or to the next control in the
  // tab order.
  if (QWidget* focus = focusWidget(); word && focus) {
    for (QWidget* input : inputs) {
      if (focus == input || input->isAncestorOf(focus)) {
        cmd_ks->setFocus(Qt::OtherFocusReason);
        break;
      }
    }
  }
  for (QWidget* input : inputs) input->setEnabled(word == nullptr);
  // No cell is marked as the place of the next key while none takes one;
  // showing a station makes row 1's date cell current again.
  if (word) QELFLG->view()->clearSelection();
  table_word->Say(word);
}

void f2::Opt_p_Click(int index) {
  // A value typed into the table or TS, TE belongs to the station it
  // shows, not to the one about to be loaded; refused, it is to be typed
  // again there.
  if (!CommitTableEdit() || !prediction_.TakeWindowBoxes()) {
    CheckShownStation();
    return;
  }
  if (index < 0 || index >= kMaxStations) return;
  const int s = index + 1;
  Label1->setText(U(session_.data.Station[s].Name));
  O1_Click(s);
  ShowResults(StationResultTexts(session_.data.Station[s]));
  SetUpDownRange(1, session_.data.Station[s].Count, 1);
  RedrawCharts();
  // The keys typed next go to row 1's date cell, whichever control switched.
  QELFLG->view()->setFocus(Qt::OtherFocusReason);
}

void f2::QELFLG_AfterEdit() {
  SetStatus(kHelpObservationTable);
  const int row = QELFLG->Row();
  const int col = QELFLG->Col();
  const TableEdit edit = prediction_.ObservationAfterEdit(row, col);
  if (!edit.refused) return;
  table_refused_ = true;
  QELFLG->SetTextMatrix(row, col, edit.restore.text);
  if (edit.restore.value) QELFLG->SetCellValue(row, col, *edit.restore.value);
  // The refused entry goes back into its cell's editor for the user to
  // mend; Escape leaves the cell as the station holds it. An entry where no
  // station is shown has nothing to mend.
  if (!edit.typed.empty()) QELFLG->ReopenWithTyping(row, col, edit.typed);
}

bool f2::CommitTableEdit() {
  table_refused_ = false;
  const bool committed = QELFLG->CommitEdit();
  return committed && !table_refused_;
}

void f2::CheckShownStation() {
  const int shown = session_.CurStation;
  if (shown >= 1 && shown <= kMaxStations)
    Opt_p[shown - 1]->setChecked(true);
  else
    DeselectStationButtons();
}

void f2::cmd_ks_Click() {
  if (!CommitTableEdit() || !prediction_.TakeWindowBoxes()) return;
  F1 list(session_.data);
  list.exec();
  if (list.stored) {
    SetJobLabel(session_.data.JobName);
    Label1->setText(U(list.first_name));
  }
  // The list may have moved, inserted or deleted records: what the table
  // and TS, TE show belongs to no station now, and none of it is taken into
  // the station that has its number.
  session_.CurStation = 0;
  EnableStationButtons();
  if (session_.data.StationCount > 0) {
    SelectFirstStation();
  } else {
    ClearStationPanel();
  }
}

void f2::ClearStationPanel() {
  DeselectStationButtons();
  InitObservationGrid();
  SetUpDownRange(0, 1, 1);
  TE->setText("0");
  TS->setText("0");
  ClearResultTexts(Lbl);
  UpdateStationInputs();
  RedrawCharts();
}

void f2::inp_menu_Click(int index) {
  if (index == 1) {
    cmd_op_Click();
    return;
  }
  // The hidden station button "観測所登録": the station list as the button
  // "観測場所" shows it. With no station left, the table and the panel are
  // emptied too: they show a station that is gone, and what is typed there
  // would reach none.
  cmd_ks_Click();
}

void f2::cmd_op_Click() {
  if (!CommitTableEdit()) return;
  Dialog1 options(session_.data, this);
  options.exec();
}

// "→" copies only a value the up-down box holds: a text typed there that
// is none is refused by name and nothing is copied.
void f2::Command1_Click() {
  if (!CommitTableEdit() || !UpDown1->TakeTyping()) return;
  TS->setText(QString::number(UpDownValue()));
}

void f2::Command2_Click() {
  if (!CommitTableEdit() || !UpDown1->TakeTyping()) return;
  TE->setText(QString::number(UpDownValue()));
}

int f2::UpDownValue() const {
  return UpDown1->value();
}
std::string f2::AxisDaysText() const {
  return txt_n->text().toStdString();
}
std::string f2::AxisSettleText() const {
  return txt_t->text().toStdString();
}
std::string f2::ResultText(int index) const {
  return Lbl.at(index)->text().toStdString();
}

std::string f2::TsText() const {
  return TS->text().toStdString();
}
std::string f2::TeText() const {
  return TE->text().toStdString();
}
void f2::ReturnToWindowBox(bool end) {
  QLineEdit* box = end ? TE : TS;
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
}

void f2::SetCaption(const std::string& caption) {
  setWindowTitle(U(caption));
}
void f2::SetJobLabel(const std::string& text) {
  Label2->setText(U(text));
}

void f2::SetUpDownRange(int minimum, int maximum, std::optional<int> value) {
  // A range of 1 to 0 (a station without records) stays at its minimum.
  UpDown1->setRange(minimum, std::max(minimum, maximum));
  if (value) UpDown1->setValue(*value);
}

void f2::ShowResults(const ResultTexts& t) {
  ShowResultTexts(Lbl, t);
}

void f2::RedrawCharts() {
  RefreshChart(P1);
  RefreshChart(P2);
}

void f2::RedrawP1() {
  RefreshChart(P1);
}

void f2::ProcessEvents() {
  QApplication::processEvents();
}

void f2::ResetChartInputs() {
  txt_t->setText("1.2");
  txt_n->setText("500");
}

void f2::ResetStationDisplay() {
  Label1->setText("");
  ClearResultTexts(Lbl);
  TS->setText("0");
  TE->setText("0");
}

void f2::SetNewVerChecked(bool checked) {
  if (newver) newver->setChecked(checked);
}

void f2::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

void f2::Form_Resize() {
  if (!P1) return;
  const QRect outer = frameGeometry();
  const double H = outer.height() * platform::TwipsPerPixelY();
  const double W = outer.width() * platform::TwipsPerPixelX();
  const double table = QELFLG->width() * platform::TwipsPerPixelX();
  const double panel = Fra1->width() * platform::TwipsPerPixelX();
  const auto l = ComputeMainLayout(H, W, table, panel);
  if (!l) return;
  auto px = [](double twips) { return platform::TwipsToPixelsX(twips); };
  auto py = [](double twips) { return platform::TwipsToPixelsY(twips); };
  Toolbar1->setGeometry(0, 0, centralWidget()->width(), py(420));
  QELFLG->resize(QELFLG->width(), py(l->GridHeight));
  Label2->setGeometry(px(l->ChartLeft), Label2->y(), px(l->Label2Width), Label2->height());
  P1->setGeometry(px(l->ChartLeft), P1->y(), px(l->P1Width), py(l->P1Height));
  P2->setGeometry(px(l->ChartLeft), py(l->P2Top), px(l->P2Width), py(l->P2Height));
  txt_n->move(px(l->TxtNLeft), txt_n->y());
  txt_t->move(px(l->TxtTLeft), py(l->TxtTTop));
  Fra1->move(px(l->PanelLeft), py(l->PanelTop));
  RedrawCharts();
}

void f2::closeEvent(QCloseEvent* event) {
  if (!project_.QueryUnload()) {
    event->ignore();
    return;
  }
  recent_->GetRecentFiles();
  shell_commands_.Form_Unload();
  event->accept();
}

}  // namespace brelpred::window::qt
