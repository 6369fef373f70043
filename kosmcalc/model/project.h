#pragma once
// The section editor's project model: every table of the project as a plain
// value type with fixed bounds. Default member initialisers are the reset
// values, so a default-constructed Project is a freshly reset project (apart
// from the sand curves, which come from "BKHough1.CSV").
//
// Units: lengths and coordinates in m (x to the right along the section, y up
// as elevation), point loads kN, line loads kN/m, strip loads kN/m2, unit
// weights kN/m3, time in days. Soil-layer curves store P in units of 10 kN/m2
// and Mv in units of 0.1 m2/kN; sand curves store P in kN/m2. Cv in cm2/day.
//
// Tables are 0-based with one slot more than the dialogs fill; a count in
// Counts says how many leading entries are in use and nothing beyond it is
// read (except the closing vertex copy of a block).
#include <array>
#include <cstdint>
#include <string>

namespace kosmcalc::model {

// Table sizes (number of slots, "0..500" is 501).
inline constexpr int kPointSlots = 501;
inline constexpr int kLineSlots = 501;
inline constexpr int kLineIdSlots = 9;
inline constexpr int kBlockSlots = 41;
inline constexpr int kVertexSlots = 101;
inline constexpr int kCurvePointSlots = 21;
inline constexpr int kSandCurveSlots = 6;
inline constexpr int kSandClasses = 5;  // entries 0..4 are used
inline constexpr int kLoadSlots = 6;
inline constexpr int kStageSlots = 11;
inline constexpr int kSheetPileSlots = 4;
inline constexpr int kPositionSlots = 41;
inline constexpr int kProfileSlots = 1001;
inline constexpr int kProfileRows = 1000;  // rows 0..999 are read after a run
inline constexpr int kPositionResultRows = 40;
inline constexpr int kChartSlots = 4;

// What the dialogs and editing commands let the user fill.
inline constexpr int kMaxPoints = 500;
inline constexpr int kMaxEmbBlocks = 20;
inline constexpr int kMaxSoilBlocks = 40;
inline constexpr int kMaxCutBlocks = 20;
inline constexpr int kMaxVertices = 100;
inline constexpr int kMaxCurvePoints = 20;
inline constexpr int kMaxLoads = 5;
inline constexpr int kMaxStages = 10;
inline constexpr int kMaxSheetPiles = 3;
inline constexpr int kMaxPositions = 40;

template <typename T, std::size_t N>
constexpr std::array<T, N> Filled(T value) {
  std::array<T, N> a{};
  a.fill(value);
  return a;
}

// The job name, the calculation positions, the calculation options and the
// time stamp of the last calculation.
struct CalcConditions {
  // (0,0), (1,0), (2,0): year (two digits), month, day; (0,1), (1,1), (2,1):
  // hour, minute, second; first index 3 unused. Kept by the reset.
  std::array<std::array<std::int16_t, 2>, 4> CalcStamp{};
  std::string JobName;
  std::int16_t LeavePeriodDays = 1000;  // days
  std::array<std::string, kPositionSlots> PositionName{};
  std::array<double, kPositionSlots> PositionX{};  // m
  // 0: P0 + dP/2, 1: sqrt(P0 (P0 + dP)).
  std::int16_t MvPressureRule = 1;
  std::int16_t CvPressureRule = 1;
  std::int16_t CutPreload = 1;      // 1: cuts count as pre-consolidation load
  std::int16_t CutStressRule = 0;   // 0: cut's overburden, 1: cut's own stress increase
  std::int16_t SandImmediate = 1;   // 1: sand layers settle immediately
  std::int16_t TimeMode = 0;        // 0: settlement at the leave period, 1: time to residual
  double ResidualSettlement = 1.0;  // m
  std::int16_t SeparateAxisScale = 0;
  std::int16_t SoilNameLabels = 0;
  std::int16_t EmbNameLabels = 0;
};

struct BoundaryPoint {
  double X = 0;  // m
  double Y = 0;  // m, elevation
  // Lines ending here, slots 0 .. LineIdCount - 1; rebuilt by the block and
  // terrain palettes (RebuildLineIds), never saved.
  std::array<std::int16_t, kLineIdSlots> LineIds = Filled<std::int16_t, kLineIdSlots>(-1);
  std::int16_t LineIdCount = 0;
};

// A line between two boundary points, as 0-based indexes into BoundaryPoints.
struct BoundaryLine {
  std::int16_t StartPoint = -1;
  std::int16_t EndPoint = -1;
};

struct ItemCounts {
  std::int16_t PointCount = 0;
  std::int16_t LineCount = 0;
  std::int16_t TerrainLineCount = 0;
  std::int16_t EmbBlockCount = 0;
  std::int16_t SoilBlockCount = 0;  // also SoilProps, the three curve tables, Improvements
  std::int16_t CutBlockCount = 0;
  std::int16_t PositionCount = 0;
  std::int16_t StripLoadCount = 0;
  std::int16_t PointLoadCount = 0;
  std::int16_t LineLoadCount = 0;
  std::int16_t SheetPileCount = 0;
};

// An embankment (M), soil-layer (S) or cut (K) block. Vertices are stored as
// coordinates in walk order; entry VertexCount repeats vertex 0 after
// recognition.
struct SectionBlock {
  std::int16_t VertexCount = 0;
  double CentreX = 0;  // m, the label point: the click that recognised the block
  double CentreY = 0;  // m
  std::array<double, kVertexSlots> VertexX{};  // m
  std::array<double, kVertexSlots> VertexY{};  // m
  std::string Name;
  double UnitWeight = 0;   // kN/m3, effective
  std::int16_t Stage = 1;  // loading stage 1..10
};

// One curve of up to 20 points (21 slots).
struct CurveTable {
  std::int16_t Count = 0;
  std::array<double, kCurvePointSlots> P{};  // soil layers: 10 kN/m2; sand: kN/m2
  std::array<double, kCurvePointSlots> V{};  // e, Mv (0.1 m2/kN) or Cv (cm2/day)
};

struct SoilProperty {
  std::int16_t SoilType = 0;  // 0 clay, 1 sand
  // 0 e-LogP, 1 Cc, 2 Mv, 3 B.K.Hough, 4 non-consolidating, 5 DeBeer.
  std::int16_t Method = 0;
  std::int16_t Drainage = 0;  // 0 both faces, 1 one face
  double Cc = 0;
  double CcExtra1 = 0;  // always 0; written to the condition file only
  double CcExtra2 = 0;
  double NValue = 0;
};

// Loading stages 1..10, stage s at index s - 1.
struct StageSchedule {
  std::int16_t StageCount = 1;
  std::array<std::int16_t, kStageSlots> StartDay{};          // day
  std::array<std::int16_t, kStageSlots> ConstructionDays{};  // days, 0 = at once
};

// A point (kN), line (kN/m) or strip (kN/m2) load. A strip runs from
// (X1, Y1) on the left to (X2, Y2) on the right.
struct LoadItem {
  double X1 = 0;
  double Y1 = 0;
  double X2 = 0;
  double Y2 = 0;
  double Value = 0;
  std::int16_t Stage = 0;
};

// Consolidation acceleration of one soil layer.
struct Improvement {
  std::int16_t Method = 0;  // 0 none, 1 drains triangular, 2 drains square
  double Spacing = 0;       // m
  double Diameter = 0;      // m
  double Alpha = 1.0;       // Ch = Alpha * Cv
  double KcKw = 0;
  double StressRatio = 0;
  double ReplaceRatio = 0;
  double Beta = 1.0;  // settlement reduction factor
};

struct SheetPile {
  double X = 0;            // m
  double TopLevel = 0;     // m
  double BottomLevel = 0;  // m
};

// One row of the engine's results.
struct ResultRow {
  double X = 0;            // m
  double GroundLevel = 0;  // m, before settlement
  double Settlement = 0;   // m, final
};

using BoundaryPointTable = std::array<BoundaryPoint, kPointSlots>;
using LineTable = std::array<BoundaryLine, kLineSlots>;
using BlockTable = std::array<SectionBlock, kBlockSlots>;
using CurveTables = std::array<CurveTable, kBlockSlots>;
using SandCurveTable = std::array<CurveTable, kSandCurveSlots>;
using LoadTable = std::array<LoadItem, kLoadSlots>;

// The whole project. Copyable, so a dialog can keep a backup of a table (or
// of all of it) and assign it back on Cancel. About 300 KB: keep instances
// in static storage or on the heap, not in a deep call chain.
struct Project {
  CalcConditions Conditions;
  BoundaryPointTable BoundaryPoints{};
  LineTable BoundaryLines{};
  LineTable TerrainLines{};
  ItemCounts Counts;
  BlockTable EmbBlocks{};
  BlockTable SoilBlocks{};
  BlockTable CutBlocks{};
  std::array<SoilProperty, kBlockSlots> SoilProps{};
  CurveTables ELogPCurves{};
  CurveTables LogMvCurves{};
  CurveTables LogCvCurves{};
  std::array<Improvement, kBlockSlots> Improvements{};
  SandCurveTable SandCurves{};  // N 0～4, 4～10, 10～30, 30～50, >50; entry 5 unused
  LoadTable PointLoads{};
  LoadTable LineLoads{};
  LoadTable StripLoads{};
  StageSchedule Stages;
  std::array<SheetPile, kSheetPileSlots> SheetPiles{};
  std::array<ResultRow, kProfileSlots> ProfileResult{};
  std::array<ResultRow, kPositionSlots> PositionResult{};
  // Axis maxima of the curve editor's chart; set by that editor each time it
  // opens, kept by the reset.
  std::array<double, kChartSlots> ChartXMax{};
  std::array<double, kChartSlots> ChartYMax{};
};

}  // namespace kosmcalc::model
