#include <algorithm>
#include <span>

#include "kosmcalc/mainwin/drawing_layers.h"

namespace kosmcalc::mainwin {

namespace {

using ports::FillStyle;
using ports::MixMode;

// Fills the block's outline with the current pen, fill and mix mode. A
// block without vertices draws nothing.
void FillBlock(const Drawing& d, const model::SectionBlock& block) {
  // A vertex count read from a file is not trusted beyond the table.
  const int n = std::min<int>(block.VertexCount, model::kMaxVertices);
  if (n <= 0) return;
  ports::PolyBuf buf;
  for (int j = 0; j < n; ++j) buf[j] = d.Map(block.VertexX[j], block.VertexY[j]);
  d.canvas.Polygon(std::span(buf).first(n));
}

// Clay shows whether it has drains; sand and the rest share one colour.
int SoilLayerColour(const model::SoilProperty& props, const model::Improvement& drains) {
  if (props.SoilType != 0) return kOtherSoilColour;
  return drains.Method == 0 ? kClayColour : kDrainedClayColour;
}

void DrawLabels(const Drawing& d, const model::BlockTable& blocks, std::int16_t count,
                const char* letter) {
  const int used = UsedEntries(count, model::kBlockSlots);
  for (int i = 0; i < used; ++i) {
    const ports::TwipPoint c = d.Map(blocks[i].CentreX, blocks[i].CentreY);
    d.canvas.Text(c.x - 100, c.y - 100, letter + NumberText(i + 1));
  }
}

}  // namespace

// The soil-layer and embankment fills are drawn in XOR with a black pen: the
// outline leaves the picture as it is, each fill shows in its own colour on
// the black background, and overlapping fills combine by XOR. The cut blocks
// then go over them in copy mode with their black 5-pixel outline.
void DrawBlockFills(const Drawing& d) {
  const model::Project& p = d.project;
  d.canvas.SetPenWidth(5);
  d.canvas.SetPenColour(kBlack);
  d.canvas.SetMixMode(ports::MixMode::Xor);

  const int soil = UsedEntries(p.Counts.SoilBlockCount, model::kBlockSlots);
  for (int i = 0; i < soil; ++i) {
    if (p.SoilBlocks[i].VertexCount <= 0) continue;
    d.canvas.SetFillColour(SoilLayerColour(p.SoilProps[i], p.Improvements[i]));
    d.canvas.SetFillStyle(ports::FillStyle::Solid);
    FillBlock(d, p.SoilBlocks[i]);
  }

  const int emb = UsedEntries(p.Counts.EmbBlockCount, model::kBlockSlots);
  for (int i = 0; i < emb; ++i) {
    if (p.EmbBlocks[i].VertexCount <= 0) continue;
    d.canvas.SetFillColour(kEmbankmentColour);
    d.canvas.SetFillStyle(ports::FillStyle::Solid);
    FillBlock(d, p.EmbBlocks[i]);
  }

  d.canvas.SetMixMode(ports::MixMode::Copy);
  const int cut = UsedEntries(p.Counts.CutBlockCount, model::kBlockSlots);
  for (int i = 0; i < cut; ++i) {
    if (p.CutBlocks[i].VertexCount <= 0) continue;
    d.canvas.SetFillColour(kClayColour);
    d.canvas.SetFillStyle(ports::FillStyle::DiagonalCross);
    FillBlock(d, p.CutBlocks[i]);
  }
}

// Every used block gets its label, with or without vertices, at 100 twips
// up and left of its label point.
void DrawBlockLabels(const Drawing& d) {
  const model::Project& p = d.project;
  d.canvas.SetFont(kLabelPoints, true);
  d.canvas.SetPenColour(kTerrainColour);
  DrawLabels(d, p.CutBlocks, p.Counts.CutBlockCount, "K");
  d.canvas.SetPenColour(kTerrainColour);
  DrawLabels(d, p.EmbBlocks, p.Counts.EmbBlockCount, "M");
  d.canvas.SetPenColour(kSheetPileColour);
  DrawLabels(d, p.SoilBlocks, p.Counts.SoilBlockCount, "S");
}

}  // namespace kosmcalc::mainwin
