/*
 * Builds the condition echo from an InputModel. check_list_text calls one Put helper per section
 * in a fixed order, and each helper appends to a single EchoText. The sand curves are written only
 * when opt_sand_immediate is 1. EchoText holds CP932 text with bare "\n", and Bytes adds the CR
 * before each one, so helpers write only "\n" and Bytes is taken once at the end. Every loop is
 * bounded by both the model's count and the table size, so an oversized count never reads past a
 * table.
 */
#include "setleng/input/condition_echo.h"

#include <string_view>

#include "common/cp932.h"
#include "common/format.h"

namespace setleng {
namespace {

// Collects the echo as the C library writes a text file: formats are written
// in UTF-8 here and go out in CP932 (no CP932 byte of them is "%"), names go
// in raw, and every "\n" becomes CR LF at the end.
class EchoText {
 public:
  // A single argument is appended after conversion with no formatting pass, so a "%" in it stays
  // as written.
  void Put(const char* utf8) { text_ += common::ToCp932(utf8); }

  template <typename... Args>
  void Put(const char* utf8_format, Args... args) {
    // Only the format is converted, so names passed through "%s" reach the output as their
    // unconverted bytes.
    text_ += common::Format(common::ToCp932(utf8_format).c_str(), args...);
  }

  std::string Bytes() const {
    std::string out;
    // The extra sixteenth is a guess at room for the CRs to be inserted; for 1600 bytes it
    // reserves 1700, and a text with more line ends simply grows.
    out.reserve(text_.size() + text_.size() / 16);
    for (char c : text_) {
      // The CR goes before the LF it precedes, so each "\n" becomes the two bytes CR LF.
      if (c == '\n') out += '\r';
      out += c;
    }
    return out;
  }

 private:
  std::string text_;
};

// Vertex point numbers, ten to a line, continuation lines under the label.
template <std::size_t Slots>
void PutVertices(EchoText& echo, int count, const std::array<int, Slots>& vertices) {
  // For 23 vertices this writes 10 numbers on the label line, then 10 on a continuation line, then
  // 3. Each continuation line starts with the newline and a colon aligned under the label. A count
  // of 0 gives the label and an empty line.
  echo.Put("構成点      :");
  for (int j = 0; j < count && j < static_cast<int>(Slots); ++j) {
    if (j == 0) {
      echo.Put("%3d", vertices[j]);
    } else {
      if (j % 10 == 0) echo.Put("\n            :");
      // The first number of each line has no leading comma: j = 10 gives "%3d" on a new line, j =
      // 11 gives ",%3d".
      echo.Put(j % 10 == 0 ? "%3d" : ",%3d", vertices[j]);
    }
  }
  echo.Put("\n");
}

void PutPoints(EchoText& echo, const InputModel& m) {
  echo.Put("境界点座標  :      X         Y     \n");
  // Point numbers are 1-based and slot 0 is not listed, so the loop runs from 1 through
  // point_count and stays below kMaxPoints.
  for (int i = 1; i <= m.point_count && i < kMaxPoints; ++i) {
    echo.Put("         %3d:%10.3lf%10.3lf\n", i, m.points[i].x, m.points[i].y);
  }
  echo.Put("\n");
}

void PutSoilCurves(EchoText& echo, const InputModel& m, int number) {
  // Each of the three curve kinds is written only when its point count is positive, so a block
  // without curves shows none of these headers.
  const soil_curve_t& e = m.elogp_curves[number];
  if (e.count > 0) {
    echo.Put("e-LogP　    :        P(kN/m2)            e\n");
    for (int k = 0; k < e.count && k < kMaxCurvePoints; ++k) {
      echo.Put("          %2d:%16.3lf%16.3lf\n", k + 1, e.p[k], e.value[k]);
    }
  }
  const soil_curve_t& mv = m.mv_curves[number];
  if (mv.count > 0) {
    echo.Put("LogMv-LogP  :        P(kN/m2)          Mv(m2/kN)\n");
    for (int k = 0; k < mv.count && k < kMaxCurvePoints; ++k) {
      echo.Put("          %2d:%16.3lf%19.6lf\n", k + 1, mv.p[k], mv.value[k]);
    }
  }
  const soil_curve_t& cv = m.cv_curves[number];
  if (cv.count > 0) {
    echo.Put("LogCv-LogP  :        P(kN/m2)        　Cv(cm2/日)\n");
    for (int k = 0; k < cv.count && k < kMaxCurvePoints; ++k) {
      // Back in cm2/day, as the user entered it.
      echo.Put("          %2d:%16.3lf%16.3lf\n", k + 1, cv.p[k], cv.value[k] * 10000);
    }
  }
}

void PutSoilBlocks(EchoText& echo, const InputModel& m) {
  static const char* const kMethods[] = {"e-LogP法",  "Cc法",     "Mv法",
                                         "B.K.Hough", "非圧密層", "DeBeer"};
  static const char* const kImprovements[] = {"無処理", "ドレーン工法（三角形）",
                                              "ドレーン工法（四角形）"};
  for (int i = 0; i < m.soil_count && i < kMaxBlocks; ++i) {
    const soil_block_t& b = m.soil_blocks[i];
    echo.Put("土層ブロック:[S%d:%s]\n", i + 1, b.name.c_str());
    // A soil type other than 0 or 1 writes no type line at all.
    if (b.soil_type == 0) echo.Put("タイプ      :粘性土\n");
    if (b.soil_type == 1) echo.Put("タイプ      :砂質土\n");
    PutVertices(echo, b.vertex_count, b.vertices);
    echo.Put("有効重量    :%1.3lf(kN/m3)\n", b.unit_weight);
    echo.Put("N値         :%1.1lf\n", b.n_value);
    echo.Put("圧縮指数  Cc:%1.3lf\n", b.cc);
    // A code outside the known ones leaves its item empty.
    echo.Put("沈下計算方法:");
    if (b.method >= 0 && b.method <= 5) echo.Put(kMethods[b.method]);
    echo.Put("\n");
    echo.Put("排水条件    :");
    // A drainage code other than 0 or 1 leaves the item empty.
    if (b.drainage == 0) echo.Put("両面排水");
    if (b.drainage == 1) echo.Put("片面排水");
    echo.Put("\n");
    echo.Put("促進工法    :");
    if (b.improvement >= 0 && b.improvement <= 2) echo.Put(kImprovements[b.improvement]);
    echo.Put("\n");
    if (has_drains(b)) {
      echo.Put("            :d:%1.3lf dw:%1.3lf α:%1.3lf kc/kw:%1.5lf n:%1.3lf as:%1.3lf\n",
               b.drain_spacing, b.drain_diameter, b.ch_ratio, b.kc_kw, b.stress_ratio,
               b.replace_ratio);
    }
    // The curves of block i sit under number i + 1; the guard keeps that number inside the curve
    // tables.
    if (i + 1 < kMaxCurves) PutSoilCurves(echo, m, i + 1);
    echo.Put("\n");
  }
}

// The five sand classes share their pressure column; class 1 gives it.
void PutSandCurves(EchoText& echo, const InputModel& m) {
  echo.Put("B.K.Hough   :        P(kN/m2)    N=0～4   N=4～10   N=10～30   N=30～50   N>50\n");
  const auto& h = m.hough_curves;
  // The row count also comes from class 1, and classes 2 to 5 are read at the same row k.
  for (int k = 0; k < h[1].count && k < kMaxCurvePoints; ++k) {
    echo.Put("          %2d:%16.3lf%10.3lf%10.3lf%10.3lf%10.3lf%10.3lf\n", k + 1, h[1].p[k],
             h[1].value[k], h[2].value[k], h[3].value[k], h[4].value[k], h[5].value[k]);
  }
  echo.Put("\n");
}

void PutEmbBlocks(EchoText& echo, const InputModel& m) {
  for (int i = 0; i < m.emb_count && i < kMaxBlocks; ++i) {
    const emb_block_t& b = m.emb_blocks[i];
    echo.Put("盛土ブロック:[M%d:%s]\n", i + 1, b.name.c_str());
    PutVertices(echo, b.vertex_count, b.vertices);
    echo.Put("有効重量    :%1.3lf(kN/m3)\n", b.unit_weight);
    // stage is a 16-bit field; the cast hands "%d" an int.
    echo.Put("段階載荷番号:%d\n", static_cast<int>(b.stage));
    echo.Put("開始日数    :%d\n", b.start_day);
    echo.Put("施工日数    :%d\n", b.build_days);
    echo.Put("\n");
  }
}

void PutCutBlocks(EchoText& echo, const InputModel& m) {
  for (int i = 0; i < m.cut_count && i < kMaxBlocks; ++i) {
    const cut_block_t& b = m.cut_blocks[i];
    echo.Put("切土ブロック:[K%d:%s]\n", i + 1, b.name.c_str());
    PutVertices(echo, b.vertex_count, b.vertices);
    echo.Put("有効重量    :%1.3lf(kN/m3)\n", b.unit_weight);
    echo.Put("\n");
  }
}

void PutPointLoads(EchoText& echo, const char* head, int count,
                   const std::array<point_load_t, kMaxLoads>& loads) {
  // The same writer serves point and line loads under different headers. With no loads the whole
  // section is left out, header and blank line included.
  if (count <= 0) return;
  echo.Put(head);
  for (int i = 0; i < count && i < kMaxLoads; ++i) {
    const point_load_t& l = loads[i];
    echo.Put("           %d:%10.3lf%10.3lf%10.3lf%8d%8d%8d\n", i + 1, l.x, l.y, l.value,
             static_cast<int>(l.stage), l.start_day, l.build_days);
  }
  echo.Put("\n");
}

void PutStripLoads(EchoText& echo, const InputModel& m) {
  // As with point loads, no strip loads means no section.
  if (m.strip_load_count <= 0) return;
  echo.Put(
      "帯状荷重    :    左X     左Y     右X     右Y  荷重(kN/m2) 載荷番号 開始日数 施工日数\n");
  for (int i = 0; i < m.strip_load_count && i < kMaxLoads; ++i) {
    const strip_load_t& l = m.strip_loads[i];
    echo.Put("           %d:%8.3lf%8.3lf%8.3lf%8.3lf%8.3lf%8d%8d%8d\n", i + 1, l.x_left, l.y_left,
             l.x_right, l.y_right, l.value, static_cast<int>(l.stage), l.start_day, l.build_days);
  }
  echo.Put("\n");
}

void PutPositions(EchoText& echo, const InputModel& m) {
  // Unlike the loads, the positions header and its blank line are written even when there are no
  // positions.
  echo.Put("計算位置    :      X        名称\n");
  for (int i = 0; i < m.position_count && i < kMaxPositions; ++i) {
    echo.Put("          %2d:%10.3lf     %s\n", i + 1, m.positions[i].x,
             m.positions[i].name.c_str());
  }
  echo.Put("\n");
}

void PutOptions(EchoText& echo, const InputModel& m) {
  // Any nonzero preload option counts as "considered". Only then is the cut-stress choice shown.
  if (m.opt_cut_preload == 0) {
    echo.Put("沈下量計算  :先行圧密荷重は考慮しない\n");
  } else {
    echo.Put("沈下量計算  :先行圧密荷重を考慮する\n");
    echo.Put(m.opt_cut_stress == 0 ? "            :※増加応力から切り土の土被り圧を引く\n"
                                   : "            :※増加応力から切り土の応力を引く\n");
  }
  echo.Put(m.opt_sand_immediate == 0 ? "            :砂質土地盤の即時沈下は考慮しない\n"
                                     : "            :砂質土地盤の即時沈下を考慮する\n");
  echo.Put(m.opt_mv_pressure == 0 ? "            :Mvを求めるP･･･P=P0+ΔP/2\n"
                                  : "            :Mvを求めるP･･･P=√(P0*(P0+ΔP))\n");
  echo.Put("\n");
  // Only one of the two time settings is shown: leave_days for mode 0, target_residual for any
  // other mode.
  if (m.opt_time_mode == 0) {
    echo.Put("沈下時間    :放置期間指定 %d日\n", m.leave_days);
  } else {
    echo.Put("沈下時間    :残留沈下量指定 %1.3lfm\n", m.target_residual);
  }
  echo.Put(m.opt_cv_pressure == 0 ? "            :Cvを求めるP･･･P=P0+ΔP/2\n"
                                  : "            :Cvを求めるP･･･P=√(P0*(P0+ΔP))\n");
}

}  // namespace

std::string check_list_text(const InputModel& m) {
  EchoText echo;
  echo.Put("業務名称    :%s\n", m.project_name.c_str());
  PutPoints(echo, m);
  PutSoilBlocks(echo, m);
  // The sand table depends on the option being exactly 1, whatever the options section below
  // prints.
  if (m.opt_sand_immediate == 1) PutSandCurves(echo, m);
  PutEmbBlocks(echo, m);
  PutCutBlocks(echo, m);
  PutPointLoads(echo, "集中荷重    :      X         Y    荷重値(kN) 載荷番号 開始日数 施工日数\n",
                m.point_load_count, m.point_loads);
  PutPointLoads(echo, "線荷重      :      X         Y    荷重(kN/m) 載荷番号 開始日数 施工日数\n",
                m.line_load_count, m.line_loads);
  PutStripLoads(echo, m);
  PutPositions(echo, m);
  PutOptions(echo, m);
  return echo.Bytes();
}

std::string check_list_message() {
  // The message stays in UTF-8 and is not converted like the echo text.
  return std::string("チェックリストファイル(") + kCheckListFileName + ")に書き込み出来ません。";
}

}  // namespace setleng
