/*
 * Builds and runs the prediction program's main window f2. The constructor hands the session,
 * shell state and settings to the project, prediction and shell command objects, with this window
 * as their display port, then builds controls, menus and toolbar in that order. Controls forward
 * their events to those objects or to handlers here, which read box texts and write captions,
 * results and redraw requests back. Hover and focus status help all runs through one event filter
 * keyed by hover_help_. Form_Load follows show(), and every resize recomputes geometry through
 * ComputeMainLayout.
 */
#include "brelpred/window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <functional>

#include "brelpred/core/snapshots.h"
#include "brelpred/window/options_dialog.h"
#include "brelpred/window/station_list_dialog.h"
#include "brelpred/window/twips.h"
#include "brelpred/window_logic/main_layout.h"
#include "brelpred/window_logic/main_texts.h"
#include "brelpred/window_logic/observation_table.h"
#include "brelpred/window_logic/window_number.h"
#include "shell/forms/help_menu.h"
#include "shell/shell_profile.h"

namespace brelpred::window {
namespace {

using namespace window_logic;

// Both overloads read the bytes as UTF-8, so the Japanese literals and session strings show as
// typed.
QString U(const std::string& text) { return QString::fromStdString(text); }
QString U(const char* text) { return QString::fromUtf8(text); }

QLabel* MakeLabel(QWidget* parent, const char* text, QRect r, bool boxed = false) {
  auto* l = new QLabel(U(text), parent);
  l->setGeometry(r);
  // Boxed labels get the sunken panel frame; the result values and the two title labels use it.
  if (boxed) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const char* text, QRect r) {
  auto* b = new QPushButton(U(text), parent);
  b->setGeometry(r);
  return b;
}

// A white, framed surface where a chart is drawn.
QWidget* ChartPlaceholder(QWidget* parent, const char* name, QRect r) {
  auto* w = new QFrame(parent);
  w->setObjectName(name);
  // The cast holds because w was created as a QFrame just above.
  static_cast<QFrame*>(w)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, Qt::white);
  w->setPalette(pal);
  w->setGeometry(r);
  // Mouse tracking delivers MouseMove without a pressed button, so the event filter can show hover
  // help over the chart.
  w->setMouseTracking(true);
  return w;
}

}  // namespace

// project_, prediction_ and shell_commands_ take references to messages_, dlg1_, about_, process_,
// clock_, documents_ and to this window as their ports. grid_view_ wraps the grid created here for
// QELFLG.
f2::f2(Session& session, shell::ShellState& shell_state, shell::SettingsStore& settings,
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
                      {settings, messages_, process_, documents_, about_, *this, *this}) {
  setObjectName("f2");
  // BuildControls comes first because BuildToolbar adds its actions to Toolbar1, which
  // BuildControls creates.
  BuildControls();
  BuildMenus();
  BuildToolbar();
}

f2::~f2() = default;

void f2::BuildControls() {
  auto* client = new QWidget(this);
  client->setMouseTracking(true);
  setCentralWidget(client);
  // The client area itself carries blank help, so moving onto empty space clears the status panel.
  Help(client, kHelpClearOne);

  Toolbar1 = new QToolBar(client);
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->setIconSize(QSize(16, 16));
  Toolbar1->setGeometry(TwipsRect(0, 0, 11880, 420));

  Frame1 = new QWidget(client);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(TwipsRect(0, 480, 11835, 435));
  station_group_ = new QButtonGroup(this);
  // Each station slot gets one checkable button, exclusive through station_group_, with the
  // zero-based slot as its id; Opt_p_Click maps slot i to station i + 1.
  for (int i = 0; i < kMaxStations; ++i) {
    // Buttons step 540 twips but are 555 wide, so neighbours overlap by 15 twips.
    Opt_p[i] = MakeButton(Frame1, std::to_string(i + 1).c_str(), TwipsRect(540 * i, 0, 555, 375));
    Opt_p[i]->setCheckable(true);
    station_group_->addButton(Opt_p[i], i);
    Help(Opt_p[i], kHelpStationButton);
  }
  connect(station_group_, &QButtonGroup::idClicked, this, [this](int i) { Opt_p_Click(i); });
  cmd_ks = MakeButton(Frame1, "観測場所", TwipsRect(10800, 0, 1035, 375));
  connect(cmd_ks, &QPushButton::clicked, this, [this] { cmd_ks_Click(); });

  Label1 = MakeLabel(client, "", TwipsRect(30, 960, 4575, 315), true);
  Label2 = MakeLabel(client, "時間～沈下曲線", TwipsRect(4680, 960, 7155, 315), true);

  QELFLG->setParent(client);
  QELFLG->setObjectName("QELFLG");
  QELFLG->setGeometry(TwipsRect(0, 1320, 4635, 6615));
  // The filter watches the grid's view rather than the grid, because the view is what takes focus
  // for the table's status help.
  QELFLG->view()->installEventFilter(this);
  connect(QELFLG, &platform::QelGrid::AfterEdit, this, [this] { QELFLG_AfterEdit(); });

  P1 = ChartPlaceholder(client, "P1", TwipsRect(kP1Left, kP1Top, 7155, 3285));
  MakeLabel(P1, "(日)", TwipsRect(780, 120, 555, 375));
  MakeLabel(P1, "(ｍ)", TwipsRect(240, 540, 555, 375));
  Help(P1, kHelpP1);
  txt_n = new QLineEdit(client);
  txt_n->setGeometry(TwipsRect(11160, 1380, 615, 270));
  txt_n->installEventFilter(this);
  // Each edit of the time-axis maximum shows its help and repaints only P1.
  connect(txt_n, &QLineEdit::textChanged, this, [this] {
    SetStatus(kHelpTxtN);
    RedrawP1();
  });
  txt_t = new QLineEdit(client);
  txt_t->setGeometry(TwipsRect(4740, 4260, 615, 270));
  // txt_t has no event filter, so it shows no focus help; its edits only repaint P1.
  connect(txt_t, &QLineEdit::textChanged, this, [this] { RedrawP1(); });

  P2 = ChartPlaceholder(client, "P2", TwipsRect(4680, 4620, 3285, 3285));
  MakeLabel(P2, "(日/ｍ)", TwipsRect(60, 60, 555, 375));
  Help(P2, kHelpP2);

  Fra1 = new QGroupBox("Frame1", client);
  Fra1->setGeometry(TwipsRect(8040, 4680, 3615, 3255));
  Help(Fra1, kHelpClearOne);
  UpDown1 = new QSpinBox(Fra1);
  UpDown1->setObjectName("UpDown1");
  UpDown1->setGeometry(TwipsRect(240, 120, 1215, 615));
  Help(UpDown1, kHelpUpDown);
  connect(UpDown1, &QSpinBox::valueChanged, this, [this] { RedrawP1(); });
  Command1 = MakeButton(Fra1, "→", TwipsRect(1560, 120, 555, 315));
  Command2 = MakeButton(Fra1, "→", TwipsRect(1560, 420, 555, 315));
  Help(Command1, kHelpCommand1);
  Help(Command2, kHelpCommand2);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  // Lbl[0] and Lbl[1] hold the Sa and Sa' captions; the result loop below fills slots 2, 3, 4 and
  // 7.
  Lbl[0] = MakeLabel(Fra1, "Sa", TwipsRect(2340, 180, 300, 180));
  Lbl[1] = MakeLabel(Fra1, "Sa'", TwipsRect(2340, 480, 330, 180));
  TS = new QLineEdit("0", Fra1);
  TS->setGeometry(TwipsRect(2700, 120, 855, 270));
  TE = new QLineEdit("0", Fra1);
  TE->setGeometry(TwipsRect(2700, 420, 855, 270));
  TS->installEventFilter(this);
  TE->installEventFilter(this);
  // Every keystroke in TS or TE goes to prediction_ as raw text; tidying to a whole number happens
  // only on focus-out in eventFilter.
  connect(TS, &QLineEdit::textChanged, this,
          [this](const QString& t) { prediction_.TS_Change(t.toStdString()); });
  connect(TE, &QLineEdit::textChanged, this,
          [this](const QString& t) { prediction_.TE_Change(t.toStdString()); });
  Ccal = MakeButton(Fra1, "沈下予測グラフ更新", TwipsRect(240, 840, 3315, 555));
  Help(Ccal, kHelpCcal);
  connect(Ccal, &QPushButton::clicked, this, [this] { Ccal_Click(); });
  cmd_op = MakeButton(Fra1, "グラフ表示オプション", TwipsRect(240, 1500, 3315, 435));
  Help(cmd_op, kHelpCmdOp);
  connect(cmd_op, &QPushButton::clicked, this, [this] { cmd_op_Click(); });

  // Result rows: title, value box with its unit at the right end.
  struct ResultRow {
    int index;
    int top;
    const char* title;
    const char* unit;
  };
  // Each row's index is the Lbl slot ShowResults writes: 4 final settlement, 3 α, 2 β, 7
  // regression rate.
  const ResultRow rows[] = {{4, 2040, "最終沈下量", "m"},
                            {3, 2340, "α", "日/m"},
                            {2, 2640, "β", "1/m"},
                            {7, 2940, "直線回帰率", ""}};
  for (const auto& r : rows) {
    MakeLabel(Fra1, r.title, TwipsRect(240, r.top, 1035, 315));
    QLabel* value = MakeLabel(Fra1, " ", TwipsRect(1260, r.top, 2295, 315), true);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont mono = value->font();
    mono.setFamily("monospace");
    mono.setStyleHint(QFont::TypeWriter);
    value->setFont(mono);
    // The unit label sits inside the value label at its right end, at 2295 - 540 = 1755 twips; the
    // 540-twip right margin keeps the right-aligned value from running under it.
    if (*r.unit) {
      value->setContentsMargins(0, 0, platform::TwipsToPixelsX(540), 0);
      QLabel* unit = MakeLabel(value, r.unit, TwipsRect(2295 - 540, 0, 500, 300));
      unit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    Lbl[r.index] = value;
  }

  stv_panel1 = new QLabel(this);
  statusBar()->setObjectName("stv_gm");
  // Stretch 1 lets the help panel take the whole status bar width.
  statusBar()->addWidget(stv_panel1, 1);
  statusBar()->setSizeGripEnabled(false);
}

void f2::BuildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu(U("ファイル"));
  // Menu commands go either to project_, to shell_commands_ or to this window's handlers.
  connect(file->addAction(U("新規作成（&N）")), &QAction::triggered, this,
          [this] { project_.new_Click(); });
  connect(file->addAction(U("開く（&O）")), &QAction::triggered, this,
          [this] { project_.open_Click(); });
  file->addSeparator();
  connect(file->addAction(U("上書き保存（&S）")), &QAction::triggered, this,
          [this] { project_.save_Click(); });
  connect(file->addAction(U("名前を付けて保存（&A）")), &QAction::triggered, this,
          [this] { project_.add_save_Click(); });
  file->addSeparator();
  connect(file->addAction(U("帳票印刷（&P）")), &QAction::triggered, this,
          [this] { printout_Click(); });
  // recent_menu_ must exist before recent_, which takes it by reference; a chosen entry is opened
  // by its caption.
  recent_menu_ = std::make_unique<shell::forms::RecentFileMenu>(*file, [this](std::int16_t i) {
    project_.mnuRecentFile_Click(recent_menu_->Caption(i));
  });
  recent_ = std::make_unique<shell::RecentFiles>(settings_, std::string(shell::kBrelpredProfile.SettingsApp),
                                                 *recent_menu_);
  file->addSeparator();
  connect(file->addAction(U("システムの終了")), &QAction::triggered, this,
          [this] { shell_commands_.end_Click(); });

  QMenu* inp = bar->addMenu(U("データ入力"));
  connect(inp->addAction(U("観測位置")), &QAction::triggered, this, [this] { inp_menu_Click(0); });
  connect(inp->addAction(U("グラフオプション")), &QAction::triggered, this,
          [this] { inp_menu_Click(1); });

  QMenu* cal = bar->addMenu(U("予測計算"));
  connect(cal->addAction(U("計算実行")), &QAction::triggered, this, [this] { cal_tnk_Click(); });

  shell::forms::HelpMenu help = shell::forms::AddHelpMenu(*bar, shell_commands_);
  // Kept so that SetNewVerChecked can set the check mark; that method tests it for null.
  newver = help.newver;
}

void f2::BuildToolbar() {
  QStyle* st = style();
  struct Button {
    QStyle::StandardPixmap icon;
    const char* tip;
    std::function<void()> run;
  };
  const Button buttons[] = {
      {QStyle::SP_FileIcon, "新規", [this] { project_.new_Click(); }},
      {QStyle::SP_DialogOpenButton, "開く", [this] { project_.open_Click(); }},
      {QStyle::SP_DialogSaveButton, "上書き保存", [this] { project_.save_Click(); }},
      {QStyle::SP_MediaPlay, "計算", [this] { cal_tnk_Click(); }},
      {QStyle::SP_FileDialogDetailedView, "印刷", [this] { printout_Click(); }},
      {QStyle::SP_MessageBoxQuestion, "ヘルプ", [this] { shell_commands_.help_Click(); }},
  };
  // n counts the buttons, so the separators fall before the fourth (index 3) and the sixth (index
  // 5).
  int n = 0;
  for (const auto& b : buttons) {
    // Separators stand where the design has them: after 上書き保存, after 印刷.
    if (n == 3 || n == 5) Toolbar1->addSeparator();
    QAction* a = Toolbar1->addAction(st->standardIcon(b.icon), U(b.tip));
    a->setToolTip(U(b.tip));
    connect(a, &QAction::triggered, this, b.run);
    ++n;
  }
}

// Registering a control again replaces its text, since the map is keyed by the control.
void f2::Help(QWidget* control, const char* text) {
  control->setMouseTracking(true);
  control->installEventFilter(this);
  hover_help_[control] = text;
}

void f2::SetStatus(const char* text) { stv_panel1->setText(U(text)); }

std::string f2::StatusText() const { return stv_panel1->text().toStdString(); }

bool f2::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  // Hover is tested first for every watched object, so the focus branches below only see focus
  // events.
  if (type == QEvent::MouseMove || type == QEvent::Enter) {
    auto it = hover_help_.find(watched);
    if (it != hover_help_.end()) SetStatus(it->second);
  } else if (watched == QELFLG->view() && type == QEvent::FocusIn) {
    SetStatus(kHelpObservationTable);
  } else if (watched == QELFLG->view() && type == QEvent::FocusOut) {
    SetStatus(kHelpClearTwo);
  } else if (watched == txt_n && type == QEvent::FocusIn) {
    SetStatus(kHelpTxtN);
  } else if (watched == txt_n && type == QEvent::FocusOut) {
    SetStatus(kHelpClearOne);
  } else if ((watched == TS || watched == TE) && type == QEvent::FocusOut) {
    auto* box = static_cast<QLineEdit*>(watched);
    box->setText(U(WholeNumberText(box->text().toStdString())));
  }
  // Events are always passed on, never consumed, so the watched controls still receive them.
  return QMainWindow::eventFilter(watched, event);
}

void f2::Show() {
  // Showing first lets frameGeometry, which Form_Load uses for centring, include the window frame.
  show();
  Form_Load();
}

void f2::Form_Load() {
  // The session takes the program folder and version text from the shell state before the project
  // starts.
  session_.AUTO_SW = 0;
  session_.AppDir = shell_state_.AppDir;
  session_.VersionText = shell_state_.VersionText;
  SetNewVerChecked(shell_state_.VerCheckFlag);
  if (splash_) splash_->Close();
  dlg1_.SetFileName(kUntitled);
  session_.DataFilePath = kUntitled;
  SetCaption(project_.Caption(dlg1_.FileName()));
  // This resize triggers resizeEvent and so Form_Resize, before the window is centred on the
  // primary screen.
  resize(800, 600);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - frameGeometry().width()) / 2,
         area.y() + (area.height() - frameGeometry().height()) / 2);
  }
  recent_->GetRecentFiles();
  project_.StartProject();
  // These texts emit textChanged and repaint P1; they are set after StartProject, so the repaint
  // uses the started project.
  txt_t->setText("1.2");
  txt_n->setText("500");
}

void f2::InitObservationGrid() {
  // Redraw stays off until the setup is done, so half-built states are never painted.
  QELFLG->SetRedraw(false);
  QELFLG->Clear();
  QELFLG->SetCols(kObservationCols);
  QELFLG->SetRows(kObservationRows);
  QELFLG->SetFixedCols(1);
  QELFLG->SetFixedRows(1);
  QELFLG->SetRowHeight(0, 500);
  // Widths are in twips and sum to 4200 (500 + 1200 + 1000 + 1000 + 500), within the 4600 set just
  // below.
  const int widths[kObservationCols] = {500, 1200, 1000, 1000, 500};
  for (int c = 0; c < kObservationCols; ++c) QELFLG->SetColWidth(c, widths[c]);
  QELFLG->SetWidth(4600);
  QELFLG->SetStyle(4);
  for (int c = 0; c < kObservationCols; ++c) QELFLG->SetTextMatrix(0, c, kObservationHeaders[c]);
  QELFLG->SetColFormat(1, "#0");
  QELFLG->SetColFormat(2, "#0.000");
  QELFLG->SetColFormat(3, "");
  QELFLG->SetColFormat(4, "#0");
  QELFLG->SetTableName(kObservationTableName);
  QELFLG->EndSetup(true, 0);
  QELFLG->SetLockRows(false);
  QELFLG->SetRedraw(true);
}

void f2::EnableStationButtons() {
  // Only the first StationCount buttons are enabled; the rest stay disabled.
  for (int i = 0; i < kMaxStations; ++i) Opt_p[i]->setEnabled(i < session_.data.StationCount);
}

void f2::DeselectStationButtons() {
  // An exclusive group keeps one button checked, so exclusivity is lifted while all are unchecked,
  // then restored.
  station_group_->setExclusive(false);
  for (QPushButton* b : Opt_p) b->setChecked(false);
  station_group_->setExclusive(true);
}

void f2::SelectFirstStation() {
  DeselectStationButtons();
  Opt_p[0]->setChecked(true);
  // setChecked emits no click signal, so the station is loaded by calling the handler directly.
  Opt_p_Click(0);
}

void f2::O1_Click(int index) {
  // index is a one-based station number; Opt_p_Click passes slot + 1.
  session_.CurStation = static_cast<std::int16_t>(index);
  const StationRec& s = session_.data.Station[index];
  QELFLG->SetRedraw(false);
  QELFLG->Clear();
  for (int c = 0; c < kObservationCols; ++c) QELFLG->SetTextMatrix(0, c, kObservationHeaders[c]);
  QELFLG->SetStyle(4);
  QELFLG->SetColFormat(1, "#0");
  QELFLG->SetColFormat(2, "#0.000");
  QELFLG->SetColFormat(3, "");
  QELFLG->SetColFormat(4, "#0");
  QELFLG->SetColFormat(1, "yyyy/mm/dd");
  // setText emits textChanged, so Sa and Sa' also reach prediction_ through TS_Change and
  // TE_Change.
  TS->setText(QString::number(s.Sa));
  TE->setText(QString::number(s.SaEnd));
  const std::vector<ObservationRow> rows = StationRows(s);
  const int count = static_cast<int>(rows.size());
  // Grid row 0 holds the headers. Rows 1..count-1 take rows[0..count-2] cell by cell, and the last
  // record goes in whole through SetRowText. With 3 records, grid rows 1 and 2 are filled by cells
  // and row 3 by SetRowText(3, RowText(rows[2])).
  for (int j = 1; j < count; ++j) {
    for (int c = 0; c < kObservationCols; ++c) QELFLG->SetTextMatrix(j, c, rows[j - 1][c]);
  }
  if (count > 0) QELFLG->SetRowText(count, RowText(rows[count - 1]));
  QELFLG->SetTableName(kObservationTableName);
  QELFLG->EndSetup(true, 0);
  QELFLG->SetLockRows(false);
  QELFLG->SetRedraw(true);
}

void f2::Opt_p_Click(int index) {
  // Out-of-range slots are ignored; slot 0 reads Station[1].
  if (index < 0 || index >= kMaxStations) return;
  const int s = index + 1;
  Label1->setText(U(session_.data.Station[s].Name));
  O1_Click(s);
  ShowResults(StationResultTexts(session_.data.Station[s]));
  // The spin box runs from 1 to the station's record count; a count of 0 is handled in
  // SetUpDownRange.
  SetUpDownRange(1, session_.data.Station[s].Count, 1);
  RedrawCharts();
}

void f2::QELFLG_AfterEdit() {
  SetStatus(kHelpObservationTable);
  const int row = QELFLG->Row();
  const int col = QELFLG->Col();
  // A refused date is blanked in its cell; any other outcome leaves the cell as edited.
  if (prediction_.ObservationAfterEdit(row, col) == TableEdit::DateRejected) {
    QELFLG->SetTextMatrix(row, col, "");
  }
}

// After the station list closes, a stored list updates the job title and the station name. The
// station buttons then follow the new count: station 1 is selected, or the panel is cleared when
// no station is left.
void f2::cmd_ks_Click() {
  F1 list(session_.data);
  list.exec();
  if (list.stored) {
    SetJobLabel(session_.data.JobName);
    Label1->setText(U(list.first_name));
  }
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
  // With no station the spin box is set to 0..1 and shows 0.
  SetUpDownRange(0, 1, 1);
  TE->setText("0");
  TS->setText("0");
  for (int i : {2, 3, 4, 7}) Lbl[i]->setText(" ");
  RedrawCharts();
}

void f2::inp_menu_Click(int index) {
  // Index 1 is the graph option menu entry and opens the options dialog.
  if (index == 1) {
    cmd_op_Click();
    return;
  }
  // The hidden station button "観測所登録": the station list, then station 1.
  F1 list(session_.data);
  list.exec();
  if (list.stored) {
    SetJobLabel(session_.data.JobName);
    Label1->setText(U(list.first_name));
  }
  EnableStationButtons();
  // Unlike cmd_ks_Click, an empty station list leaves the current panel as it is.
  if (session_.data.StationCount != 0) SelectFirstStation();
}

void f2::cmd_op_Click() {
  Dialog1 options(session_.data, this);
  options.exec();
}

// Sa and Sa' take the spin box value as text, which textChanged passes on to prediction_.
void f2::Command1_Click() { TS->setText(QString::number(UpDownValue())); }
void f2::Command2_Click() { TE->setText(QString::number(UpDownValue())); }

int f2::UpDownValue() const { return UpDown1->value(); }
std::string f2::AxisDaysText() const { return txt_n->text().toStdString(); }
std::string f2::AxisSettleText() const { return txt_t->text().toStdString(); }
std::string f2::ResultText(int index) const { return Lbl.at(index)->text().toStdString(); }

std::string f2::TsText() const { return TS->text().toStdString(); }
std::string f2::TeText() const { return TE->text().toStdString(); }

void f2::SetCaption(const std::string& caption) { setWindowTitle(U(caption)); }
void f2::SetJobLabel(const std::string& text) { Label2->setText(U(text)); }

void f2::SetUpDownRange(int minimum, int maximum, std::optional<int> value) {
  // A range of 1 to 0 (a station without records) stays at its minimum.
  UpDown1->setRange(minimum, std::max(minimum, maximum));
  // Without a value, Qt keeps the current value clamped into the new range.
  if (value) UpDown1->setValue(*value);
}

void f2::ShowResults(const ResultTexts& t) {
  Lbl[2]->setText(U(t.Beta));
  Lbl[3]->setText(U(t.Alpha));
  Lbl[4]->setText(U(t.FinalSettle));
  Lbl[7]->setText(U(t.R2));
}

// The charts draw everything from the model at each paint.
void f2::RedrawCharts() {
  P1->update();
  P2->update();
}

void f2::RedrawP1() { P1->update(); }

void f2::ProcessEvents() { QApplication::processEvents(); }

void f2::ResetChartInputs() {
  txt_t->setText("1.2");
  txt_n->setText("500");
}

void f2::ResetStationDisplay() {
  Label1->setText("");
  for (int i : {2, 3, 4, 7}) Lbl[i]->setText(" ");
  TS->setText("0");
  TE->setText("0");
}

void f2::SetNewVerChecked(bool checked) {
  if (newver) newver->setChecked(checked);
}

void f2::WriteSnapshot(std::string_view name) {
  brelpred::WriteSnapshot(session_.data, name, session_.AppDir);
}

std::int16_t f2::SnapshotsDiffer(std::string_view a, std::string_view b) {
  // Differing snapshots give -1, equal ones 0.
  return brelpred::SnapshotsDiffer(a, b, session_.AppDir) ? -1 : 0;
}

void f2::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

void f2::Form_Resize() {
  // A resize can arrive before BuildControls has created P1, and that resize does nothing.
  if (!P1) return;
  const QRect outer = frameGeometry();
  // ComputeMainLayout expects the outer frame size in twips, so pixels are scaled by twips per
  // pixel.
  const double H = outer.height() * platform::TwipsPerPixelY();
  const double W = outer.width() * platform::TwipsPerPixelX();
  const auto l = ComputeMainLayout(H, W);
  // When the window is too small, the current geometry stays.
  if (!l) return;
  auto px = [](double twips) { return platform::TwipsToPixelsX(twips); };
  auto py = [](double twips) { return platform::TwipsToPixelsY(twips); };
  // The toolbar spans the central widget's width and is 420 twips high.
  Toolbar1->setGeometry(0, 0, centralWidget()->width(), py(420));
  // The grid keeps its width; only its height follows the window.
  QELFLG->resize(QELFLG->width(), py(l->GridHeight));
  P1->resize(px(l->P1Width), py(l->P1Height));
  // P2 keeps its x position; its top, width and height follow the layout.
  P2->setGeometry(P2->x(), py(l->P2Top), px(l->P2Width), py(l->P2Height));
  txt_n->move(px(l->TxtNLeft), txt_n->y());
  txt_t->move(txt_t->x(), py(l->TxtTTop));
  Label2->resize(px(l->Label2Width), Label2->height());
  Fra1->move(px(l->PanelLeft), py(l->PanelTop));
  RedrawCharts();
}

void f2::closeEvent(QCloseEvent* event) {
  // When project_ refuses to unload, the close is ignored and the window stays open.
  if (!project_.QueryUnload()) {
    event->ignore();
    return;
  }
  recent_->GetRecentFiles();
  // The recent-file list is read back before the shell commands unload.
  shell_commands_.Form_Unload();
  event->accept();
}

}  // namespace brelpred::window
