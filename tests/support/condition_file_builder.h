#pragma once
// Builds the bytes of a condition file "CAL_TNK.DAT" line by line in the
// layout the settlement program writes, from a project described in the
// units the user enters: coordinates m, unit weights kN/m3, pressures kN/m2,
// Mv m2/kN, Cv cm2/day. The file's own units (pressures of the soil-layer
// curves in 10 kN/m2, Mv in 0.1 m2/kN) are applied on writing. Blocks name
// their vertices by coordinates; each distinct coordinate pair becomes one
// boundary point. Used by the engine tests and the engine benchmark.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/cp932.h"
#include "common/format.h"
#include "common/line_file.h"

namespace test {

struct CondXY {
  double x = 0;
  double y = 0;
};

// (pressure, value) pairs in ascending pressure.
using CondCurve = std::vector<std::pair<double, double>>;

struct CondSoil {
  std::vector<CondXY> outline;  // clockwise with y up, no closing copy
  int soil_type = 0;            // 0 clay, 1 sand
  std::string name = "粘土";
  double unit_weight = 8;  // kN/m3
  double n_value = 0;
  double cc = 0;
  int method = 0;     // 0 e-LogP, 1 Cc, 2 Mv, 3 B.K.Hough, 4 none, 5 DeBeer
  int drainage = 0;   // 0 both faces, 1 one face
  int improvement = 0;  // 0 none, 1 triangular drains, 2 square drains
  // d (m), dw (m), alpha, kc/kw, n, as, beta
  std::array<double, 7> detail{0, 0, 0, 0, 0, 0, 1};
  CondCurve elogp;  // P kN/m2, e
  CondCurve mv;     // P kN/m2, Mv m2/kN
  CondCurve cv;     // P kN/m2, Cv cm2/day
};

struct CondEmb {
  std::vector<CondXY> outline;
  std::string name = "盛土";
  double unit_weight = 18;
  int stage = 1;
  int start_day = 0;
  int build_days = 0;
};

struct CondCut {
  std::vector<CondXY> outline;
  std::string name = "切土";
  double unit_weight = 18;
};

struct CondLoad {  // point (kN) and line (kN/m) loads
  double x = 0;
  double y = 0;
  double value = 0;
  int stage = 1;
  int start_day = 0;
  int build_days = 0;
};

struct CondStrip {
  double x_left = 0;
  double y_left = 0;
  double x_right = 0;
  double y_right = 0;
  double value = 0;  // kN/m2
  int stage = 1;
  int start_day = 0;
  int build_days = 0;
};

struct CondPile {
  double x = 0;
  double top = 0;
  double bottom = 0;
};

struct CondPosition {
  std::string name;
  double x = 0;
};

struct ConditionFile {
  std::string job = "試験業務";
  int leave_days = 180;
  double residual = 0.05;
  int time_mode = 0;
  int sand_immediate = 1;
  int cut_preload = 0;
  int cut_stress = 0;
  int mv_pressure = 0;
  int cv_pressure = 0;
  int plot_scale = 0;
  int soil_labels = 0;
  int emb_labels = 0;
  std::vector<CondPosition> positions;
  std::vector<CondSoil> soils;
  std::vector<CondEmb> embs;
  std::vector<CondCut> cuts;
  // The five B.K.Hough density classes, P kN/m2 and e.
  std::array<CondCurve, 5> hough{CondCurve{{10, 0.95}, {1000, 0.87}},
                                 CondCurve{{10, 0.875}, {1000, 0.825}},
                                 CondCurve{{10, 0.75}, {1000, 0.72}},
                                 CondCurve{{10, 0.625}, {1000, 0.606}},
                                 CondCurve{{10, 0.55}, {1000, 0.538}}};
  std::vector<CondLoad> point_loads;
  std::vector<CondLoad> line_loads;
  std::vector<CondStrip> strips;
  std::vector<CondPile> piles;

  std::string Bytes() const;
};

namespace condition_file_detail {

inline std::string Num(double v) { return common::Format("%.15g", v); }

class Lines {
 public:
  void Text(const std::string& utf8) { buffer_.Add("\"" + common::ToCp932(utf8) + "\""); }
  void Bare(const std::string& line) { buffer_.Add(line); }
  void Labelled(const std::string& numbers, const std::string& label) {
    buffer_.Add(numbers + ",\"" + common::ToCp932(label) + "\"");
  }
  const std::string& Bytes() const { return buffer_.Bytes(); }

 private:
  common::LineBuffer buffer_;
};

// Boundary points numbered from 1 in the order first named.
class PointTable {
 public:
  int Number(const CondXY& p) {
    for (std::size_t i = 0; i < points_.size(); ++i)
      if (points_[i].x == p.x && points_[i].y == p.y) return static_cast<int>(i) + 1;
    points_.push_back(p);
    return static_cast<int>(points_.size());
  }
  const std::vector<CondXY>& Points() const { return points_; }

 private:
  std::vector<CondXY> points_;
};

inline CondXY LabelPoint(const std::vector<CondXY>& outline) {
  CondXY c;
  for (const CondXY& p : outline) {
    c.x += p.x / static_cast<double>(outline.size());
    c.y += p.y / static_cast<double>(outline.size());
  }
  return c;
}

inline void Vertices(Lines& out, PointTable& points, const std::vector<CondXY>& outline,
                     const std::string& count_label, const std::string& vertex_label, int number) {
  out.Labelled(common::Format("%d,%d", number, static_cast<int>(outline.size())), count_label);
  for (std::size_t j = 0; j < outline.size(); ++j)
    out.Labelled(common::Format("%d,%d", static_cast<int>(j) + 1, points.Number(outline[j])),
                 vertex_label);
  const CondXY c = LabelPoint(outline);
  out.Labelled(Num(c.x) + "," + Num(c.y), "ブロック中心");
}

// A soil-layer curve in the file's units: P / 10, value * scale.
inline void SoilCurve(Lines& out, int number, const CondCurve& curve, double scale,
                      const std::string& label) {
  out.Labelled(common::Format("%d,%d", number, static_cast<int>(curve.size())), label + "曲線要素数");
  for (std::size_t k = 0; k < curve.size(); ++k)
    out.Labelled(common::Format("%d,", static_cast<int>(k) + 1) + Num(curve[k].first / 10) + "," +
                     Num(curve[k].second * scale),
                 label);
}

inline void StageLine(Lines& out, int stage, int start_day, int build_days) {
  out.Labelled(common::Format("%d,%d,%d", stage, start_day, build_days),
               "段階荷重番号,施工開始日,施工日数");
}

}  // namespace condition_file_detail

inline std::string ConditionFile::Bytes() const {
  using namespace condition_file_detail;
  // Points first, so that their section can be written before the blocks.
  PointTable points;
  for (const CondSoil& s : soils)
    for (const CondXY& p : s.outline) points.Number(p);
  for (const CondEmb& e : embs)
    for (const CondXY& p : e.outline) points.Number(p);
  for (const CondCut& c : cuts)
    for (const CondXY& p : c.outline) points.Number(p);

  Lines out;
  out.Text(job);
  out.Bare(common::Format("%d", leave_days));
  out.Bare(Num(residual));
  for (int option : {time_mode, sand_immediate, cut_preload, cut_stress, mv_pressure, cv_pressure,
                     plot_scale, soil_labels, emb_labels})
    out.Bare(common::Format("%d", option));

  out.Labelled(common::Format("%d", static_cast<int>(positions.size())), "計算位置数");
  for (std::size_t i = 0; i < positions.size(); ++i) {
    out.Labelled(common::Format("%d,", static_cast<int>(i) + 1) + Num(positions[i].x),
                 "計算位置座標");
    out.Text(positions[i].name);
  }

  out.Labelled(common::Format("%d", static_cast<int>(points.Points().size())), "境界点数");
  for (std::size_t i = 0; i < points.Points().size(); ++i)
    out.Labelled(common::Format("%d,", static_cast<int>(i) + 1) + Num(points.Points()[i].x) + "," +
                     Num(points.Points()[i].y),
                 "境界点座標");

  out.Labelled(common::Format("%d", static_cast<int>(soils.size())), "土層数");
  for (std::size_t i = 0; i < soils.size(); ++i) {
    const CondSoil& s = soils[i];
    Vertices(out, points, s.outline, "土層構成点数", "土層構成点番号", static_cast<int>(i) + 1);
    out.Labelled(common::Format("%d", s.soil_type), "土質");
    out.Text(s.name);
    out.Labelled(Num(s.unit_weight) + "," + Num(s.n_value), "有効重量,Ｎ値");
    out.Labelled(Num(s.cc) + ",0,0", "圧縮指数");
    out.Labelled(common::Format("%d", s.method), "沈下計算方法");
    out.Labelled(common::Format("%d", s.drainage), "排水条件");
    out.Labelled(common::Format("%d", s.improvement), "促進工法");
    std::string detail;
    for (std::size_t k = 0; k < s.detail.size(); ++k) detail += (k ? "," : "") + Num(s.detail[k]);
    out.Labelled(detail, "工法詳細");
  }

  out.Labelled(common::Format("%d", static_cast<int>(embs.size())), "盛土数");
  for (std::size_t i = 0; i < embs.size(); ++i) {
    const CondEmb& e = embs[i];
    Vertices(out, points, e.outline, "盛土構成点数", "盛土構成点番号", static_cast<int>(i) + 1);
    out.Labelled(Num(e.unit_weight), "有効重量");
    out.Text(e.name);
    StageLine(out, e.stage, e.start_day, e.build_days);
  }

  out.Labelled(common::Format("%d", static_cast<int>(cuts.size())), "切土数");
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    const CondCut& c = cuts[i];
    Vertices(out, points, c.outline, "切土構成点数", "切土構成点番号", static_cast<int>(i) + 1);
    out.Labelled(Num(c.unit_weight), "有効重量");
    out.Text(c.name);
  }

  out.Labelled(common::Format("%d", static_cast<int>(soils.size())), "土層数");
  for (std::size_t i = 0; i < soils.size(); ++i) {
    const int c = static_cast<int>(i) + 1;
    SoilCurve(out, c, soils[i].elogp, 1, "e-LogP");
    SoilCurve(out, c, soils[i].mv, 10, "LogMv-LogP");
    SoilCurve(out, c, soils[i].cv, 1, "LogCv-LogP");
  }

  out.Labelled("5", "BKHough曲線数");
  for (int d = 0; d < 5; ++d) {
    const CondCurve& curve = hough[d];
    out.Labelled(common::Format("%d,%d", d + 1, static_cast<int>(curve.size())),
                 "BKHough曲線要素数");
    out.Bare(common::Format("%d", d));
    for (std::size_t k = 0; k < curve.size(); ++k)
      out.Labelled(common::Format("%d,", static_cast<int>(k) + 1) + Num(curve[k].first) + "," +
                       Num(curve[k].second),
                   "e-LogP");
  }

  for (const auto* loads : {&point_loads, &line_loads}) {
    out.Labelled(common::Format("%d", static_cast<int>(loads->size())),
                 loads == &point_loads ? "集中荷重数" : "線荷重数");
    for (std::size_t i = 0; i < loads->size(); ++i) {
      const CondLoad& l = (*loads)[i];
      out.Labelled(common::Format("%d,", static_cast<int>(i) + 1) + Num(l.value), "荷重");
      out.Labelled(Num(l.x) + "," + Num(l.y), "位置");
      StageLine(out, l.stage, l.start_day, l.build_days);
    }
  }

  out.Labelled(common::Format("%d", static_cast<int>(strips.size())), "帯状荷重数");
  for (std::size_t i = 0; i < strips.size(); ++i) {
    const CondStrip& l = strips[i];
    out.Labelled(common::Format("%d,", static_cast<int>(i) + 1) + Num(l.value), "荷重");
    out.Labelled(Num(l.x_left) + "," + Num(l.y_left), "開始位置");
    out.Labelled(Num(l.x_right) + "," + Num(l.y_right), "終了位置");
    StageLine(out, l.stage, l.start_day, l.build_days);
  }

  out.Labelled(common::Format("%d", static_cast<int>(piles.size())), "矢板の数");
  for (const CondPile& p : piles)
    out.Labelled(Num(p.x) + "," + Num(p.top) + "," + Num(p.bottom), "位置、天端、下端");
  return out.Bytes();
}

// A rectangle from x0 to x1 and from y_top down to y_bottom, clockwise with
// y up, starting at its top-left corner.
inline std::vector<CondXY> Rectangle(double x0, double x1, double y_top, double y_bottom) {
  return {{x0, y_top}, {x1, y_top}, {x1, y_bottom}, {x0, y_bottom}};
}

}  // namespace test
