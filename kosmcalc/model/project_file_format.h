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
// refused, so neither side indexes past a table. Each line, count and index
// carries the name the user knows it by, with which a refusal says what was
// to stand where the read stopped.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kosmcalc/model/project.h"

namespace kosmcalc::model {

inline constexpr const char* kProjectVersionTag = "000006";
inline constexpr int kProjectVersion = 6;
inline constexpr int kJobNameBlanks = 64;    // written for an empty job name
inline constexpr int kBlockNameBlanks = 30;  // written for an empty block name
inline constexpr int kScheduleRows = 10;     // the schedule's fixed row count

// What an item is called when the user is told that the file could not be
// read there: a record ("境界線") and, where its items differ, the item
// ("始点の番号"), said together as "境界線の始点の番号". Both are literals.
struct ItemName {
  std::string_view record;
  std::string_view item = {};
};

// The name as the user reads it.
inline std::string ItemNameText(const ItemName& name) {
  std::string text(name.record);
  if (!name.item.empty()) text.append("の").append(name.item);
  return text;
}

// A count or index outside its bound, met while writing or reading.
struct ProjectFileRefused : std::runtime_error {
  ProjectFileRefused(int value, int lo, int hi)
      : std::runtime_error(std::to_string(value) + " outside " + std::to_string(lo) + ".." +
                           std::to_string(hi)),
        value(value),
        lo(lo),
        hi(hi) {}
  int value;
  int lo;
  int hi;
};

// The walk. Io provides, each returning Io& unless said otherwise:
//   VersionTag()                 the first line; Version() -> int afterwards
//   Line(ItemName)               the start of a line: what its items are
//   Name(std::string&, blanks)   a trimmed name, blanks when empty
//   Text(std::string&), Int(std::int16_t&), Number(double&)
//   Count(std::int16_t&, max, ItemName) -> int   a count 0..max on a line of
//                                      its own; returns the entries to walk
//   Index(std::int16_t&, lo, hi, ItemName)   an index or stage number lo..hi
//   Rows(std::int16_t&, rows, max, ItemName) -> int   a row count line: the
//                                 writer writes the constant rows, the reader
//                                 stores what it reads (0..max) in the field
//   End()                        the end of a line
template <typename Io>
void WalkProjectFile(Io& io, Project& p) {
  auto& c = p.Conditions;
  auto& n = p.Counts;

  io.VersionTag();
  io.Line({"業務名称"}).Name(c.JobName, kJobNameBlanks).End();
  io.Line({"放置期間"}).Int(c.LeavePeriodDays).End();
  for (int i = 0, count = io.Count(n.PositionCount, kMaxPositions, {"計算位置", "数"}); i < count;
       ++i) {
    io.Line({"計算位置", "名称と X 座標"}).Text(c.PositionName[i]).Number(c.PositionX[i]).End();
  }
  io.Line({"Mv値を導くPの求め方"}).Int(c.MvPressureRule).End();
  io.Line({"Cv値を導くPの求め方"}).Int(c.CvPressureRule).End();
  io.Line({"切り土による先行圧密荷重の考慮"}).Int(c.CutPreload).End();
  if (io.Version() >= 4) {
    io.Line({"増加応力から引く切り土の値"}).Int(c.CutStressRule).End();
  } else {
    c.CutStressRule = 0;
  }
  io.Line({"砂質土地盤の即時沈下の考慮"}).Int(c.SandImmediate).End();
  io.Line({"残留沈下量"}).Number(c.ResidualSettlement).End();
  io.Line({"沈下時間の指定"}).Int(c.TimeMode).End();
  io.Line({"地形図のX軸/Y軸のスケールの調整"}).Int(c.SeparateAxisScale).End();
  if (io.Version() >= 5) {
    io.Line({"土層名称の表記"}).Int(c.SoilNameLabels).End();
    io.Line({"盛土名称の表記"}).Int(c.EmbNameLabels).End();
  } else {
    c.SoilNameLabels = 0;
    c.EmbNameLabels = 0;
  }

  for (int i = 0, count = io.Count(n.PointCount, kMaxPoints, {"境界点", "数"}); i < count; ++i) {
    io.Line({"境界点", "座標"}).Number(p.BoundaryPoints[i].X).Number(p.BoundaryPoints[i].Y).End();
  }
  // A line end is a point index; -1 marks an empty end.
  auto lines = [&io](LineTable& table, std::int16_t& line_count, std::string_view kind) {
    for (int i = 0, count = io.Count(line_count, kLineSlots, {kind, "数"}); i < count; ++i) {
      io.Index(table[i].StartPoint, -1, kPointSlots - 1, {kind, "始点の番号"})
          .Index(table[i].EndPoint, -1, kPointSlots - 1, {kind, "終点の番号"})
          .End();
    }
  };
  lines(p.BoundaryLines, n.LineCount, "境界線");
  lines(p.TerrainLines, n.TerrainLineCount, "施工前地形線");

  // Embankment stages index the schedule; soil-layer and cut blocks carry a
  // stage that nothing uses.
  auto blocks = [&io](BlockTable& table, std::int16_t& block_count, int max, bool staged,
                      std::string_view kind) {
    for (int i = 0, count = io.Count(block_count, max, {kind, "数"}); i < count; ++i) {
      SectionBlock& b = table[i];
      io.Line({kind, "名称"}).Name(b.Name, kBlockNameBlanks).End();
      io.Line({kind, "ラベル点の座標"}).Number(b.CentreX).Number(b.CentreY).End();
      io.Line({kind, "有効重量"}).Number(b.UnitWeight).End();
      if (staged) {
        io.Index(b.Stage, 1, kMaxStages, {kind, "段階載荷番号"}).End();
      } else {
        io.Line({kind, "段階載荷番号"}).Int(b.Stage).End();
      }
      for (int j = 0, vertices = io.Count(b.VertexCount, kMaxVertices, {kind, "頂点の数"});
           j < vertices; ++j) {
        io.Line({kind, "頂点の座標"}).Number(b.VertexX[j]).Number(b.VertexY[j]).End();
      }
    }
  };
  blocks(p.EmbBlocks, n.EmbBlockCount, kMaxEmbBlocks, true, "盛土ブロック");
  blocks(p.SoilBlocks, n.SoilBlockCount, kMaxSoilBlocks, false, "土層ブロック");
  blocks(p.CutBlocks, n.CutBlockCount, kMaxCutBlocks, false, "切り土ブロック");

  // A curve holds up to 21 points: the dialogs fill 20, "BKHough1.CSV" 21.
  auto curve = [&io](CurveTable& t, std::string_view kind) {
    for (int k = 0, points = io.Count(t.Count, kCurvePointSlots, {kind, "点の数"}); k < points;
         ++k) {
      io.Line({kind, "点の座標"}).Number(t.P[k]).Number(t.V[k]).End();
    }
  };
  for (int i = 0, count = io.Count(n.SoilBlockCount, kMaxSoilBlocks, {"土層ブロック", "数"});
       i < count; ++i) {
    curve(p.ELogPCurves[i], "e-LogP曲線");
    curve(p.LogMvCurves[i], "LogMv-LogP曲線");
    curve(p.LogCvCurves[i], "LogCv-LogP曲線");
  }
  for (int d = 0; d < kSandClasses; ++d) curve(p.SandCurves[d], "砂層のe-LogP曲線");

  for (int i = 0, count = io.Count(n.SoilBlockCount, kMaxSoilBlocks, {"土層ブロック", "数"});
       i < count; ++i) {
    SoilProperty& s = p.SoilProps[i];
    io.Line({"土質定数"});
    io.Int(s.SoilType).Int(s.Method).Int(s.Drainage).Number(s.Cc).Number(s.NValue).End();
  }

  auto& stages = p.Stages;
  for (int r = 0,
           rows = io.Rows(stages.StageCount, kScheduleRows, kMaxStages, {"載荷工程", "行数"});
       r < rows; ++r) {
    io.Line({"載荷工程", "開始日数と施工日数"});
    io.Int(stages.StartDay[r]).Int(stages.ConstructionDays[r]).End();
  }

  auto loads = [&io](LoadTable& table, std::int16_t& load_count, std::string_view kind) {
    for (int i = 0, count = io.Count(load_count, kMaxLoads, {kind, "数"}); i < count; ++i) {
      LoadItem& l = table[i];
      io.Line({kind, "座標と荷重"}).Number(l.X1).Number(l.Y1).Number(l.X2).Number(l.Y2);
      io.Number(l.Value);
      io.Index(l.Stage, 1, kMaxStages, {kind, "段階載荷番号"}).End();
    }
  };
  loads(p.PointLoads, n.PointLoadCount, "集中荷重");
  loads(p.LineLoads, n.LineLoadCount, "線荷重");
  loads(p.StripLoads, n.StripLoadCount, "帯状荷重");

  for (int i = 0, count = io.Count(n.SoilBlockCount, kMaxSoilBlocks, {"土層ブロック", "数"});
       i < count; ++i) {
    Improvement& m = p.Improvements[i];
    io.Line({"促進工法"});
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
    for (int i = 0, count = io.Count(n.SheetPileCount, kMaxSheetPiles, {"矢板", "数"}); i < count;
         ++i) {
      SheetPile& s = p.SheetPiles[i];
      io.Line({"矢板", "位置と天端・下端"}).Number(s.X).Number(s.TopLevel).Number(s.BottomLevel);
      io.End();
    }
  }
}

}  // namespace kosmcalc::model
