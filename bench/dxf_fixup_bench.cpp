// The DXF converter on a section drawing of 5,000 segments: an outline, 20
// layer boundaries of 200 segments each that end on its sides, and 996
// short vertical lines (boreholes, drains) that cross about three layers
// each, some 7,000 meetings and crossings in all. Splitting alone, and the
// whole conversion from the drawing's bytes to "custom.dxf". The argument
// widens the section that many times (so 10,000 and 20,000 segments), to
// show how the time grows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/dxf_fixup/custom_dxf_writer.h"
#include "tools/dxf_fixup/figure_noding.h"
#include "tools/dxf_fixup/figure_reader.h"

namespace {

using dxf_fixup::Figure;
using dxf_fixup::FigureKind;

constexpr double kWidth = 500.0;
constexpr int kLayers = 20;
constexpr int kLayerSteps = 200;
constexpr int kBoreholes = 996;

std::vector<Figure> SectionFigures(int scale) {
  const double width = kWidth * scale;
  std::vector<Figure> figures;
  figures.push_back({FigureKind::LightweightPolyline,
                     true,
                     {{0, 0, 0}, {width, 0, 0}, {width, -60, 0}, {0, -60, 0}}});
  for (int k = 1; k <= kLayers; ++k) {
    Figure layer{FigureKind::LightweightPolyline, false, {}};
    for (int i = 0; i <= kLayerSteps * scale; ++i) {
      const double x = width * i / (kLayerSteps * scale);
      layer.points.push_back({x, -2.8 * k + 0.5 * std::sin(x / 7.0 + k), 0});
    }
    figures.push_back(layer);
  }
  for (int i = 0; i < kBoreholes * scale; ++i) {
    const double x = 0.25 + 0.5 * i;
    const double top = -3.0 * (1 + i % 17);
    figures.push_back({FigureKind::Line, false, {{x, top, 0}, {x, top - 10.0, 0}}});
  }
  return figures;
}

std::size_t SegmentCount(const std::vector<Figure>& figures) {
  std::size_t n = 0;
  for (const Figure& f : figures) n += f.points.size() - 1 + (f.closed ? 1 : 0);
  return n;
}

void BM_SplitSection(benchmark::State& state) {
  const std::vector<Figure> figures = SectionFigures(static_cast<int>(state.range(0)));
  std::size_t pieces = 0;
  for (auto _ : state) {
    const dxf_fixup::NodedFigures noded = dxf_fixup::NodeFigures(figures, dxf_fixup::LimitsForDrawing(0));
    if (noded.over_budget) {
      state.SkipWithError("over budget");
      break;
    }
    pieces = SegmentCount(noded.figures);
    benchmark::DoNotOptimize(pieces);
  }
  state.counters["segments"] = static_cast<double>(SegmentCount(figures));
  state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_SplitSection)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_ConvertSection(benchmark::State& state) {
  const std::string drawing = dxf_fixup::CustomDxfBytes(SectionFigures(1));
  for (auto _ : state) {
    const dxf_fixup::DrawingRead read = dxf_fixup::ReadFiguresFromBytes(drawing);
    const dxf_fixup::NodedFigures noded =
        dxf_fixup::NodeFigures(read.figures, dxf_fixup::LimitsForDrawing(read.bytes));
    const std::string out = dxf_fixup::CustomDxfBytes(noded.figures);
    benchmark::DoNotOptimize(out.size());
  }
  state.counters["bytes"] = static_cast<double>(drawing.size());
}
BENCHMARK(BM_ConvertSection)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
