#pragma once
// The modes whose clicks the section model handles itself: the zoom modes
// and the block modes. Each hands the click on unchanged and returns the
// mode the model procedure left (re-recognition moves from its first to its
// second step and back).
#include <cstdint>

#include "kosmcalc/mainwin/click.h"
#include "kosmcalc/mainwin/mouse_ports.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/view_window.h"

namespace kosmcalc::mainwin::mouse {

// CMD_ZOOM_IN, CMD_ZOOM_OUT: ZoomClick.
std::int16_t CallZoomClick(model::Project& project, model::ViewState& view, model::PickState& picks,
                           const MousePorts& ports, const Click& click);

// CMD_EMB_NEW, CMD_SOIL_NEW, CMD_EMB_RELOCATE_TO, CMD_SOIL_RELOCATE_TO:
// RecognizeBlock.
std::int16_t CallRecognizeBlock(model::Project& project, model::ViewState& view,
                                model::PickState& picks, const MousePorts& ports,
                                const Click& click);

// CMD_CUT_NEW, CMD_CUT_RELOCATE_TO: RecognizeCutBlock.
std::int16_t CallRecognizeCutBlock(model::Project& project, model::ViewState& view,
                                   model::PickState& picks, const MousePorts& ports,
                                   const Click& click);

// CMD_BLOCK_RELOCATE: PickBlockForMove on embankment and soil-layer blocks.
std::int16_t CallPickBlockForMove(model::Project& project, model::ViewState& view,
                                  model::PickState& picks, const MousePorts& ports,
                                  const Click& click);

// CMD_CUT_RELOCATE: PickBlockForMove on cut blocks.
std::int16_t CallPickCutForMove(model::Project& project, model::ViewState& view,
                                model::PickState& picks, const MousePorts& ports,
                                const Click& click);

// CMD_BLOCK_DELETE: DeleteBlockAtPoint on embankment and soil-layer blocks.
std::int16_t CallDeleteBlockAtPoint(model::Project& project, model::ViewState& view,
                                    model::PickState& picks, const MousePorts& ports,
                                    const Click& click);

// CMD_CUT_DELETE: DeleteBlockAtPoint on cut blocks.
std::int16_t CallDeleteCutAtPoint(model::Project& project, model::ViewState& view,
                                  model::PickState& picks, const MousePorts& ports,
                                  const Click& click);

}  // namespace kosmcalc::mainwin::mouse
