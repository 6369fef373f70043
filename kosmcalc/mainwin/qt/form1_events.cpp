// Form1's event handlers and its window ports.
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

#include "kosmcalc/mainwin/close_prompt.h"
#include "kosmcalc/mainwin/qt/form1.h"
#include "kosmcalc/mainwin/mouse_dispatch.h"
#include "kosmcalc/mainwin/section_drawing.h"
#include "kosmcalc/mainwin/calc_run.h"
#include "kosmcalc/mainwin/engine_outputs.h"
#include "kosmcalc/mainwin/print_command.h"
#include "kosmcalc/mainwin/project_title.h"
#include "kosmcalc/model/project_file.h"
#include "kosmcalc/model/project_reset.h"
#include "kosmcalc/model/snapshots.h"
#include "platform/screen_twips.h"
#include "shell/shell_profile.h"

namespace kosmcalc::mainwin::qt {

namespace {

// The window's first size, pixels.
constexpr int kStartWidth = 800;
constexpr int kStartHeight = 600;
// Below these outer sizes (twips) a resize leaves the picture alone.
constexpr int kMinLayoutHeight = 2500;
constexpr int kMinLayoutWidth = 500;

}  // namespace

void Form1::Form_Load() {
  frame_->members.AUTO_SW = 0;
  SetNewVerChecked(context_.shell_state.VerCheckFlag);
  context_.splash.Close();
  resize(kStartWidth, kStartHeight);
  // The fit below uses the design size; the first display replaces it.
  context_.view.PicWidth = model::kInitialPicWidth;
  context_.view.PicHeight = model::kInitialPicHeight;
  GetRecentFiles();
  SelectModeButton(kDummyModeButton);

  context_.files.AppDir = context_.shell_state.AppDir;
  context_.files.VersionText = context_.shell_state.VersionText;
  model::InitProjectData(context_.project, context_.files.AppDir, context_.messages);
  // Through the file commands, which keep what became of every snapshot.
  file_commands_->WriteSnapshot(model::kSnapshotOriginal);
  model::ZoomExtents(context_.project, context_.view);
  frame_->ResetViewAndPicks();
  DeleteOutputs(context_.files.AppDir, kStaleOutputs);

  dlg1.SetFileName(model::kUntitled);
  // The untitled project's file dialogs start where the user last worked,
  // not in the program folder.
  dlg1.RememberFolderOf(recent_->MostRecent());
  context_.files.DataFilePath = model::kUntitled;
  SetCaption(MainCaption(context_.files.VersionText, dlg1.FileName()));
}

void Form1::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

void Form1::SetEnabled(bool enabled) {
  setEnabled(enabled);
  if (enabled) activateWindow();
}

void Form1::cal_tnk_Click() {
  mainwin::cal_tnk_Click(context_.project, context_.files, *file_commands_,
                         CalcRunPorts{context_.messages, programs_, *frame_, *this, *this,
                                      calc_options, *this, *this});
}

void Form1::printout_Click() {
  mainwin::printout_Click(context_.files, *file_commands_,
                          PrintPorts{context_.messages, programs_, *this});
}

void Form1::mnuRecentFile_Click(std::int16_t index) {
  file_commands_->mnuRecentFile_Click(recent_menu_->Caption(index));
}

void Form1::Show() {
  Form_Load();
  show();
}

void Form1::Unload() { close(); }

void Form1::SetNewVerChecked(bool checked) {
  if (help_menu.newver != nullptr) help_menu.newver->setChecked(checked);
}

void Form1::closeEvent(QCloseEvent* event) {
  // While the engine, the viewer or the DXF pre-converter runs, the command
  // that started it still needs the window (the calculation reads the
  // results back into it): the close box does nothing then.
  if (programs_.Waiting()) {
    event->ignore();
    return;
  }
  shell::MakeAppDirCurrent(context_.shell_state);
  if (Form_QueryUnload(frame_->members, *file_commands_, context_.messages)) {
    event->ignore();
    return;
  }
  event->accept();
  shell_commands_->Form_Unload();
}

void Form1::Form_Resize() {
  const QRect outer = frameGeometry();
  const double height = outer.height() * platform::TwipsPerPixelY();
  const double width = outer.width() * platform::TwipsPerPixelX();
  if (height <= kMinLayoutHeight || width <= kMinLayoutWidth) return;
  frame_->PictureResized(pic_gm->WidthTwips(), pic_gm->HeightTwips());
}

void Form1::SelectModeButton(int index) {
  if (index < 0 || index >= kModeButtonCount) return;
  opt_menu[static_cast<std::size_t>(index)]->setChecked(true);
  frame_->opt_menu_Click(index);
}

void Form1::Toolbar1_ButtonClick(int index) {
  switch (index) {
    case 1: file_commands_->new_Click(); break;
    case 2: file_commands_->open_Click(); break;
    case 3: file_commands_->save_Click(); break;
    case 5: cal_tnk_Click(); break;
    case 6: printout_Click(); break;
    case model::kFitAllButton: frame_->ZoomAll(); break;
    case model::kZoomInButton: frame_->ZoomInMode(); break;
    case model::kZoomOutButton: frame_->ZoomOutMode(); break;
    case 12: shell_commands_->help_Click(); break;
    default: break;
  }
}

void Form1::pic_gm_Paint(ports::Canvas& canvas) {
  DrawingWindowState window{frame_->members.cmd_mode, frame_->members.old_mode,
                            frame_->settled_surface_shown, pic_gm->Blank()};
  PaintSection(context_.project, context_.view, context_.picks, window, canvas);
  frame_->members.old_mode = window.old_mode;  // a full drawing clears the request
}

MousePorts Form1::MouseEditingPorts() {
  return MousePorts{*frame_, *this, *this, *this, *this, *this, *this, pic_gm->canvas(),
                    context_.messages};
}

void Form1::pic_gm_MouseDown(std::int16_t button, float x, float y) {
  // The handlers draw highlights in XOR on what the picture shows: a paint
  // still asked for (a refresh, a new size) is done first, or the paint
  // that follows would wipe the new highlight or leave it on black.
  if (pic_gm->PaintPending()) pic_gm->PaintNow();
  mainwin::pic_gm_MouseDown(context_.project, context_.view, context_.picks, MouseEditingPorts(),
                            MakeClick(context_.view, button, x, y));
  // Highlights drawn by the handlers show now.
  pic_gm->update();
}

void Form1::pic_gm_MouseMove(std::int16_t button, float x, float y) {
  mainwin::pic_gm_MouseMove(context_.project, context_.view, context_.picks, MouseEditingPorts(),
                            MakeClick(context_.view, button, x, y));
}

void Form1::Refresh() { pic_gm->RequestPaint(); }

void Form1::Paint() { pic_gm->PaintNow(); }

void Form1::SetPanelText(int panel, const std::string& text) {
  if (panel < 1 || panel > static_cast<int>(panels_.size())) return;
  panels_[static_cast<std::size_t>(panel - 1)]->setText(QString::fromStdString(text));
}

std::string Form1::PanelText(int panel) const {
  if (panel < 1 || panel > static_cast<int>(panels_.size())) return {};
  return panels_[static_cast<std::size_t>(panel - 1)]->text().toStdString();
}

void Form1::SetMousePointer(std::int16_t pointer) {
  // A disabled window shows no pointer of its own: the busy one is the
  // application's, over all its windows.
  const bool busy = pointer == model::kBusyPointer;
  if (busy != busy_pointer_) {
    if (busy) {
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QGuiApplication::restoreOverrideCursor();
    }
    busy_pointer_ = busy;
  }
  if (!busy) pic_gm->SetMousePointer(pointer);
}

void Form1::SetButtonValue(int index, std::int16_t value) {
  if (index < 1 || index > kToolbarButtonCount) return;
  QAction* button = toolbar_buttons[static_cast<std::size_t>(index)];
  if (button != nullptr && button->isCheckable()) button->setChecked(value == 1);
}

std::int16_t Form1::ButtonValue(int index) const {
  if (index < 1 || index > kToolbarButtonCount) return 0;
  const QAction* button = toolbar_buttons[static_cast<std::size_t>(index)];
  return button != nullptr && button->isChecked() ? 1 : 0;
}

void Form1::SetPanBarValue(model::PanBar bar, std::int16_t value) {
  (bar == model::PanBar::Horizontal ? hsb_gm : vsb_gm)->setValue(value);
}

std::int16_t Form1::PanBarValue(model::PanBar bar) const {
  return static_cast<std::int16_t>((bar == model::PanBar::Horizontal ? hsb_gm : vsb_gm)->value());
}

}  // namespace kosmcalc::mainwin::qt
