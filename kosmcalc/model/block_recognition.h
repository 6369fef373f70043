#pragma once
// Recognising a block from the line network: a click inside a closed region
// of boundary lines (embankment and soil-layer blocks) or terrain lines (cut
// blocks) yields the region's outline, found by walking the network from the
// line nearest the click and turning as sharply right as possible at every
// point. The outline runs clockwise with y up; the click becomes the block's
// label point.
//
// The walk follows BoundaryPoint.LineIds, which must list the lines of the
// walked table (RebuildLineIds; the block and terrain palettes do it).
#include <cstdint>

#include "kosmcalc/model/block_store.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/view_window.h"

namespace kosmcalc::model {

inline constexpr int kMaxWalkSteps = 257;

// Status panel 1 after a click around which the lines close no region.
inline constexpr const char* kNoClosedRegionText =
    "閉じた領域が見つかりません＞線で閉じた領域の内側を指定してください";

// Mouse-down in CMD_EMB_NEW, CMD_SOIL_NEW, CMD_EMB_RELOCATE_TO and
// CMD_SOIL_RELOCATE_TO, at (px, py) twips. The right button (2) leaves the
// second step of re-recognition (back to CMD_BLOCK_RELOCATE) and drops the
// picks. Any other button recognises the region around the click and adds
// it as a new embankment or soil-layer block, or gives it to the block in
// picks.PickList. Nothing happens without boundary lines. A walk that does
// not close (a dangling line inside the region, or an open network) stores
// nothing and says so in status panel 1 (kNoClosedRegionText); a closed walk
// that does not enclose the click shows "領域外が指定されました", one of more
// than 100 vertices the limit message.
void RecognizeBlock(std::int16_t button, float px, float py, Project& project,
                    const ViewState& view, PickState& picks, const BlockPorts& ports);

// The same on the terrain lines for cut blocks: CMD_CUT_NEW adds,
// CMD_CUT_RELOCATE_TO re-sets, a right click returns to CMD_CUT_RELOCATE.
void RecognizeCutBlock(std::int16_t button, float px, float py, Project& project,
                       const ViewState& view, PickState& picks, const BlockPorts& ports);

}  // namespace kosmcalc::model
