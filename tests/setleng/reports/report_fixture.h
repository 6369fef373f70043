#pragma once
// A run of the engine built in code, as the driver leaves it after the stage
// loop of position 0, with every optional part of the reports in use: cut
// blocks, a layer with vertical drains, a sand layer, every settlement
// method, two embankments and every kind of load; and a time part with
// scripted decile days.
//
// Section at position 0 (x = 10.5), from the top (elevations m):
//   cut K1      3.000 ..  0.000  gamma 18    pressure 54
//   A (clay, e-LogP, drains)   0.000 .. -2.000 and -2.000 .. -5.000, gamma' 7
//   B (sand, B.K.Hough, N 15) -5.000 .. -8.000, gamma' 9
//   C (clay, Mv, one face)    -8.000 .. -9.500, gamma' 8
//   D (clay, Cc)              -9.500 .. -10.251, gamma' 6.5
//   E (clay, none)           -10.251 .. -11.000, gamma' 10
// Units {A upper}, {A lower}, {C}, {D}; two loaded stages.
#include <memory>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "reportdata/pdt_writer.h"
#include "setleng/results/engine_run.h"
#include "setleng/settlement/final_settlement.h"
#include "setleng/time/time_part.h"
#include "setleng/time/unit_curves.h"

namespace test {

inline std::string Sjis(const std::string& utf8) {
  return common::ToCp932(utf8);
}

inline void SetCurve(setleng::soil_curve_t& c, const std::vector<double>& p,
                     const std::vector<double>& v) {
  c.count = static_cast<int>(p.size());
  for (std::size_t k = 0; k < p.size(); ++k) {
    c.p[k] = p[k];
    c.value[k] = v[k];
  }
}

inline void SetBlock(setleng::soil_block_t& b, int soil_type, const char* name, double gamma,
                     double n_value, int method, int drainage, double cc) {
  b.soil_type = static_cast<std::int16_t>(soil_type);
  b.name = Sjis(name);
  b.unit_weight = gamma;
  b.n_value = n_value;
  b.method = static_cast<std::int16_t>(method);
  b.drainage = static_cast<std::int16_t>(drainage);
  b.cc = cc;
  b.reduction_factor = 1.0;
}

inline void FillModel(setleng::InputModel& m) {
  using namespace setleng;
  m.project_name = Sjis("試験業務");
  m.leave_days = 180;
  m.opt_sand_immediate = 1;
  m.opt_cut_preload = 1;
  m.opt_cut_stress = 0;
  m.opt_cv_pressure = 1;

  m.soil_count = 6;
  SetBlock(m.soil_blocks[0], 0, "粘土A", 7, 2, kMethodELogP, 0, 0.85);
  SetBlock(m.soil_blocks[1], 1, "砂B", 9, 15, kMethodHough, 1, 0);
  SetBlock(m.soil_blocks[2], 0, "粘土C", 8, 3, kMethodMv, 1, 0);
  SetBlock(m.soil_blocks[3], 0, "粘土D", 6.5, 4, kMethodCc, 0, 0.5);
  SetBlock(m.soil_blocks[4], 0, "固結E", 10, 30, kMethodNone, 0, 0);
  SetBlock(m.soil_blocks[5], 1, "砂F", 9.5, 60, kMethodDeBeer, 0, 0);
  for (int b = 0; b < m.soil_count; ++b) {
    m.soil_blocks[b].elogp_curve = m.soil_blocks[b].mv_curve = m.soil_blocks[b].cv_curve =
        static_cast<std::int16_t>(b + 1);
  }
  soil_block_t& a = m.soil_blocks[0];
  a.improvement = 1;
  a.drain_spacing = 1.2;
  a.drain_diameter = 0.05;
  a.ch_ratio = 2;
  a.kc_kw = 0.001;
  a.stress_ratio = 3;
  a.replace_ratio = 0.1;
  a.reduction_factor = 0.9;

  SetCurve(m.elogp_curves[1], {10, 50, 100}, {2.1, 1.9, 1.75});
  SetCurve(m.cv_curves[1], {10, 40, 80, 160}, {0.02, 0.015, 0.012, 0.01});
  SetCurve(m.mv_curves[3], {20, 200}, {0.002, 0.0005});
  SetCurve(m.cv_curves[3], {20, 100, 200}, {0.03, 0.02, 0.018});
  SetCurve(m.elogp_curves[4], {20, 200}, {1.5, 1.2});
  SetCurve(m.cv_curves[4], {20}, {0.025});
  for (int c = 1; c <= 5; ++c) {
    SetCurve(m.hough_curves[c], {10, 100, 1000}, {1.0 - 0.05 * c, 0.95 - 0.05 * c, 0.9 - 0.05 * c});
  }

  m.cut_count = 1;
  m.cut_blocks[0].name = Sjis("切土K1");
  m.cut_blocks[0].unit_weight = 18;

  m.emb_count = 2;
  m.emb_blocks[0] = {Sjis("盛土1"), 19, 0, 0, 0, {}, 1, 0, 30};
  m.emb_blocks[1] = {Sjis("盛土2"), 19.5, 0, 0, 0, {}, 2, 120, 60};
  m.point_load_count = 1;
  m.point_loads[0] = {12.5, 1.0, 100, 1, 0, 30};
  m.line_load_count = 1;
  m.line_loads[0] = {20, 1.5, 15, 2, 120, 60};
  m.strip_load_count = 1;
  m.strip_loads[0] = {5, 1, 15, 1.5, 10, 1, 0, 30};

  m.position_count = 2;
  m.positions[0] = {Sjis("中央"), 10.5, 54};
  m.positions[1] = {Sjis("法尻"), 25, 0};
}

// The records of position 0 after its two loaded stages.
inline void FillPosition(setleng::EngineRun& run) {
  using namespace setleng;
  cut_column_t& cut = run.cut_column;
  cut.count = 1;
  cut.block[0] = 0;
  cut.top[0] = 3;
  cut.bottom[0] = 0;
  cut.pressure[0] = 54;

  struct Layer {
    int block;
    double top, bottom, p0;
    int method;
  };
  const Layer layers[] = {
      {0, 0, -2, 7, kMethodELogP},           {0, -2, -5, 24.5, kMethodELogP},
      {1, -5, -8, 48.5, kMethodHough},       {2, -8, -9.5, 68, kMethodMv},
      {3, -9.5, -10.251, 76.438, kMethodCc}, {4, -10.251, -11, 82.375, kMethodNone}};
  soil_column_t& col = run.column;
  position_snapshot_t& snap = run.snapshot;
  col.count = snap.layer_count = 6;
  snap.stage_count = 2;
  for (int i = 0; i < 6; ++i) {
    const Layer& l = layers[i];
    col.block[i] = snap.block[i] = l.block;
    col.top[i] = l.top;
    col.bottom[i] = l.bottom;
    col.p0[i] = snap.p0[i] = l.p0;
    snap.pc[i] = 54;
    snap.method[i] = l.method;
    snap.thickness[i] = l.top - l.bottom;
    snap.cut_stress[i] = -20 + i;
    for (int m = 0; m < 2; ++m) snap.stress[m][i] = 30 - 2 * i + 25 * m;
  }

  stage_results_t& r = run.stage_results;
  for (int m = 0; m < 2; ++m) {
    r.e0[m] = {2.05, 1.98, 0.8, 0, 1.42, 0};
    r.e1[m] = {1.95 - 0.05 * m, 1.9 - 0.05 * m, 0.79 - 0.01 * m, 0, 0, 0};
    r.mv[m][3] = 0.0012 - 0.0001 * m;
    r.cc[m][4] = 0.5;
    r.method_term[m] = {0.0328 + 0.01 * m, 0.0268 + 0.01 * m, 0.0056 + 0.001 * m,
                        26.0 + 25 * m,     0.12345 + 0.1 * m, 0};
    r.settlement[m] = {0.059 + 0.02 * m, 0.072 + 0.03 * m, 0.017 + 0.003 * m,
                       0.047 + 0.03 * m, 0.018 + 0.01 * m, 0};
    r.p_cv[m] = {35.123 + m, 52.5 + m, 61, 80.25 + m, 90.5 + m, 95};
    r.cv[m] = {0.0145, 0.0131, 0, 0.0215, 0.025, 0};
  }
  r.stage_total = {0.213, 0.306};

  stage_units_t& u = run.stage_units;
  u.unit_count = 4;
  u.start_day = {0, 120};
  u.build_days = {30, 60};
  u.block = {0, 0, 2, 3};
  for (int m = 0; m < 2; ++m) {
    u.cv[m] = {0.029, 0.0262, 0.0215, 0.025};
    u.h_eq[m] = {2, 3, 1.5, 0.75};
    u.drain_length[m] = {1.26, 1.26, 1.5, 0.375};
    u.settlement[m] = {0.059 + 0.02 * m, 0.072 + 0.03 * m, 0.047 + 0.03 * m, 0.018 + 0.01 * m};
  }
  u.cum_settlement[0] = u.settlement[0];
  for (int j = 0; j < 4; ++j) u.cum_settlement[1][j] = u.settlement[0][j] + u.settlement[1][j];
}

inline std::unique_ptr<setleng::EngineRun> MakeRun() {
  auto run = std::make_unique<setleng::EngineRun>();
  run->stamp = {26, 1, 5, 9, 7, 30};
  FillModel(run->model);
  FillPosition(*run);
  return run;
}

// The time part of position 0 with scripted decile days, and the whole
// column's tenths in the run's time results. Single-stage days
// 100 s + 10 (k + 1) + u at 0.001 (k + 1) + 0.1 u m, except the 10 % day of
// unit 0 in stage 0, reached during construction on day 5 (-5). Total days
// chained from day 1, each tenth 7 days after the one before, at
// 0.01 (k + 1) m. The column reaches tenth k + 1 on day 20 (k + 1) at
// 0.0306 (k + 1) m.
inline std::unique_ptr<setleng::time_part_t> MakeTimePart(setleng::EngineRun& run,
                                                          bool negative_first_day = true) {
  using namespace setleng;
  auto part = std::make_unique<time_part_t>();
  part->present = true;
  part->units = build_unit_curves(run.model, run.snapshot, run.stage_units);
  for (int u = 0; u < run.stage_units.unit_count; ++u) {
    if (!part->units.unit[u].consolidating) continue;
    for (int s = 0; s < run.snapshot.stage_count; ++s) {
      for (int k = 0; k < 10; ++k) {
        part->stage_deciles[s][u][k] = {100 * s + 10 * (k + 1) + u, 0.001 * (k + 1) + 0.1 * u};
      }
    }
    for (int k = 0; k < 9; ++k) part->total_deciles[u][k] = {1 + 7 * (k + 1), 0.01 * (k + 1)};
  }
  if (negative_first_day) part->stage_deciles[0][0][0] = {-5, 0.0059};
  part->greatest_day = 64;
  decile_row_t& row = run.time_results.decile[0];
  for (int k = 0; k < 9; ++k) {
    row.days[k] = 20 * (k + 1);
    row.settlement[k] = 0.0306 * (k + 1);
  }
  return part;
}

// The report's lines in UTF-8; every line must end with CR LF.
inline std::vector<std::string> ReportLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back("<no CR LF>" + bytes.substr(pos));
      break;
    }
    lines.push_back(common::FromCp932(bytes.substr(pos, end - pos)));
    pos = end + 2;
  }
  return lines;
}

// Only the page, block and reserve records: the form sequence of a report.
inline std::vector<std::string> FormLines(const std::vector<std::string>& lines) {
  std::vector<std::string> forms;
  for (const auto& line : lines) {
    if (line.rfind("$", 0) == 0) forms.push_back(line);
  }
  return forms;
}

// The field lines after the nth (0-based) record equal to head, up to the
// next record.
inline std::vector<std::string> FieldsAfter(const std::vector<std::string>& lines,
                                            const std::string& head, int nth = 0) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != head || nth-- > 0) continue;
    std::vector<std::string> fields;
    for (std::size_t j = i + 1; j < lines.size() && lines[j].rfind("$", 0) != 0; ++j) {
      fields.push_back(lines[j]);
    }
    return fields;
  }
  return {"<no " + head + ">"};
}

}  // namespace test
