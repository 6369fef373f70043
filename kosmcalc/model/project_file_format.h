#pragma once
// The record order of the project file (".KSM") and of the snapshots
// "KOSM_JKN.*", written once and walked by both the writer and the reader
// (project_file.cpp), so the two cannot drift apart.
//
// The file is a sequential item file: the version tag "000006" bare on the
// first line, then quoted texts and bare numbers separated by "," and CR LF.
// The reader depends only on the order of the items. Older versions lack
// items: before 2 the sheet piles, before 3 the last three improvement
// values, before 4 the cut stress rule, before 5 the two label options.
//
// The bounds beside each count and index are what the program's own editing
// can produce; a model outside them is not written and a file outside them is
// refused, so neither side indexes past a table.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "kosmcalc/model/project.h"

namespace kosmcalc::model {

inline constexpr const char* kProjectVersionTag = "000006";
inline constexpr int kProjectVersion = 6;
inline constexpr int kJobNameBlanks = 64;    // written for an empty job name
inline constexpr int kBlockNameBlanks = 30;  // written for an empty block name
inline constexpr int kScheduleRows = 10;     // the schedule's fixed row count

// A count or index outside its bound, met while writing or reading.
struct ProjectFileRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The walk. Io provides, each returning Io& unless said otherwise:
//   VersionTag()                 the first line; Version() -> int afterwards
//   Name(std::string&, blanks)   a trimmed name, blanks when empty
//   Text(std::string&), Int(std::int16_t&), Number(double&)
//   Count(std::int16_t&, max) -> int   a count 0..max on a line of its own;
//                                      returns the entries to walk
//   Index(std::int16_t&, lo, hi)       an index or stage number lo..hi
//   Rows(std::int16_t&, rows, max) -> int   a row count line: the writer
//                                 writes the constant rows, the reader stores
//                                 what it reads (0..max) in the field
//   End()                        the end of a line
template <typename Io>
void WalkProjectFile(Io& io, Project& p) {
  auto& c = p.Conditions;
  auto& n = p.Counts;

  io.VersionTag();
  io.Name(c.JobName, kJobNameBlanks).End();
  io.Int(c.LeavePeriodDays).End();
  for (int i = 0, count = io.Count(n.PositionCount, kMaxPositions); i < count; ++i) {
    io.Text(c.PositionName[i]).Number(c.PositionX[i]).End();
  }
  io.Int(c.MvPressureRule).End();
  io.Int(c.CvPressureRule).End();
  io.Int(c.CutPreload).End();
  if (io.Version() >= 4) {
    io.Int(c.CutStressRule).End();
  } else {
    c.CutStressRule = 0;
  }
  io.Int(c.SandImmediate).End();
  io.Number(c.ResidualSettlement).End();
  io.Int(c.TimeMode).End();
  io.Int(c.SeparateAxisScale).End();
  if (io.Version() >= 5) {
    io.Int(c.SoilNameLabels).End();
    io.Int(c.EmbNameLabels).End();
  } else {
    c.SoilNameLabels = 0;
    c.EmbNameLabels = 0;
  }

  for (int i = 0, count = io.Count(n.PointCount, kMaxPoints); i < count; ++i) {
    io.Number(p.BoundaryPoints[i].X).Number(p.BoundaryPoints[i].Y).End();
  }
  // A line end is a point index; -1 marks an empty end.
  auto lines = [&io](LineTable& table, std::int16_t& line_count) {
    for (int i = 0, count = io.Count(line_count, kLineSlots); i < count; ++i) {
      io.Index(table[i].StartPoint, -1, kPointSlots - 1)
          .Index(table[i].EndPoint, -1, kPointSlots - 1)
          .End();
    }
  };
  lines(p.BoundaryLines, n.LineCount);
  lines(p.TerrainLines, n.TerrainLineCount);

  // Embankment stages index the schedule; soil-layer and cut blocks carry a
  // stage that nothing uses.
  auto blocks = [&io](BlockTable& table, std::int16_t& block_count, int max, bool staged) {
    for (int i = 0, count = io.Count(block_count, max); i < count; ++i) {
      SectionBlock& b = table[i];
      io.Name(b.Name, kBlockNameBlanks).End();
      io.Number(b.CentreX).Number(b.CentreY).End();
      io.Number(b.UnitWeight).End();
      if (staged) {
        io.Index(b.Stage, 1, kMaxStages).End();
      } else {
        io.Int(b.Stage).End();
      }
      for (int j = 0, vertices = io.Count(b.VertexCount, kMaxVertices); j < vertices; ++j) {
        io.Number(b.VertexX[j]).Number(b.VertexY[j]).End();
      }
    }
  };
  blocks(p.EmbBlocks, n.EmbBlockCount, kMaxEmbBlocks, true);
  blocks(p.SoilBlocks, n.SoilBlockCount, kMaxSoilBlocks, false);
  blocks(p.CutBlocks, n.CutBlockCount, kMaxCutBlocks, false);

  // A curve holds up to 21 points: the dialogs fill 20, "BKHough1.CSV" 21.
  auto curve = [&io](CurveTable& t) {
    for (int k = 0, points = io.Count(t.Count, kCurvePointSlots); k < points; ++k) {
      io.Number(t.P[k]).Number(t.V[k]).End();
    }
  };
  for (int i = 0, count = io.Count(n.SoilBlockCount, kMaxSoilBlocks); i < count; ++i) {
    curve(p.ELogPCurves[i]);
    curve(p.LogMvCurves[i]);
    curve(p.LogCvCurves[i]);
  }
  for (int d = 0; d < kSandClasses; ++d) curve(p.SandCurves[d]);

  for (int i = 0, count = io.Count(n.SoilBlockCount, kMaxSoilBlocks); i < count; ++i) {
    SoilProperty& s = p.SoilProps[i];
    io.Int(s.SoilType).Int(s.Method).Int(s.Drainage).Number(s.Cc).Number(s.NValue).End();
  }

  auto& stages = p.Stages;
  for (int r = 0, rows = io.Rows(stages.StageCount, kScheduleRows, kMaxStages); r < rows; ++r) {
    io.Int(stages.StartDay[r]).Int(stages.ConstructionDays[r]).End();
  }

  auto loads = [&io](LoadTable& table, std::int16_t& load_count) {
    for (int i = 0, count = io.Count(load_count, kMaxLoads); i < count; ++i) {
      LoadItem& l = table[i];
      io.Number(l.X1).Number(l.Y1).Number(l.X2).Number(l.Y2).Number(l.Value);
      io.Index(l.Stage, 1, kMaxStages).End();
    }
  };
  loads(p.PointLoads, n.PointLoadCount);
  loads(p.LineLoads, n.LineLoadCount);
  loads(p.StripLoads, n.StripLoadCount);

  for (int i = 0, count = io.Count(n.SoilBlockCount, kMaxSoilBlocks); i < count; ++i) {
    Improvement& m = p.Improvements[i];
    io.Int(m.Method).Number(m.Spacing).Number(m.Diameter).Number(m.Alpha).Number(m.KcKw);
    if (io.Version() >= 3) {
      io.Number(m.StressRatio).Number(m.ReplaceRatio).Number(m.Beta);
    } else {
      m.StressRatio = 0;
      m.ReplaceRatio = 0;
      m.Beta = 1.0;
    }
    io.End();
  }

  if (io.Version() >= 2) {
    for (int i = 0, count = io.Count(n.SheetPileCount, kMaxSheetPiles); i < count; ++i) {
      SheetPile& s = p.SheetPiles[i];
      io.Number(s.X).Number(s.TopLevel).Number(s.BottomLevel).End();
    }
  }
}

}  // namespace kosmcalc::model
