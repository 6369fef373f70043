#pragma once
// The embankment (M), soil-layer (S) and cut (K) block tables outside their
// table dialogs: a recognised outline becomes a new block or the new outline
// of a block picked before, a click picks a block by its label point, and a
// block is removed with what belongs to it. Every refusal is silent; only
// deletion asks.
#include <array>
#include <cstdint>
#include <span>

#include "kosmcalc/model/pick_mode.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/view_window.h"
#include "kosmcalc/model/window_ports.h"
#include "ports/canvas.h"
#include "ports/message_box.h"

namespace kosmcalc::model {

// As stored in PickList[0].
enum class BlockKind : std::int16_t { Embankment = 1, SoilLayer = 2, Cut = 3 };

// Selector of PickBlockForMove and DeleteBlockAtPoint: embankment and
// soil-layer blocks; any other value picks cut blocks.
inline constexpr std::int16_t kPickEmbOrSoil = 1;
inline constexpr std::int16_t kPickCut = 2;

// A label point is found within this distance of the click, m.
inline constexpr double kBlockPickWindow = 10;

// Colours of the outline drawn around a picked block.
inline constexpr int kHighlightPenColour = 14;
inline constexpr int kHighlightFillColour = 4;

// What the block procedures reach in the window.
struct BlockPorts {
  PickModePort& modes;
  RepaintPort& repaint;
  ports::Canvas& canvas;
  ports::MessageBoxPort& messages;
  StatusBarPort& status;  // recognition: a click with no closed region around it
};

// An outline as recognition hands it over: vertices 0 .. n - 1 in walk order
// (clockwise, y up), x[n], y[n] repeating vertex 0, n at most 100; the label
// point (cx, cy) is the click, m.
//
// Appends the outline as a new block of the kind, unless the table holds
// its limit (20 M, 40 S, 20 K) or the outline contains the label point of an
// existing block (M and S are tested against the M and S blocks, K against
// the K blocks). Only the geometry is written: name, unit weight, stage and
// a soil layer's companion entries keep their reset values.
void AddEmbBlock(Project& project, double cx, double cy, std::span<const double> x,
                 std::span<const double> y, std::int16_t n, RepaintPort& repaint);
void AddSoilBlock(Project& project, double cx, double cy, std::span<const double> x,
                  std::span<const double> y, std::int16_t n, RepaintPort& repaint);
void AddCutBlock(Project& project, double cx, double cy, std::span<const double> x,
                 std::span<const double> y, std::int16_t n, RepaintPort& repaint);

// Gives block pick_list[1] the outline and label point; everything else of
// the block stays (vertex entries above n keep their old values).
void SetEmbBlock(Project& project, double cx, double cy, std::span<const double> x,
                 std::span<const double> y, std::int16_t n,
                 const std::array<std::int16_t, kPickListSlots>& pick_list, RepaintPort& repaint);
void SetSoilBlock(Project& project, double cx, double cy, std::span<const double> x,
                  std::span<const double> y, std::int16_t n,
                  const std::array<std::int16_t, kPickListSlots>& pick_list, RepaintPort& repaint);
void SetCutBlock(Project& project, double cx, double cy, std::span<const double> x,
                 std::span<const double> y, std::int16_t n,
                 const std::array<std::int16_t, kPickListSlots>& pick_list, RepaintPort& repaint);

// Index of the block among 0 .. count - 1 whose label point is nearest
// (x, y) within 10 m (exactly 10 m still counts; a tie goes to the higher
// index), or -1. dist gets that distance, or 10 when none was found.
std::int16_t FindNearestBlockCentre(double x, double y, const BlockTable& table, std::int16_t count,
                                    double& dist);

// First step of re-recognition: picks the block whose label point is
// nearest the click at (px, py) twips (for kPickEmbOrSoil the soil layer
// wins a tie with an embankment), outlines it, stores (kind, index) in
// PickList and switches to CMD_EMB_RELOCATE_TO, CMD_SOIL_RELOCATE_TO or
// CMD_CUT_RELOCATE_TO. The right button (2) only repaints.
void PickBlockForMove(std::int16_t button, float px, float py, const Project& project,
                      const ViewState& view, PickState& picks, std::int16_t selector,
                      const BlockPorts& ports);

// Picks a block as PickBlockForMove does, outlines it and removes it after
// the user confirms. The right button does nothing; the mode stays.
void DeleteBlockAtPoint(std::int16_t button, float px, float py, Project& project,
                        const ViewState& view, PickState& picks, std::int16_t selector,
                        const BlockPorts& ports);

// Removes block index of the kind: the blocks after it move down one entry,
// a soil layer's properties, curves and improvement with it, and the count
// drops by one. Nothing happens for an index not in use.
void RemoveBlock(Project& project, BlockKind kind, std::int16_t index, RepaintPort& repaint);

// Outlines the block on the picture at once in colour 14, in the mix mode
// the canvas has; leaves pen colour 0 and a transparent fill of colour 4.
void HighlightBlock(const SectionBlock& block, const ViewState& view, ports::Canvas& canvas);

}  // namespace kosmcalc::model
