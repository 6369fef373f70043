#pragma once
// The section drawing on the main window's picture: a function of the
// project, the view and the pick state onto the picture's canvas. It keeps
// nothing of its own; what carries over from one paint to the next is the
// free end of the rubber band (in the view), old_mode (in the window) and the
// canvas's drawing state.
#include <cstdint>

#include "kosmcalc/model/pick_mode.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/view_window.h"
#include "ports/canvas.h"

namespace kosmcalc::mainwin {

// What of the main window the drawing reads. The window copies cmd_mode,
// old_mode and the check mark of the view entry 沈下後の地表面 (t_dsp) in,
// paints, and takes old_mode back: the drawing may turn
// OLD_MODE_FULL_REDRAW into 0.
struct DrawingWindowState {
  std::int16_t cmd_mode = model::CMD_IDLE;
  std::int16_t old_mode = 0;
  bool settled_surface_shown = true;  // t_dsp ticked
  // The picture holds nothing of the drawing (it was cleared for a new
  // size): there is no band to move, so the whole section is drawn first.
  bool picture_blank = false;
};

enum class PaintWay {
  RubberBand,  // only the rubber band moved; the rest of the picture stays
  Full,        // cleared and drawn again from the model
};

// The picture's paint handler (pic_gm_Paint). In the line-adding modes with
// a picked start point it moves the rubber band in XOR and, unless old_mode
// asks for a full drawing or the picture is blank, ends there; otherwise it
// clears the picture and draws everything in a fixed order. Writes
// view.RubberX/RubberY, view.PointHighlightShown, window.old_mode and the
// canvas's drawing state. The inner height of the
// picture (for the position settlements) is view.PicHeight, twips.
PaintWay PaintSection(const model::Project& project, model::ViewState& view,
                      const model::PickState& picks, DrawingWindowState& window,
                      ports::Canvas& canvas);

}  // namespace kosmcalc::mainwin
