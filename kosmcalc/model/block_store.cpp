/*
 * Edits the project's embankment, soil-layer and cut block tables, which share one layout: small
 * helpers map a BlockKind to its table, count and limit, and each public function hands its kind
 * to one shared routine. Adding writes a checked outline at the entry the count points to. Setting
 * rewrites the outline of the block whose index PickBlockForMove left in PickList[1]. Removing
 * shifts later entries down and moves a soil layer's companion tables with it. A click is turned
 * into world coordinates and matched to the nearest label point, and the picked block is outlined
 * before the mode switches or the user confirms removal.
 */
#include "kosmcalc/model/block_store.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

#include "kosmcalc/model/plane_geometry.h"

namespace kosmcalc::model {

namespace {

// A right click ends the pick: PickBlockForMove only repaints, and DeleteBlockAtPoint returns at
// once.
constexpr std::int16_t kRightButton = 2;

// Project or const Project.
template <typename P>
auto& BlocksOf(P& project, BlockKind kind) {
  // The template lets the same mapping serve a const Project and a mutable one. Any kind not
  // listed, Cut included, falls through to the cut table, and CountOf and LimitOf fall through to
  // the cut entries in the same way.
  switch (kind) {
    case BlockKind::Embankment:
      return project.EmbBlocks;
    case BlockKind::SoilLayer:
      return project.SoilBlocks;
    case BlockKind::Cut:
      break;
  }
  return project.CutBlocks;
}

std::int16_t& CountOf(Project& project, BlockKind kind) {
  switch (kind) {
    case BlockKind::Embankment:
      return project.Counts.EmbBlockCount;
    case BlockKind::SoilLayer:
      return project.Counts.SoilBlockCount;
    case BlockKind::Cut:
      break;
  }
  return project.Counts.CutBlockCount;
}

int LimitOf(BlockKind kind) {
  switch (kind) {
    case BlockKind::Embankment:
      return kMaxEmbBlocks;
    case BlockKind::SoilLayer:
      return kMaxSoilBlocks;
    case BlockKind::Cut:
      break;
  }
  return kMaxCutBlocks;
}

// WriteOutline copies entries 0 through n, so both spans need at least n + 1 values. A count of 0
// passes this test.
bool IsOutline(std::span<const double> x, std::span<const double> y, std::int16_t n) {
  return n >= 0 && n <= kMaxVertices && x.size() > static_cast<std::size_t>(n) &&
         y.size() > static_cast<std::size_t>(n);
}

// True when the outline contains the label point of a used block.
bool ContainsLabelOf(const BlockTable& table, std::int16_t count, std::span<const double> x,
                     std::span<const double> y, std::int16_t n) {
  // Clamping keeps a negative or oversized count from reading outside the table. Only a
  // PolygonContains result of 1 refuses the outline; any other result lets it through.
  const int used = std::clamp<int>(count, 0, kBlockSlots);
  for (int i = 0; i < used; ++i) {
    if (PolygonContains(table[i].CentreX, table[i].CentreY, x, y, n) == 1) return true;
  }
  return false;
}

void WriteOutline(SectionBlock& block, double cx, double cy, std::span<const double> x,
                  std::span<const double> y, std::int16_t n) {
  for (int v = 0; v <= n; ++v) {  // the closing copy included
    block.VertexX[v] = x[v];
    block.VertexY[v] = y[v];
  }
  block.CentreX = cx;
  block.CentreY = cy;
  block.VertexCount = n;
}

void AddBlock(Project& project, BlockKind kind, double cx, double cy, std::span<const double> x,
              std::span<const double> y, std::int16_t n, RepaintPort& repaint) {
  if (!IsOutline(x, y, n)) return;
  std::int16_t& count = CountOf(project, kind);
  // A negative count or a full table is refused silently. Otherwise the new block goes into entry
  // count, which is the first unused entry.
  if (count < 0 || count >= LimitOf(kind)) return;
  // A cut outline is tested only against cut label points. An embankment or soil outline is tested
  // against both of those tables, so neither may enclose the label of the other kind.
  if (kind == BlockKind::Cut) {
    if (ContainsLabelOf(project.CutBlocks, project.Counts.CutBlockCount, x, y, n)) return;
  } else {
    if (ContainsLabelOf(project.EmbBlocks, project.Counts.EmbBlockCount, x, y, n)) return;
    if (ContainsLabelOf(project.SoilBlocks, project.Counts.SoilBlockCount, x, y, n)) return;
  }
  // The entry holds reset values, so name, unit weight, stage and a soil
  // layer's companions need no writing.
  WriteOutline(BlocksOf(project, kind)[count], cx, cy, x, y, n);
  // The count rises only after the entry is filled, so ContainsLabelOf and FindNearestBlockCentre
  // never see a half-written block.
  ++count;
  repaint.Refresh();
}

void SetBlock(Project& project, BlockKind kind, double cx, double cy, std::span<const double> x,
              std::span<const double> y, std::int16_t n,
              const std::array<std::int16_t, kPickListSlots>& pick_list, RepaintPort& repaint) {
  if (!IsOutline(x, y, n)) return;
  // PickList[1] holds the index that PickBlockForMove stored; the kind in PickList[0] is not
  // checked here. With a count of 3, b must be 0, 1 or 2.
  const std::int16_t b = pick_list[1];
  if (b < 0 || b >= std::min<int>(CountOf(project, kind), kBlockSlots)) return;
  WriteOutline(BlocksOf(project, kind)[b], cx, cy, x, y, n);
  repaint.Refresh();
}

// An index into the table of that kind, as found by FindNearestBlockCentre.
struct ChosenBlock {
  BlockKind kind;
  std::int16_t index;
};

// The block whose label point is nearest the click: embankment or soil
// layer (a tie goes to the soil layer), or cut.
std::optional<ChosenBlock> ChooseBlock(const Project& project, WorldPoint c,
                                       std::int16_t selector) {
  if (selector == kPickEmbOrSoil) {
    double dm = 0;
    double ds = 0;
    const std::int16_t im =
        FindNearestBlockCentre(c.x, c.y, project.EmbBlocks, project.Counts.EmbBlockCount, dm);
    const std::int16_t is =
        FindNearestBlockCentre(c.x, c.y, project.SoilBlocks, project.Counts.SoilBlockCount, ds);
    // dm and ds are only compared when both searches found a block. With dm = 4 and ds = 4 the
    // soil layer is chosen, because of the >= test.
    if (im == -1 && is == -1) return std::nullopt;
    if (is == -1) return ChosenBlock{BlockKind::Embankment, im};
    if (im == -1 || dm >= ds) return ChosenBlock{BlockKind::SoilLayer, is};
    return ChosenBlock{BlockKind::Embankment, im};
  }
  double dk = 0;
  const std::int16_t ik =
      FindNearestBlockCentre(c.x, c.y, project.CutBlocks, project.Counts.CutBlockCount, dk);
  if (ik == -1) return std::nullopt;
  return ChosenBlock{BlockKind::Cut, ik};
}

// The index comes from a search over the clamped count, so it lies inside the table.
const SectionBlock& BlockOf(const Project& project, ChosenBlock chosen) {
  return BlocksOf(project, chosen.kind)[chosen.index];
}

}  // namespace

void AddEmbBlock(Project& project, double cx, double cy, std::span<const double> x,
                 std::span<const double> y, std::int16_t n, RepaintPort& repaint) {
  AddBlock(project, BlockKind::Embankment, cx, cy, x, y, n, repaint);
}

void AddSoilBlock(Project& project, double cx, double cy, std::span<const double> x,
                  std::span<const double> y, std::int16_t n, RepaintPort& repaint) {
  AddBlock(project, BlockKind::SoilLayer, cx, cy, x, y, n, repaint);
}

void AddCutBlock(Project& project, double cx, double cy, std::span<const double> x,
                 std::span<const double> y, std::int16_t n, RepaintPort& repaint) {
  AddBlock(project, BlockKind::Cut, cx, cy, x, y, n, repaint);
}

void SetEmbBlock(Project& project, double cx, double cy, std::span<const double> x,
                 std::span<const double> y, std::int16_t n,
                 const std::array<std::int16_t, kPickListSlots>& pick_list, RepaintPort& repaint) {
  SetBlock(project, BlockKind::Embankment, cx, cy, x, y, n, pick_list, repaint);
}

void SetSoilBlock(Project& project, double cx, double cy, std::span<const double> x,
                  std::span<const double> y, std::int16_t n,
                  const std::array<std::int16_t, kPickListSlots>& pick_list, RepaintPort& repaint) {
  SetBlock(project, BlockKind::SoilLayer, cx, cy, x, y, n, pick_list, repaint);
}

void SetCutBlock(Project& project, double cx, double cy, std::span<const double> x,
                 std::span<const double> y, std::int16_t n,
                 const std::array<std::int16_t, kPickListSlots>& pick_list, RepaintPort& repaint) {
  SetBlock(project, BlockKind::Cut, cx, cy, x, y, n, pick_list, repaint);
}

std::int16_t FindNearestBlockCentre(double x, double y, const BlockTable& table, std::int16_t count,
                                    double& dist) {
  std::int16_t best = -1;
  // The search starts with the full pick window; each accepted block narrows it to that block's
  // distance.
  double window = kBlockPickWindow;
  double best_sq = kBlockPickWindow * kBlockPickWindow;
  const int used = std::clamp<int>(count, 0, kBlockSlots);
  // Box test on each axis first; the window shrinks to the best distance.
  for (int i = 0; i < used; ++i) {
    const double ex = std::fabs(table[i].CentreX - x);
    // The cheap per-axis test rejects most blocks before any square is taken. A block at ex = 8
    // and ey = 8 passes it but fails on d_sq = 128 > 100.
    if (ex > window) continue;
    const double ey = std::fabs(table[i].CentreY - y);
    if (ey > window) continue;
    const double d_sq = ex * ex + ey * ey;
    // Equal distances pass, so a later block replaces an earlier one. With a click at (0, 0),
    // block 0 at (3, 4) gives window 5, block 1 at (6, 0) fails the box test, and block 2 at (0,
    // 5) ties at 25 and wins.
    if (d_sq > best_sq) continue;
    best = static_cast<std::int16_t>(i);
    best_sq = d_sq;
    window = std::sqrt(d_sq);
  }
  // When nothing was found, window is still 10, so the caller receives 10.
  dist = window;
  return best;
}

void PickBlockForMove(std::int16_t button, float px, float py, const Project& project,
                      const ViewState& view, PickState& picks, std::int16_t selector,
                      const BlockPorts& ports) {
  if (button == kRightButton) {
    ports.repaint.Refresh();
    return;
  }
  const auto chosen = ChooseBlock(project, ToWorld(view, px, py), selector);
  if (!chosen) return;
  // PickedIndex holds the index only while the outline is drawn and is -1 again on return; the
  // pick survives in PickList.
  picks.PickedIndex = chosen->index;
  HighlightBlock(BlockOf(project, *chosen), view, ports.canvas);
  switch (chosen->kind) {
    case BlockKind::Embankment:
      ports.modes.set_cmd_mode(CMD_EMB_RELOCATE_TO);
      break;
    case BlockKind::SoilLayer:
      ports.modes.set_cmd_mode(CMD_SOIL_RELOCATE_TO);
      break;
    case BlockKind::Cut:
      ports.modes.set_cmd_mode(CMD_CUT_RELOCATE_TO);
      break;
  }
  // Stores the enum value, 1, 2 or 3. SetBlock reads only PickList[1].
  picks.PickList[0] = static_cast<std::int16_t>(chosen->kind);
  picks.PickList[1] = chosen->index;
  picks.PickedIndex = -1;
}

void DeleteBlockAtPoint(std::int16_t button, float px, float py, Project& project,
                        const ViewState& view, PickState& picks, std::int16_t selector,
                        const BlockPorts& ports) {
  if (button == kRightButton) return;
  const auto chosen = ChooseBlock(project, ToWorld(view, px, py), selector);
  if (!chosen) return;
  picks.PickedIndex = chosen->index;
  HighlightBlock(BlockOf(project, *chosen), view, ports.canvas);
  // The final 1 is passed to the message port with the text, icon, buttons and title.
  const ports::Message ask{"指定したブロックを削除します", ports::MessageIcon::None,
                           ports::MessageButtons::OkCancel, "削除確認", 1};
  if (ports.messages.Show(ask) == ports::MessageAnswer::Ok) {
    RemoveBlock(project, chosen->kind, chosen->index, ports.repaint);
    picks.PickedIndex = -1;
  } else {
    ports.repaint.Refresh();  // takes the outline away
  }
}

void RemoveBlock(Project& project, BlockKind kind, std::int16_t index, RepaintPort& repaint) {
  std::int16_t& count = CountOf(project, kind);
  const int used = std::clamp<int>(count, 0, kBlockSlots);
  // The check uses the clamped count, so an index at or past kBlockSlots is ignored even when the
  // stored count is larger.
  if (index < 0 || index >= used) return;
  BlockTable& blocks = BlocksOf(project, kind);
  // Entry j + 1 moves to j; the last step copies the unused entry after the
  // last block, which holds reset values. The table has one slot more than
  // the limit, so that entry exists for every count the editor allows.
  const auto next_or_reset = [](const auto& table, int j) {
    using Entry = std::decay_t<decltype(table[0])>;
    return j + 1 < kBlockSlots ? table[j + 1] : Entry{};
  };
  // With used = 3 and index = 1, entry 1 gets entry 2 and entry 2 gets entry 3. Entry 3 is the
  // spare reset entry, or a default Entry when 3 is not below kBlockSlots. The count then becomes
  // 2.
  for (int j = index; j < used; ++j) {
    blocks[j] = next_or_reset(blocks, j);
    // The soil tables are indexed like SoilBlocks, so they shift with the same j to keep each
    // layer paired with its properties, curves and improvement.
    if (kind == BlockKind::SoilLayer) {
      project.SoilProps[j] = next_or_reset(project.SoilProps, j);
      project.ELogPCurves[j] = next_or_reset(project.ELogPCurves, j);
      project.LogMvCurves[j] = next_or_reset(project.LogMvCurves, j);
      project.LogCvCurves[j] = next_or_reset(project.LogCvCurves, j);
      project.Improvements[j] = next_or_reset(project.Improvements, j);
    }
  }
  // Derived from the clamped count, so the stored count ends between 0 and kBlockSlots - 1.
  count = static_cast<std::int16_t>(used - 1);
  repaint.Refresh();
}

void HighlightBlock(const SectionBlock& block, const ViewState& view, ports::Canvas& canvas) {
  canvas.SetPenWidth(1);
  canvas.SetPenColour(kHighlightPenColour);
  // A block with no vertices draws nothing, but the pen is still reset below.
  if (block.VertexCount > 0) {
    // A vertex count read from a file is not trusted beyond the table.
    const int n = std::min<int>(block.VertexCount, kMaxVertices);
    ports::PolyBuf buf;
    // Only vertices 0 .. n - 1 are converted; the closing copy at n is not drawn.
    for (int j = 0; j < n; ++j) buf[j] = ToWholeTwips(view, block.VertexX[j], block.VertexY[j]);
    canvas.SetFillColour(kHighlightFillColour);
    canvas.SetFillStyle(ports::FillStyle::Transparent);
    canvas.Polygon(std::span(buf).first(n));
  }
  // Restores pen width 1 and colour 0 for the drawing that follows.
  canvas.SetPenWidth(1);
  canvas.SetPenColour(0);
}

}  // namespace kosmcalc::model
