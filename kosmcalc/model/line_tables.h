#pragma once
// Changing the boundary-line and terrain-line tables outside the table
// dialogs: a line drawn with the mouse, the renumbering after points were
// inserted or deleted, and the deletion of marked lines. None of these keeps
// the point-to-line adjacency (BoundaryPoint.LineIds) up to date; the block
// and terrain palettes rebuild it (RebuildLineIds).
#include <cstdint>

#include "kosmcalc/model/line_adjacency.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/view_window.h"
#include "ports/canvas.h"

namespace kosmcalc::model {

// Colours of a line drawn at once when it is added.
inline constexpr int kBoundaryLineColour = 11;
inline constexpr int kTerrainLineColour = 10;

// Appends the line p1-p2 (in this order) to BoundaryLines in CMD_LINE_ADD or
// to TerrainLines in CMD_TERRAIN_ADD and draws it at once in copy mode in the
// table's colour (the canvas keeps that mix mode and colour). Nothing happens
// in any other mode, when the same pair is already in that table in either
// direction, when the table is full, or when p1 or p2 is no table index.
void StoreNewLine(Project& project, std::int16_t p1, std::int16_t p2, std::int16_t cmd_mode,
                  const ViewState& view, ports::Canvas& canvas);

// How RenumberLinePoints was called.
inline constexpr std::int16_t kPointsInserted = 1;
inline constexpr std::int16_t kPointsDeleted = 2;

// Keeps both line tables valid after the point table changed at index
// first: kPointsInserted (n points inserted, ends >= first move up by n) or
// kPointsDeleted (points first .. first + n - 1 gone: lines ending at one of
// them are removed, ends beyond move down by n, the table is compacted). Any
// other mode changes nothing. Points, blocks and marks are not touched.
void RenumberLinePoints(Project& project, std::int16_t first, std::int16_t n, std::int16_t mode);

// Removes the lines whose mark is set and compacts the table; the caller
// resets the marks.
void DeleteMarkedLines(Project& project, const PickState& picks);
void DeleteMarkedTerrainLines(Project& project, const PickState& picks);

}  // namespace kosmcalc::model
