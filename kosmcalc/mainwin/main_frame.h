#pragma once
// The frame of the settlement program's main window without Qt: its public
// mode variables, the view commands (fit all, zoom in, zoom out, settled
// surface), the endless pan bars, the mode buttons opt_menu and the data
// input menu. The Qt window owns one and forwards its events here; tests
// drive it with recording ports.
#include <cstdint>

#include "kosmcalc/mainwin/paint_port.h"
#include "kosmcalc/model/pick_mode.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/view_window.h"
#include "kosmcalc/model/window_ports.h"

namespace kosmcalc::mainwin {

// The public variables of Form1, 16-bit as the other forms see them.
struct FormMembers {
  std::int16_t cmd_mode = model::CMD_IDLE;
  std::int16_t old_mode = 0;
  std::int16_t AUTO_SW = 0;  // -1: closing the window asks nothing
};

// Captions by which the open edit palettes are found and closed.
inline constexpr const char* kPaletteCaptions[] = {"境界線編集", "ブロック編集", "施工前地形編集",
                                                   "境界点編集"};

// The input forms of the mode buttons.
class ModeFormPort {
 public:
  virtual ~ModeFormPort() = default;
  // Unloads every open form whose caption is one of kPaletteCaptions.
  virtual void ClosePalettes() = 0;
  // Opens the dialog or palette of mode button index (0..8 but 7), owned by
  // the main window; returns once a modal dialog has closed, at once for a
  // palette.
  virtual void OpenModeForm(int index) = 0;
};

struct FramePorts {
  model::RepaintPort& repaint;
  PaintPort& paint;
  model::MousePointerPort& pointer;
  model::ToolbarPort& toolbar;
  model::StatusBarPort& status;
  model::PanBarPort& pan_bars;
  ModeFormPort& forms;
};

// Mode button 7: hidden, opens nothing; selecting it ends every mode.
inline constexpr int kDummyModeButton = 7;
inline constexpr int kModeButtonCount = 9;
// Mode buttons left to right on the frame (the hidden 7 is not among them).
inline constexpr int kModeButtonOrder[] = {0, 1, 2, 3, 4, 6, 5, 8};
inline constexpr const char* kModeButtonCaptions[kModeButtonCount] = {
    "計算位置", "境界点", "境界線", "ブロック", "上載荷重", "切り土", "載荷工程", "ダミー", "矢板"};

inline constexpr const char* kZoomInPrompt = "マウス左クリックで拡大　（解除：右クリック）";
inline constexpr const char* kZoomOutPrompt = "マウス左クリックで縮小　（解除：右クリック）";

// One unit of a pan bar moves the view by this much of the picture, twips.
inline constexpr double kPanStepTwips = 200;
// Pan bar range; an end is never kept but moved one unit back.
inline constexpr std::int16_t kPanBarMax = 100;

class MainFrame : public model::PickModePort {
 public:
  MainFrame(model::Project& project, model::ViewState& view, model::PickState& picks,
            const FramePorts& ports)
      : project_(project), view_(view), picks_(picks), ports_(ports) {}

  FormMembers members;
  // Check mark of 表示 > 沈下後の地表面 (t_dsp); set at start.
  bool settled_surface_shown = true;

  std::int16_t cmd_mode() const override { return members.cmd_mode; }
  void set_cmd_mode(std::int16_t mode) override { members.cmd_mode = mode; }
  std::int16_t old_mode() const override { return members.old_mode; }
  void set_old_mode(std::int16_t mode) override { members.old_mode = mode; }

  // 表示 > 全体 and toolbar button 8: bars to 0, fit all points, paint, back
  // to the suspended edit mode, paint again.
  void ZoomAll();
  // 表示 > 拡大 / 縮小 and toolbar buttons 9 / 10: zoom cursor, an edit mode
  // above 2 suspended into old_mode, the button pressed, the prompt.
  void ZoomInMode();
  void ZoomOutMode();
  // 表示 > 沈下後の地表面: toggles the check mark, then paints.
  void t_dsp_Click();

  // hsb_gm_Change / vsb_gm_Change: the bar's value has changed. Moves the
  // view by 200 twips of picture per unit moved, repaints in full, and
  // steps back from an end of the bar without panning.
  void PanBarChanged(model::PanBar bar);

  // A mode button clicked or selected by code: palettes closed, pointer and
  // zoom buttons reset, CMD_IDLE, the button's form opened, a refresh.
  void opt_menu_Click(int index);
  // データ入力 items 0..6: the mode button of the same meaning (items 5 and 6
  // are the buttons 6 and 5).
  void inp_menu_Click(int index);

  // The view and pick state of a freshly loaded window: bars at 0 without
  // panning, modes 0, nothing picked, no line marked.
  void ResetViewAndPicks();

  // After points were entered in the point table: when one of them lies
  // outside the part of the section the picture shows, fit all (ZoomAll),
  // so that the user sees what was typed. Nothing otherwise.
  void FitWhenPointsOutsideView();

  // A new picture size, twips: the drawing area is 60 twips less each way.
  // The view is not refitted, so a larger picture shows more.
  void PictureResized(std::int32_t width_twips, std::int32_t height_twips);

 private:
  void EnterZoomMode(std::int16_t mode, int button, const char* prompt);
  void SuspendEditMode();

  model::Project& project_;
  model::ViewState& view_;
  model::PickState& picks_;
  FramePorts ports_;
};

// True when a boundary point in use lies outside the part of the section
// the drawing area shows (ViewXMin, ViewYMax, ViewScale and the area's size).
bool PointsOutsideView(const model::Project& project, const model::ViewState& view);

// The mode button that データ入力 item index runs; -1 outside 0..6.
int ModeButtonOfInputMenu(int index);

}  // namespace kosmcalc::mainwin
