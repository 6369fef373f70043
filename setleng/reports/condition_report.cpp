/*
 * Builds the condition report in a PdtWriter. condition_report opens the job page, then each put_
 * function appends its part in a fixed order: layers, drains, curves, embankments, point, line and
 * strip loads, plot pages and result lines. Each table is a head form, then one row form per item
 * whose numbered fields take the printed texts, and for some tables an end form. Tables with a
 * known row count first call Reserve with their rows plus kTableHeadLines. The drain, embankment
 * and load tables are left out when they have no rows.
 */
#include "setleng/reports/condition_report.h"

#include <algorithm>
#include <string>

#include "common/format.h"
#include "exchange/report_files.h"
#include "setleng/reports/condition_report_forms.h"
#include "setleng/reports/report_texts.h"
#include "setleng/settlement/curve_lookup.h"
#include "setleng/settlement/final_settlement.h"

namespace setleng {
namespace {

using common::FixedText;
using common::Format;
using common::WholeText;
using reportdata::Cp932Bytes;
using reportdata::PdtWriter;

// Heading lines of every table beside its rows, for the reserve records.
constexpr int kTableHeadLines = 4;

// Cv is stored in m2/day and printed in cm2/day.
constexpr double kCvPrintScale = 10000;

// Soil blocks are numbered from 1 in field 0.
void put_layer_table(const InputModel& m, PdtWriter& pdt) {
  pdt.Block(form_name(ConditionForm::kLayerHead));
  for (int b = 0; b < m.soil_count; ++b) {
    const soil_block_t& block = m.soil_blocks[b];
    pdt.Block(form_name(ConditionForm::kLayerRow));
    pdt.Field(0, WholeText(b + 1, 3));
    pdt.Field(7, Cp932Bytes{block.name});
    pdt.Field(1, soil_type_text(block.soil_type));
    // The method field stays blank when method_text has no text for this method and sand option.
    if (auto text = method_text(block.method, m.opt_sand_immediate)) pdt.Field(2, *text);
    pdt.Field(3, drainage_text(block.drainage));
    pdt.Field(4, FixedText(block.unit_weight, 7, 3));
    pdt.Field(5, FixedText(block.n_value, 4, 1));
    pdt.Field(6, FixedText(block.cc, 8, 3));
  }
  // Cut blocks follow only when opt_cut_preload is set. Each is marked "*" and its number, for
  // example "* 2" for the second, with dashes in the method, drainage, N and Cc fields.
  if (m.opt_cut_preload != 0) {
    for (int b = 0; b < m.cut_count; ++b) {
      const cut_block_t& block = m.cut_blocks[b];
      pdt.Block(form_name(ConditionForm::kLayerRow));
      pdt.Field(0, Format("*%2d", b + 1));
      pdt.Field(1, "切り土");
      pdt.Field(2, kDash5);
      pdt.Field(3, kDash3);
      pdt.Field(4, FixedText(block.unit_weight, 7, 3));
      pdt.Field(5, kDash2);
      pdt.Field(6, kDash4);
      pdt.Field(7, Cp932Bytes{block.name});
    }
  }
  pdt.Block(form_name(ConditionForm::kTableEnd));
}

void put_drain_table(const InputModel& m, PdtWriter& pdt) {
  const auto begin = m.soil_blocks.begin();
  // The whole drain table, head and end included, is left out when no soil block has drains. Rows
  // appear only for blocks with drains, keeping their soil block numbers.
  if (std::none_of(begin, begin + m.soil_count,
                   [](const soil_block_t& b) { return has_drains(b); })) {
    return;
  }
  pdt.Block(form_name(ConditionForm::kDrainHead));
  for (int b = 0; b < m.soil_count; ++b) {
    const soil_block_t& block = m.soil_blocks[b];
    if (!has_drains(block)) continue;
    pdt.Block(form_name(ConditionForm::kDrainRow));
    pdt.Field(0, WholeText(b + 1, 3));
    if (auto text = drain_pattern_short_text(block.improvement)) pdt.Field(1, *text);
    pdt.Field(2, FixedText(block.drain_spacing, 8, 3));
    pdt.Field(3, FixedText(block.drain_diameter, 8, 3));
    pdt.Field(4, FixedText(block.ch_ratio, 8, 3));
    pdt.Field(5, FixedText(block.kc_kw, 8, 6));
    pdt.Field(6, FixedText(block.stress_ratio, 8, 3));
    pdt.Field(7, FixedText(block.replace_ratio, 8, 3));
  }
  pdt.Block(form_name(ConditionForm::kDrainEnd));
}

// Point k (0-based) of a curve into two fields, when the curve has it.
void put_point(const soil_curve_t& curve, int k, int pressure_field, int value_field,
               const char* value_format, double scale, PdtWriter& pdt) {
  // A curve shorter than the table leaves both of its fields blank on the rows beyond its last
  // point.
  if (k >= curve.count) return;
  pdt.Field(pressure_field, FixedText(curve.p[k], 8, 3));
  pdt.Field(value_field, Format(value_format, curve.value[k] * scale));
}

// The consolidation curves of soil block b: e-LogP (methods 0 and 1) or
// LogMv-LogP (method 2) beside LogCv-LogP, or the B.K.Hough curve of the
// block's density class (method 3).
void put_curve_table(const InputModel& m, int b, PdtWriter& pdt) {
  const soil_block_t& block = m.soil_blocks[b];
  const soil_curve_t& elogp = curve_number(m.elogp_curves, block.elogp_curve);
  const soil_curve_t& mv = curve_number(m.mv_curves, block.mv_curve);
  const soil_curve_t& cv = curve_number(m.cv_curves, block.cv_curve);
  const bool hough = block.method == kMethodHough;
  const soil_curve_t& hough_curve = curve_number(m.hough_curves, hough_class(block.n_value));
  // The sand table's rows follow curve 1; all five curves have its count.
  const soil_curve_t& main = hough                       ? curve_number(m.hough_curves, 1)
                             : block.method == kMethodMv ? mv
                                                         : elogp;
  // For example, 7 e-LogP points and 9 Cv points give 9 rows, the last two with only Cv. A Hough
  // table takes the count of Hough curve 1.
  const int rows = hough ? main.count : std::max(main.count, cv.count);

  pdt.Reserve(rows + kTableHeadLines);
  pdt.Block(form_name(hough ? ConditionForm::kSandCurveHead : ConditionForm::kCurveHead));
  pdt.Field(0, Cp932Bytes{Format("%2d:", b + 1) + block.name});
  // Mv curves label their value columns LogMv and Mv and print the unit. Other methods label them
  // e, and a Hough head also names the density class that hough_class derives from the N value.
  if (block.method == kMethodMv) {
    pdt.Field(1, "LogMv");
    pdt.Field(2, "Mv");
    pdt.Field(3, "(m$U2$Z/kN)");
  } else {
    pdt.Field(1, "e");
    pdt.Field(2, "e");
    if (hough) pdt.Field(4, density_class_text(hough_class(block.n_value)));
  }

  for (int k = 0; k < rows; ++k) {
    pdt.Block(form_name(hough ? ConditionForm::kSandCurveRow : ConditionForm::kCurveRow));
    pdt.Field(0, WholeText(k + 1, 3));
    // Hough rows print only the pressure and e of the block's density-class curve and skip the Cv
    // columns.
    if (hough) {
      pdt.Field(1, FixedText(hough_curve.p[k], 8, 3));
      pdt.Field(2, FixedText(hough_curve.value[k], 8, 3));
      continue;
    }
    if (block.method == kMethodMv) {
      // Mv prints with six decimals, e with three.
      put_point(mv, k, 1, 2, "%8.6lf", 1, pdt);
    } else {
      put_point(elogp, k, 1, 2, "%8.3lf", 1, pdt);
    }
    // Cv is multiplied by kCvPrintScale; for example, 0.0025 m2/day prints as "  25.000".
    put_point(cv, k, 3, 4, "%8.3lf", kCvPrintScale, pdt);
  }
  pdt.BareReserve();
  pdt.Block(form_name(ConditionForm::kTableEnd));
}

// A curve table for every layer that consolidates or settles at once by a
// curve: e-LogP, Cc, Mv and, with immediate sand settlement, B.K.Hough.
void put_curve_tables(const InputModel& m, PdtWriter& pdt) {
  for (int b = 0; b < m.soil_count; ++b) {
    const soil_block_t& block = m.soil_blocks[b];
    // A sand block (soil_type not 0) gets a table only when opt_sand_immediate is set. A clay
    // block always does, provided its method lies in kMethodELogP .. kMethodHough.
    if (block.soil_type != 0 && m.opt_sand_immediate == 0) continue;
    if (block.method < kMethodELogP || block.method > kMethodHough) continue;
    put_curve_table(m, b, pdt);
  }
}

void put_embankments(const InputModel& m, PdtWriter& pdt) {
  // With no embankment there is no table; this table and the load tables write no end form.
  if (m.emb_count < 1) return;
  pdt.Reserve(m.emb_count + kTableHeadLines);
  pdt.Block(form_name(ConditionForm::kEmbankmentHead));
  for (int b = 0; b < m.emb_count; ++b) {
    const emb_block_t& block = m.emb_blocks[b];
    pdt.Block(form_name(ConditionForm::kEmbankmentRow));
    pdt.Field(0, WholeText(b + 1, 3));
    pdt.Field(1, FixedText(block.unit_weight, 8, 3));
    pdt.Field(2, WholeText(block.start_day, 8));
    pdt.Field(3, WholeText(block.build_days, 8));
    pdt.Field(7, Cp932Bytes{block.name});
  }
}

// count is taken as given and must not exceed kMaxLoads.
void put_point_loads(const std::array<point_load_t, kMaxLoads>& loads, int count,
                     ConditionForm head, PdtWriter& pdt) {
  if (count < 1) return;
  pdt.Reserve(count + kTableHeadLines);
  pdt.Block(form_name(head));
  for (int i = 0; i < count; ++i) {
    const point_load_t& load = loads[i];
    pdt.Block(form_name(ConditionForm::kLoadRow));
    pdt.Field(0, WholeText(i + 1, 3));
    pdt.Field(1, FixedText(load.x, 8, 3));
    pdt.Field(2, FixedText(load.y, 8, 3));
    pdt.Field(3, FixedText(load.value, 8, 3));
    pdt.Field(4, WholeText(load.start_day, 8));
    pdt.Field(5, WholeText(load.build_days, 8));
  }
}

void put_strip_loads(const InputModel& m, PdtWriter& pdt) {
  if (m.strip_load_count < 1) return;
  pdt.Reserve(m.strip_load_count + kTableHeadLines);
  pdt.Block(form_name(ConditionForm::kStripLoadHead));
  for (int i = 0; i < m.strip_load_count; ++i) {
    const strip_load_t& load = m.strip_loads[i];
    pdt.Block(form_name(ConditionForm::kStripLoadRow));
    pdt.Field(0, WholeText(i + 1, 3));
    pdt.Field(1, FixedText(load.x_left, 8, 3));
    pdt.Field(2, FixedText(load.y_left, 8, 3));
    pdt.Field(3, FixedText(load.x_right, 8, 3));
    pdt.Field(4, FixedText(load.y_right, 8, 3));
    pdt.Field(5, FixedText(load.value, 8, 3));
    pdt.Field(6, WholeText(load.start_day, 8));
    pdt.Field(7, WholeText(load.build_days, 8));
  }
}

// The section plot, the plot of the greatest settlement and the viewer's
// own sample plot, one page each.
void put_plot_pages(PdtWriter& pdt) {
  // The first two pages name plot files with an empty form; the third pairs the time-correction
  // form with the viewer's own plot.
  pdt.Page("", exchange::kSectionPlot);
  pdt.Page("", exchange::kGreatestSettlementPlot);
  pdt.Page(form_name(ConditionForm::kTimeCorrection), kTimeCorrectionPlot);
}

// One line per position. With a leave period the lines also give the
// settlement on that day and what remains after it (m).
void put_results(const EngineRun& run, PdtWriter& pdt) {
  const InputModel& m = run.model;
  const time_results_t& results = run.time_results;
  // A leave period of one day or more switches to the forms that print its day count, and the
  // settlement on that day and the remainder for each position.
  const bool leave_period = results.leave_days >= 1;
  if (leave_period) {
    pdt.Page(form_name(ConditionForm::kResultsWithLeave));
    pdt.Field(0, WholeText(results.leave_days, 0));
  } else {
    pdt.Page(form_name(ConditionForm::kResults));
  }
  for (int p = 0; p < m.position_count; ++p) {
    // results.position must hold an entry for each of the model's position_count positions.
    const position_result_t& r = results.position[p];
    pdt.Block(
        form_name(leave_period ? ConditionForm::kResultRowWithLeave : ConditionForm::kResultRow));
    pdt.Field(0, Cp932Bytes{m.positions[p].name});
    if (leave_period) {
      pdt.Field(1, FixedText(r.settlement_at_day, 1, 3));
      pdt.Field(2, FixedText(r.residual, 1, 3));
    }
    pdt.Field(3, FixedText(r.final_settlement, 1, 3));
    pdt.Field(4, WholeText(r.days_90, 0));
  }
}

}  // namespace

PdtWriter condition_report(const EngineRun& run) {
  const InputModel& m = run.model;
  // The report's title and the engine stamp line go to the writer's constructor, and the job page
  // opens first.
  PdtWriter pdt("検討条件", reportdata::EngineStampLine(run.stamp));
  pdt.Page(form_name(ConditionForm::kJob));
  pdt.Field(0, Cp932Bytes{m.project_name});
  put_layer_table(m, pdt);
  put_drain_table(m, pdt);
  put_curve_tables(m, pdt);
  put_embankments(m, pdt);
  // Point and line loads share put_point_loads and the kLoadRow form; only the head form tells
  // them apart.
  put_point_loads(m.point_loads, m.point_load_count, ConditionForm::kPointLoadHead, pdt);
  put_point_loads(m.line_loads, m.line_load_count, ConditionForm::kLineLoadHead, pdt);
  put_strip_loads(m, pdt);
  put_plot_pages(pdt);
  // The result lines come last and read run.time_results, so the time results of every position
  // must be filled before this call.
  put_results(run, pdt);
  return pdt;
}

}  // namespace setleng
