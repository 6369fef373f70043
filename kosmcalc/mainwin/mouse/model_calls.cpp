/*
 * Adapts the model's zoom and block procedures to the click handler signature of the mode table.
 * Each wrapper unpacks the click's buttons and twip position, passes the project, view and picks
 * through, and builds the port bundle the procedure needs from MousePorts. Each then reads
 * cmd_mode back after the call, so a mode the procedure set is what the handler returns. Because
 * that value equals the current mode, pic_gm_MouseDown does not set it a second time.
 */
#include "kosmcalc/mainwin/mouse/model_calls.h"

#include "kosmcalc/model/block_recognition.h"
#include "kosmcalc/model/block_store.h"

namespace kosmcalc::mainwin::mouse {

using namespace model;

// The picks are unused here; ports.zoom() gathers the mode, pointer, toolbar, repaint, status and
// pan-bar ports.
std::int16_t CallZoomClick(Project& project, ViewState& view, PickState&, const MousePorts& ports,
                           const Click& click) {
  // The model procedures take the position in twips, not the click's metres.
  ZoomClick(click.buttons, click.twips.x, click.twips.y, project, view, ports.zoom());
  return ports.modes.cmd_mode();
}

std::int16_t CallRecognizeBlock(Project& project, ViewState& view, PickState& picks,
                                const MousePorts& ports, const Click& click) {
  RecognizeBlock(click.buttons, click.twips.x, click.twips.y, project, view, picks, ports.blocks());
  return ports.modes.cmd_mode();
}

std::int16_t CallRecognizeCutBlock(Project& project, ViewState& view, PickState& picks,
                                   const MousePorts& ports, const Click& click) {
  RecognizeCutBlock(click.buttons, click.twips.x, click.twips.y, project, view, picks,
                    ports.blocks());
  return ports.modes.cmd_mode();
}

// Same procedure as CallPickCutForMove; only the pick kind differs, kPickEmbOrSoil here and
// kPickCut there.
std::int16_t CallPickBlockForMove(Project& project, ViewState& view, PickState& picks,
                                  const MousePorts& ports, const Click& click) {
  PickBlockForMove(click.buttons, click.twips.x, click.twips.y, project, view, picks,
                   kPickEmbOrSoil, ports.blocks());
  return ports.modes.cmd_mode();
}

std::int16_t CallPickCutForMove(Project& project, ViewState& view, PickState& picks,
                                const MousePorts& ports, const Click& click) {
  PickBlockForMove(click.buttons, click.twips.x, click.twips.y, project, view, picks, kPickCut,
                   ports.blocks());
  return ports.modes.cmd_mode();
}

// Same procedure as CallDeleteCutAtPoint, with kPickEmbOrSoil instead of kPickCut.
std::int16_t CallDeleteBlockAtPoint(Project& project, ViewState& view, PickState& picks,
                                    const MousePorts& ports, const Click& click) {
  DeleteBlockAtPoint(click.buttons, click.twips.x, click.twips.y, project, view, picks,
                     kPickEmbOrSoil, ports.blocks());
  return ports.modes.cmd_mode();
}

std::int16_t CallDeleteCutAtPoint(Project& project, ViewState& view, PickState& picks,
                                  const MousePorts& ports, const Click& click) {
  DeleteBlockAtPoint(click.buttons, click.twips.x, click.twips.y, project, view, picks, kPickCut,
                     ports.blocks());
  return ports.modes.cmd_mode();
}

}  // namespace kosmcalc::mainwin::mouse
