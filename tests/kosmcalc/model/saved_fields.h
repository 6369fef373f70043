/*
 * SavedFields turns a project into an ordered list of name and value-text rows when constructed,
 * and ExpectSameSavedFields builds one list per project and compares them pair by pair, so a
 * failure names the field, such as "Point[3].X". Each table is visited only up to its count in
 * Counts, so values past a count never take part; curves, soil properties and improvements follow
 * SoilBlockCount, while all sand classes and the first ten stage rows are always listed. Fields
 * not collected here, such as CalcStamp, StageCount or the points' LineIds, never cause a
 * difference.
 */
#pragma once
// Every field the project file carries, as (name, value text) rows in file
// order, so two projects can be compared field by field and a difference
// names the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/format.h"
#include "kosmcalc/model/project.h"

namespace test {

class SavedFields {
 public:
  explicit SavedFields(const kosmcalc::model::Project& p) { Collect(p); }
  const std::vector<std::pair<std::string, std::string>>& rows() const { return rows_; }

 private:
  using Project = kosmcalc::model::Project;

  void Add(const std::string& name, const std::string& v) {
    // Quotes make empty strings and leading or trailing spaces visible in a failure message.
    rows_.emplace_back(name, "\"" + v + "\"");
  }
  void Add(const std::string& name, double v) {
    // %.17g prints enough significant digits to tell any two different doubles apart, so values
    // that differ only in the last bit still fail.
    rows_.emplace_back(name, common::Format("%.17g", v));
  }
  // Counts and flags are int16_t; a plain int argument would match this overload and the double
  // one equally and not compile, which is why the table helpers cast their counts.
  void Add(const std::string& name, std::int16_t v) { rows_.emplace_back(name, std::to_string(v)); }
  static std::string At(const char* table, int i, const char* field) {
    // Gives names such as "Point[3].X"; with an empty field it ends in "]." and the caller appends
    // the rest, as in "ELogP[0].Count".
    return std::string(table) + "[" + std::to_string(i) + "]." + field;
  }

  void Collect(const Project& p) {
    using namespace kosmcalc::model;
    const auto& c = p.Conditions;
    const auto& n = p.Counts;
    Add("JobName", c.JobName);
    Add("LeavePeriodDays", c.LeavePeriodDays);
    Add("PositionCount", n.PositionCount);
    // Positions beyond PositionCount are left out, as are the slots past every other count below.
    for (int i = 0; i < n.PositionCount; ++i) {
      Add(At("Position", i, "Name"), c.PositionName[i]);
      Add(At("Position", i, "X"), c.PositionX[i]);
    }
    Add("MvPressureRule", c.MvPressureRule);
    Add("CvPressureRule", c.CvPressureRule);
    Add("CutPreload", c.CutPreload);
    Add("CutStressRule", c.CutStressRule);
    Add("SandImmediate", c.SandImmediate);
    Add("ResidualSettlement", c.ResidualSettlement);
    Add("TimeMode", c.TimeMode);
    Add("SeparateAxisScale", c.SeparateAxisScale);
    Add("SoilNameLabels", c.SoilNameLabels);
    Add("EmbNameLabels", c.EmbNameLabels);
    Add("PointCount", n.PointCount);
    for (int i = 0; i < n.PointCount; ++i) {
      Add(At("Point", i, "X"), p.BoundaryPoints[i].X);
      Add(At("Point", i, "Y"), p.BoundaryPoints[i].Y);
    }
    Lines("BoundaryLine", p.BoundaryLines, n.LineCount);
    Lines("TerrainLine", p.TerrainLines, n.TerrainLineCount);
    Blocks("EmbBlock", p.EmbBlocks, n.EmbBlockCount);
    Blocks("SoilBlock", p.SoilBlocks, n.SoilBlockCount);
    Blocks("CutBlock", p.CutBlocks, n.CutBlockCount);
    // Curves, soil properties and improvements run one per soil block, so their rows follow
    // SoilBlockCount; CcExtra1 and CcExtra2 are not listed.
    for (int i = 0; i < n.SoilBlockCount; ++i) {
      Curve(At("ELogP", i, ""), p.ELogPCurves[i]);
      Curve(At("LogMv", i, ""), p.LogMvCurves[i]);
      Curve(At("LogCv", i, ""), p.LogCvCurves[i]);
      const SoilProperty& s = p.SoilProps[i];
      Add(At("SoilProp", i, "SoilType"), s.SoilType);
      Add(At("SoilProp", i, "Method"), s.Method);
      Add(At("SoilProp", i, "Drainage"), s.Drainage);
      Add(At("SoilProp", i, "Cc"), s.Cc);
      Add(At("SoilProp", i, "NValue"), s.NValue);
      const Improvement& m = p.Improvements[i];
      Add(At("Improvement", i, "Method"), m.Method);
      Add(At("Improvement", i, "Spacing"), m.Spacing);
      Add(At("Improvement", i, "Diameter"), m.Diameter);
      Add(At("Improvement", i, "Alpha"), m.Alpha);
      Add(At("Improvement", i, "KcKw"), m.KcKw);
      Add(At("Improvement", i, "StressRatio"), m.StressRatio);
      Add(At("Improvement", i, "ReplaceRatio"), m.ReplaceRatio);
      Add(At("Improvement", i, "Beta"), m.Beta);
    }
    for (int d = 0; d < kSandClasses; ++d) Curve(At("Sand", d, ""), p.SandCurves[d]);
    // Ten stage rows are listed whatever StageCount holds, and StageCount itself is not.
    for (int r = 0; r < kScheduleRowsSaved; ++r) {
      Add(At("Stage", r, "StartDay"), p.Stages.StartDay[r]);
      Add(At("Stage", r, "ConstructionDays"), p.Stages.ConstructionDays[r]);
    }
    Loads("PointLoad", p.PointLoads, n.PointLoadCount);
    Loads("LineLoad", p.LineLoads, n.LineLoadCount);
    Loads("StripLoad", p.StripLoads, n.StripLoadCount);
    Add("SheetPileCount", n.SheetPileCount);
    for (int i = 0; i < n.SheetPileCount; ++i) {
      Add(At("SheetPile", i, "X"), p.SheetPiles[i].X);
      Add(At("SheetPile", i, "TopLevel"), p.SheetPiles[i].TopLevel);
      Add(At("SheetPile", i, "BottomLevel"), p.SheetPiles[i].BottomLevel);
    }
  }

  static constexpr int kScheduleRowsSaved = 10;

  void Lines(const char* table, const kosmcalc::model::LineTable& lines, int count) {
    Add(std::string(table) + "Count", static_cast<std::int16_t>(count));
    for (int i = 0; i < count; ++i) {
      Add(At(table, i, "StartPoint"), lines[i].StartPoint);
      Add(At(table, i, "EndPoint"), lines[i].EndPoint);
    }
  }
  void Blocks(const char* table, const kosmcalc::model::BlockTable& blocks, int count) {
    Add(std::string(table) + "Count", static_cast<std::int16_t>(count));
    for (int i = 0; i < count; ++i) {
      const auto& b = blocks[i];
      Add(At(table, i, "Name"), b.Name);
      Add(At(table, i, "CentreX"), b.CentreX);
      Add(At(table, i, "CentreY"), b.CentreY);
      Add(At(table, i, "UnitWeight"), b.UnitWeight);
      Add(At(table, i, "Stage"), b.Stage);
      Add(At(table, i, "VertexCount"), b.VertexCount);
      for (int j = 0; j < b.VertexCount; ++j) {
        // Vertex names append the vertex index, as in "EmbBlock[0].VertexX2".
        Add(At(table, i, "VertexX") + std::to_string(j), b.VertexX[j]);
        Add(At(table, i, "VertexY") + std::to_string(j), b.VertexY[j]);
      }
    }
  }
  void Curve(const std::string& name, const kosmcalc::model::CurveTable& t) {
    Add(name + "Count", t.Count);
    // The curve's own Count bounds its rows, so a curve with Count 0 contributes only its count
    // row.
    for (int k = 0; k < t.Count; ++k) {
      Add(name + "P" + std::to_string(k), t.P[k]);
      Add(name + "V" + std::to_string(k), t.V[k]);
    }
  }
  void Loads(const char* table, const kosmcalc::model::LoadTable& loads, int count) {
    Add(std::string(table) + "Count", static_cast<std::int16_t>(count));
    for (int i = 0; i < count; ++i) {
      const auto& l = loads[i];
      Add(At(table, i, "X1"), l.X1);
      Add(At(table, i, "Y1"), l.Y1);
      Add(At(table, i, "X2"), l.X2);
      Add(At(table, i, "Y2"), l.Y2);
      Add(At(table, i, "Value"), l.Value);
      Add(At(table, i, "Stage"), l.Stage);
    }
  }

  std::vector<std::pair<std::string, std::string>> rows_;
};

// Compares the saved fields of two projects row by row.
inline void ExpectSameSavedFields(const kosmcalc::model::Project& actual,
                                  const kosmcalc::model::Project& expected,
                                  const std::string& what = "") {
  const SavedFields actual_fields(actual);
  const SavedFields expected_fields(expected);
  const auto& a = actual_fields.rows();
  const auto& e = expected_fields.rows();
  for (std::size_t i = 0; i < std::max(a.size(), e.size()); ++i) {
    const auto none = std::make_pair(std::string("<none>"), std::string());
    EXPECT_EQ(i < a.size() ? a[i] : none, i < e.size() ? e[i] : none) << what;
  }
}

}  // namespace test
