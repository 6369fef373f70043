/*
 * Builds the Qt main window: menus, a toolbar, a row of mode buttons, the section picture with two
 * pan bars, and a two-panel status bar. Each of these is wired to the MainFrame, FileCommands and
 * ShellCommands objects that do the work. Form1 serves as several of their ports, so construction
 * order matters. The frame comes first, FileCommands is made inside BuildMenus once the
 * recent-file list exists, and ShellCommands comes last because it needs the about box and the
 * file commands. Widgets are parented to the window or its layouts, which Qt deletes with them.
 */
#include "kosmcalc/mainwin/qt/form1.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "kosmcalc/mainwin/qt/window_icons.h"
#include "platform/screen_twips.h"
#include "shell/qt/about_form.h"
#include "shell/shell_profile.h"

namespace kosmcalc::mainwin::qt {

namespace {

// The literals in this file are UTF-8 and are decoded as such.
QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// Design sizes, twips.
constexpr int kModeButtonWidth = 855;
// Converted to pixels with TwipsToPixelsX/Y where used, so the sizes follow the screen resolution.
constexpr int kModeButtonHeight = 555;
constexpr int kModeFrameHeight = 570;
constexpr int kModeFrameWidth = 9135;
constexpr int kStatusBarHeight = 360;

// index is both the slot in toolbar_buttons and the number handed to Toolbar1_ButtonClick;
// in_zoom_group makes the button checkable inside the zoom group.
struct ToolbarButtonSpec {
  int index;
  const char* tooltip;  // nullptr: a separator
  const char* glyph;
  bool in_zoom_group;
};

// Entries with a null tooltip become separators and fill no slot; indexes 1 to 3 get standard
// style icons and the rest a drawn glyph.
constexpr ToolbarButtonSpec kToolbarButtons[] = {
    {1, "新規", "", false},   {2, "開く", "", false},     {3, "上書き保存", "", false},
    {4, nullptr, "", false},  {5, "計算", "計", false},   {6, "印刷", "印", false},
    {7, nullptr, "", false},  {8, "全表示", "全", true},  {9, "拡大", "+", true},
    {10, "縮小", "-", true},  {11, nullptr, "", false},   {12, "ヘルプ", "?", false},
};

// Pictures of the mode buttons by index.
constexpr const char* kModeGlyphs[kModeButtonCount] = {"位", "点", "線", "塊", "荷",
                                                       "切", "工", "", "矢"};

}  // namespace

Form1::Form1(const Form1Context& context)
    : dlg1(this), context_(context), programs_(context.process) {
  // Created before frame_, which keeps a reference to it.
  mode_forms_ = std::make_unique<QtModeForms>(this);
  // frame_ must exist before BuildMenus, since FileCommands takes it as a port and the menu
  // lambdas call it.
  frame_ = std::make_unique<MainFrame>(
      context.project, context.view, context.picks,
      FramePorts{*this, *this, *this, *this, *this, *this, *mode_forms_});

  BuildMenus();
  BuildToolbar();
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  BuildModeButtons(central);
  column->addWidget(frm_menu, 0, Qt::AlignLeft);
  auto* picture_area = new QWidget(central);
  BuildPicture(picture_area);
  column->addWidget(picture_area, 1);
  setCentralWidget(central);
  BuildStatusBar();

  // Built after BuildMenus because ShellCommands takes *file_commands_, which BuildMenus creates.
  about_box_ = std::make_unique<shell::qt::AboutBox>(shell::kKosmcalcProfile, context.shell_state,
                                                     windowIcon(), this);
  shell_commands_ = std::make_unique<shell::ShellCommands>(
      shell::kKosmcalcProfile, context.shell_state,
      shell::CommandPorts{context.settings, context.messages, programs_, context.documents,
                          *about_box_, *this, *file_commands_});
  help_menu = shell::qt::AddHelpMenu(*menuBar(), *shell_commands_);
}

Form1::~Form1() {
  // An override cursor still pushed while busy would outlive the window, so it is popped here only
  // when busy_pointer_ says one is active.
  if (busy_pointer_) QGuiApplication::restoreOverrideCursor();
}

void Form1::BuildMenus() {
  QMenuBar* bar = menuBar();
  mnu_file = bar->addMenu(Text("ファイル"));
  new_ = mnu_file->addAction(Text("新規作成（&N）"));
  open = mnu_file->addAction(Text("開く（&O）"));
  dxf_open = mnu_file->addAction(Text("DXFファイルを開く"));
  save = mnu_file->addAction(Text("上書き保存（&S）"));
  add_save = mnu_file->addAction(Text("名前を付けて保存（&A）"));
  printout = mnu_file->addAction(Text("帳票印刷（&P）"));
  // The menu reports the picked item number to mnuRecentFile_Click; recent_ stores the list in the
  // settings under the profile's app name and shows it through that menu, so the menu is made
  // first.
  recent_menu_ = std::make_unique<shell::qt::RecentFileMenu>(
      *mnu_file, [this](std::int16_t index) { mnuRecentFile_Click(index); });
  recent_ = std::make_unique<shell::RecentFiles>(
      context_.settings, std::string(shell::kKosmcalcProfile.SettingsApp), *recent_menu_);
  end = mnu_file->addAction(Text("システムの終了"));
  // Made here because its ports include *recent_; Form1 and dlg1 fill several of the others.
  file_commands_ = std::make_unique<FileCommands>(
      MainWindowModel{context_.project, context_.files, context_.view, context_.picks},
      FileCommandPorts{context_.messages, programs_, *frame_, *this, *this, dxf_scale, dlg1, *this,
                       *this, *recent_, *this, *this});
  connect(new_, &QAction::triggered, this, [this] { file_commands_->new_Click(); });
  connect(open, &QAction::triggered, this, [this] { file_commands_->open_Click(); });
  connect(dxf_open, &QAction::triggered, this, [this] { file_commands_->dxf_open_Click(); });
  connect(save, &QAction::triggered, this, [this] { file_commands_->save_Click(); });
  connect(add_save, &QAction::triggered, this, [this] { file_commands_->add_save_Click(); });
  // Printing and the calculation go through Form1's own handlers rather than straight to
  // file_commands_.
  connect(printout, &QAction::triggered, this, [this] { printout_Click(); });
  connect(end, &QAction::triggered, this, [this] { shell_commands_->end_Click(); });

  mnu_dsp = bar->addMenu(Text("表示"));
  a_dsp = mnu_dsp->addAction(Text("全体"));
  b_dsp = mnu_dsp->addAction(Text("拡大"));
  s_dsp = mnu_dsp->addAction(Text("縮小"));
  t_dsp = mnu_dsp->addAction(Text("沈下後の地表面"));
  t_dsp->setCheckable(true);
  t_dsp->setChecked(true);
  connect(a_dsp, &QAction::triggered, this, [this] { frame_->ZoomAll(); });
  connect(b_dsp, &QAction::triggered, this, [this] { frame_->ZoomInMode(); });
  connect(s_dsp, &QAction::triggered, this, [this] { frame_->ZoomOutMode(); });
  // The frame keeps the mark; the action's own toggling only shows it.
  connect(t_dsp, &QAction::triggered, this, [this] {
    frame_->t_dsp_Click();
    // Resynchronises the check mark with the frame's flag after the action's automatic toggle.
    t_dsp->setChecked(frame_->settled_surface_shown);
  });

  mnu_inp = bar->addMenu(Text("データ入力"));
  static constexpr const char* kInputItems[] = {"計算位置", "境界点",   "境界線", "ブロック",
                                                "上載荷重", "載荷工程", "切り土"};
  // One action per inp_menu slot, named from kInputItems, so inp_menu must not hold more than its
  // seven names; i is captured by value and passed on as the item index.
  for (int i = 0; i < static_cast<int>(inp_menu.size()); ++i) {
    inp_menu[static_cast<std::size_t>(i)] = mnu_inp->addAction(Text(kInputItems[i]));
    connect(inp_menu[static_cast<std::size_t>(i)], &QAction::triggered, this,
            [this, i] { frame_->inp_menu_Click(i); });
  }

  mnu_cal = bar->addMenu(Text("計算"));
  cal_tnk = mnu_cal->addAction(Text("沈下計算"));
  cal_jkn = mnu_cal->addAction(Text("時間計算"));
  // The time calculation stays hidden and gets no handler.
  cal_jkn->setVisible(false);
  connect(cal_tnk, &QAction::triggered, this, [this] { cal_tnk_Click(); });
}

void Form1::BuildToolbar() {
  Toolbar1 = addToolBar(QString());
  Toolbar1->setMovable(false);
  Toolbar1->setIconSize(QSize(16, 16));
  zoom_group_ = new QActionGroup(this);
  // At most one zoom button can be checked, and none is also allowed.
  zoom_group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  const QIcon standard[] = {style()->standardIcon(QStyle::SP_FileIcon),
                            style()->standardIcon(QStyle::SP_DialogOpenButton),
                            style()->standardIcon(QStyle::SP_DialogSaveButton)};
  for (const ToolbarButtonSpec& spec : kToolbarButtons) {
    if (spec.tooltip == nullptr) {
      Toolbar1->addSeparator();
      continue;
    }
    // spec.index - 1 maps indexes 1 to 3 onto the three standard icons.
    const QIcon icon = spec.index <= 3 ? standard[spec.index - 1]
                                       : GlyphIcon(Text(spec.glyph), QColor(0, 0, 128));
    QAction* button = Toolbar1->addAction(icon, QString());
    button->setToolTip(Text(spec.tooltip));
    if (spec.in_zoom_group) {
      button->setCheckable(true);
      zoom_group_->addAction(button);
    }
    // Slot 0 and the separator indexes stay as they were.
    toolbar_buttons[static_cast<std::size_t>(spec.index)] = button;
    // index is captured by value so each button reports its own number.
    connect(button, &QAction::triggered, this,
            [this, index = spec.index] { Toolbar1_ButtonClick(index); });
  }
}

void Form1::BuildModeButtons(QWidget* parent) {
  frm_menu = new QFrame(parent);
  frm_menu->setFixedSize(platform::TwipsToPixelsX(kModeFrameWidth),
                         platform::TwipsToPixelsY(kModeFrameHeight));
  auto* row = new QHBoxLayout(frm_menu);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  mode_group_ = new QButtonGroup(this);
  // Only one mode button can be checked at a time.
  mode_group_->setExclusive(true);
  for (int index = 0; index < kModeButtonCount; ++index) {
    auto* button = new QToolButton(frm_menu);
    button->setText(Text(kModeButtonCaptions[index]));
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(GlyphIcon(Text(kModeGlyphs[index]), QColor(128, 0, 0)));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(platform::TwipsToPixelsX(kModeButtonWidth),
                         platform::TwipsToPixelsY(kModeButtonHeight));
    // The id is the button's index, which idClicked passes to opt_menu_Click.
    mode_group_->addButton(button, index);
    opt_menu[static_cast<std::size_t>(index)] = button;
  }
  // Buttons are laid out in kModeButtonOrder, not creation order, so position and id can differ;
  // the stretch keeps them packed to the left.
  for (int index : kModeButtonOrder) row->addWidget(opt_menu[static_cast<std::size_t>(index)]);
  row->addStretch(1);
  // The dummy button stays in the group and in opt_menu but is never shown.
  opt_menu[kDummyModeButton]->setVisible(false);
  connect(mode_group_, &QButtonGroup::idClicked, this,
          [this](int index) { frame_->opt_menu_Click(index); });
}

void Form1::BuildPicture(QWidget* parent) {
  auto* grid = new QGridLayout(parent);
  // Only a 60-twip left margin; the scroll bars sit flush against the picture.
  grid->setContentsMargins(platform::TwipsToPixelsX(60), 0, 0, 0);
  grid->setSpacing(0);
  pic_gm = new SectionPicture(parent);
  pic_gm->on_paint = [this](ports::Canvas& canvas) { pic_gm_Paint(canvas); };
  pic_gm->on_mouse_down = [this](std::int16_t b, float x, float y) { pic_gm_MouseDown(b, x, y); };
  pic_gm->on_mouse_move = [this](std::int16_t b, float x, float y) { pic_gm_MouseMove(b, x, y); };
  pic_gm->on_resize = [this] { Form_Resize(); };
  hsb_gm = new QScrollBar(Qt::Horizontal, parent);
  vsb_gm = new QScrollBar(Qt::Vertical, parent);
  for (QScrollBar* bar : {hsb_gm, vsb_gm}) {
    // Each bar runs from -kPanBarMax to kPanBarMax, starting at 0 and moving in steps of 1; these
    // values are set before the connections below, so the initial setValue never reaches the
    // frame.
    bar->setRange(-kPanBarMax, kPanBarMax);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(0);
  }
  connect(hsb_gm, &QScrollBar::valueChanged, this,
          [this] { frame_->PanBarChanged(model::PanBar::Horizontal); });
  connect(vsb_gm, &QScrollBar::valueChanged, this,
          [this] { frame_->PanBarChanged(model::PanBar::Vertical); });
  // The picture sits at the top left, the vertical bar to its right and the horizontal bar below
  // it.
  grid->addWidget(pic_gm, 0, 0);
  grid->addWidget(vsb_gm, 0, 1);
  grid->addWidget(hsb_gm, 1, 0);
}

void Form1::BuildStatusBar() {
  stv_gm = statusBar();
  stv_gm->setSizeGripEnabled(false);
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    panels_[i] = new QLabel(stv_gm);
    panels_[i]->setFrameShape(QFrame::StyledPanel);
    panels_[i]->setFrameShadow(QFrame::Sunken);
    // While the window waits for a program, disabled, panel 1 says what for:
    // the text keeps its colour then instead of greying out.
    QPalette palette = panels_[i]->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText,
                     palette.color(QPalette::Active, QPalette::WindowText));
    panels_[i]->setPalette(palette);
  }
  // Panel 1, the prompt, gets three times the width of panel 2, the cursor readout.
  stv_gm->addWidget(panels_[0], 3);
  stv_gm->addWidget(panels_[1], 1);
  // A fixed height, tall enough for a Japanese prompt: a bar that grows and
  // shrinks with its text would resize the picture (and clear its image)
  // each time a prompt comes or goes.
  panels_[0]->setText(Text("境界線追加＞始点～終点を指定してください"));
  panels_[1]->setText(Text("X: -999.99 Y: -999.99"));
  // sizeHint is read while the sample texts are in place, so the bar fits a prompt and a
  // full-width readout, and it is never lower than the design height.
  const int height =
      std::max(platform::TwipsToPixelsY(kStatusBarHeight), stv_gm->sizeHint().height());
  // The sample texts only served the measurement; the fixed height stays after they are cleared.
  for (QLabel* panel : panels_) panel->clear();
  stv_gm->setFixedHeight(height);
}

}  // namespace kosmcalc::mainwin::qt
