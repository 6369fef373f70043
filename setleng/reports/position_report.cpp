/*
 * Fills the settlement part of the position report through a PdtWriter: a position page, the soil
 * column, one or two stress tables, one page per loaded stage, one or two summaries, and a page
 * record for the settlement plot. Every value comes from the run's snapshot, column, cut column
 * and stage results, so these must still hold position p. The cut-stress option picks the forms,
 * and option 1 adds a cut-stress column. Stage tables have kStagesPerTable columns, and a column
 * past the loaded stages prints a dash run.
 */
#include "setleng/reports/position_report.h"

#include "common/format.h"
#include "exchange/report_files.h"
#include "setleng/geometry/round_to.h"
#include "setleng/reports/position_report_forms.h"
#include "setleng/reports/report_texts.h"
#include "setleng/settlement/final_settlement.h"

namespace setleng {
namespace {

using common::FixedText;
using common::Format;
using common::WholeText;
using reportdata::Cp932Bytes;
using reportdata::PdtWriter;

// Stages per stress table and per summary; a position with more loaded
// stages gets a second one for stages 6 to 10.
constexpr int kStagesPerTable = 5;

// The forms that differ by the cut-stress option (0 subtract pc, 1 subtract
// each sublayer's cut stress, printed in an extra column).
struct CutStressForms {
  PositionForm stress_head;         // stages 1 .. 5
  PositionForm stress_head_second;  // stages 6 .. 10
  PositionForm stress_row;
  PositionForm stage_page;
  PositionForm stage_row;
  PositionForm note_clay_only;  // sand does not settle
  PositionForm note_with_sand;  // sand settles at once
};
// Index 1 holds the cut-stress mode 1 forms, and index 0 holds the forms for every other option
// value.
constexpr CutStressForms kFormsByCutStress[2] = {
    {PositionForm::kStressHead, PositionForm::kStressHeadSecond, PositionForm::kStressRow,
     PositionForm::kStagePage, PositionForm::kStageRow, PositionForm::kNoteClayOnly,
     PositionForm::kNoteWithSand},
    {PositionForm::kCutStressHead, PositionForm::kCutStressHeadSecond, PositionForm::kCutStressRow,
     PositionForm::kCutStagePage, PositionForm::kCutStageRow, PositionForm::kCutNoteClayOnly,
     PositionForm::kCutNoteWithSand},
};

const CutStressForms& forms_of(const InputModel& model) {
  // Any option value other than 1, not only 0, selects the mode 0 forms.
  return kFormsByCutStress[model.opt_cut_stress == 1 ? 1 : 0];
}

std::string block_number(int block) {
  // The 0-based block index prints as its 1-based number two wide, so block 0 prints as 1.
  return WholeText(block + 1, 2);
}

const soil_block_t& block_of(const EngineRun& run, int i) {
  // snapshot.block maps sublayer i to its index in the model's soil blocks.
  return run.model.soil_blocks[run.snapshot.block[i]];
}

// "%7.3lf" of table[m][i] for a loaded stage m, "───" otherwise.
std::string stage_value(const stage_table_t& table, int m, int i, int stage_count) {
  // With 7 loaded stages the second table asks for m = 5 .. 9, and m = 7, 8 and 9 (stages 8 to 10)
  // print dashes.
  if (m >= stage_count) return std::string(kDash3);
  return FixedText(table[m][i], 7, 3);
}

std::string stage_total_value(const stage_results_t& results, int m, int stage_count) {
  if (m >= stage_count) return std::string(kDash3);
  return FixedText(results.stage_total[m], 7, 3);
}

void put_position_page(const EngineRun& run, int p, PdtWriter& pdt) {
  const calc_position_t& position = run.model.positions[p];
  pdt.Page(form_name(PositionForm::kPosition));
  pdt.Field(0, Cp932Bytes{position.name});
  pdt.Field(1, FixedText(position.x, 8, 3));
}

// The cut sublayers first, then the soil sublayers with the effective
// overburden at their top and bottom: the sum of round(H gamma', 0.001)
// over the soil sublayers above (kN/m2); cut sublayers do not count.
void put_column_table(const EngineRun& run, PdtWriter& pdt) {
  pdt.Block(form_name(PositionForm::kColumnHead));
  // Cut sublayers come first and carry no overburden or p0. Their field 7 is the cut pressure and
  // field 8 the fixed label.
  const cut_column_t& cut = run.cut_column;
  for (int i = 0; i < cut.count; ++i) {
    pdt.Block(form_name(PositionForm::kColumnRow));
    pdt.Field(0, FixedText(cut.top[i], 7, 3));
    pdt.Field(1, FixedText(cut.bottom[i], 7, 3));
    pdt.Field(2, FixedText(cut.top[i] - cut.bottom[i], 6, 3));
    pdt.Field(3, FixedText(run.model.cut_blocks[cut.block[i]].unit_weight, 6, 3));
    pdt.Field(4, kDash3);
    pdt.Field(5, kDash3);
    pdt.Field(6, kDash3);
    pdt.Field(7, FixedText(cut.pressure[i], 7, 3));
    pdt.Field(8, "切り土");
  }
  const soil_column_t& column = run.column;
  // The overburden sums only soil sublayers, so the first soil sublayer starts at 0 however much
  // cut lies above it.
  double overburden = 0;
  for (int i = 0; i < column.count; ++i) {
    const soil_block_t& block = run.model.soil_blocks[column.block[i]];
    const double h = column.top[i] - column.bottom[i];
    const double above = overburden;
    // Example: h 2.0 with unit weight 8.5 adds 17.000, and a next sublayer of 1.5 with 7.0 reads
    // 17.000 at its top and 27.500 at its bottom.
    overburden += round_to(h * block.unit_weight, 0.001);
    pdt.Block(form_name(PositionForm::kColumnRow));
    pdt.Field(0, FixedText(column.top[i], 7, 3));
    pdt.Field(1, FixedText(column.bottom[i], 7, 3));
    pdt.Field(2, FixedText(h, 6, 3));
    pdt.Field(3, FixedText(block.unit_weight, 6, 3));
    pdt.Field(4, FixedText(above, 7, 3));
    pdt.Field(5, FixedText(overburden, 7, 3));
    pdt.Field(6, FixedText(column.p0[i], 7, 3));
    pdt.Field(7, kDash3);
    pdt.Field(8, soil_type_text(block.soil_type));
  }
}

// Stress increase after stages first + 1 .. first + 5 (kN/m2).
void put_stress_table(const EngineRun& run, int first, PdtWriter& pdt) {
  const position_snapshot_t& snap = run.snapshot;
  const CutStressForms& forms = forms_of(run.model);
  const bool cut_stress = run.model.opt_cut_stress == 1;
  pdt.Reserve(snap.layer_count + 4);
  pdt.Block(form_name(PositionForm::kSpacer));
  // A first of 0 takes the heading for stages 1 .. 5, and any other first takes the heading for
  // stages 6 .. 10.
  pdt.Block(form_name(first == 0 ? forms.stress_head : forms.stress_head_second));
  for (int i = 0; i < snap.layer_count; ++i) {
    pdt.Block(form_name(forms.stress_row));
    pdt.Field(0, block_number(snap.block[i]));
    pdt.Field(1, FixedText(snap.p0[i], 7, 3));
    pdt.Field(2, FixedText(snap.pc[i], 7, 3));
    // Field 8 is printed only on the cut-stress forms; fields 3 .. 7 are the five stage columns.
    if (cut_stress) pdt.Field(8, FixedText(snap.cut_stress[i], 7, 3));
    for (int k = 0; k < kStagesPerTable; ++k) {
      pdt.Field(3 + k, stage_value(snap.stress, first + k, i, snap.stage_count));
    }
  }
}

// Fields 05 .. 08 of a sublayer's row on a stage page: the void ratios,
// Mv or Cc its method works with.
void put_method_values(const stage_results_t& r, int method, int m, int i, PdtWriter& pdt) {
  // Each method prints only the values it works with, and the other cells get the dash run of
  // their column's width; an unknown code gets dashes in all four.
  switch (method) {
    case kMethodELogP:
    case kMethodHough:
      pdt.Field(5, FixedText(r.e0[m][i], 6, 3));
      pdt.Field(6, FixedText(r.e1[m][i], 6, 3));
      pdt.Field(7, kDash4);
      pdt.Field(8, kDash3);
      break;
    case kMethodCc:
      pdt.Field(5, FixedText(r.e0[m][i], 6, 3));
      pdt.Field(6, kDash3);
      pdt.Field(7, kDash4);
      pdt.Field(8, FixedText(r.cc[m][i], 6, 4));
      break;
    case kMethodMv:
      pdt.Field(5, kDash3);
      pdt.Field(6, kDash3);
      pdt.Field(7, FixedText(r.mv[m][i], 8, 6));
      pdt.Field(8, kDash3);
      break;
    default:
      pdt.Field(5, kDash3);
      pdt.Field(6, kDash3);
      pdt.Field(7, kDash4);
      pdt.Field(8, kDash3);
      break;
  }
}

// Fields 03 .. 05 of a sublayer's settlement row: the method's own term
// (strain, dP' in kN/m2, or log pressure ratio) in its column. A sand
// method without immediate sand settlement has none.
void put_method_term(const EngineRun& run, int method, int m, int i, PdtWriter& pdt) {
  const double term = run.stage_results.method_term[m][i];
  const bool sand_settles = run.model.opt_sand_immediate == 1;
  // Hough shares the strain column with e-log p, and DeBeer shares the log-ratio column with Cc,
  // only when sand settles at once. Without that they fall through, like kMethodNone, to an
  // all-dash row.
  if (method == kMethodELogP || (method == kMethodHough && sand_settles)) {
    pdt.Field(3, FixedText(term, 6, 4));
    pdt.Field(4, kDash4);
    pdt.Field(5, kDash4);
  } else if (method == kMethodCc || (method == kMethodDeBeer && sand_settles)) {
    pdt.Field(3, kDash3);
    pdt.Field(4, kDash4);
    pdt.Field(5, FixedText(term, 8, 5));
  } else if (method == kMethodMv) {
    pdt.Field(3, kDash3);
    pdt.Field(4, FixedText(term, 8, 4));
    pdt.Field(5, kDash4);
  } else {
    pdt.Field(3, kDash3);
    pdt.Field(4, kDash4);
    pdt.Field(5, kDash4);
  }
}

void put_stage_page(const EngineRun& run, int m, PdtWriter& pdt) {
  const position_snapshot_t& snap = run.snapshot;
  const stage_results_t& r = run.stage_results;
  const InputModel& model = run.model;
  const CutStressForms& forms = forms_of(model);
  const bool cut_stress = model.opt_cut_stress == 1;

  pdt.Page(form_name(forms.stage_page));
  // The page heading carries the 1-based stage number, so m 0 prints as stage 1.
  pdt.Field(0, Format("%d 段", m + 1));
  for (int i = 0; i < snap.layer_count; ++i) {
    pdt.Block(form_name(forms.stage_row));
    pdt.Field(0, block_number(snap.block[i]));
    pdt.Field(1, soil_type_text(block_of(run, i).soil_type));
    put_method_values(r, snap.method[i], m, i, pdt);
    pdt.Field(2, FixedText(snap.p0[i], 7, 3));
    pdt.Field(3, FixedText(snap.pc[i], 7, 3));
    pdt.Field(4, FixedText(snap.stress[m][i], 7, 3));
    if (cut_stress) pdt.Field(9, FixedText(snap.cut_stress[i], 7, 3));
  }

  pdt.Block(form_name(PositionForm::kSpacer));
  pdt.Block(form_name(PositionForm::kSettlementHead));
  for (int i = 0; i < snap.layer_count; ++i) {
    const int method = snap.method[i];
    pdt.Block(form_name(PositionForm::kSettlementRow));
    pdt.Field(0, block_number(snap.block[i]));
    pdt.Field(2, FixedText(snap.thickness[i], 6, 3));
    // A sublayer without a method shows no settlement, but its thickness, reduction factor and
    // method text still print.
    if (method == kMethodNone) {
      pdt.Field(6, kDash3);
    } else {
      pdt.Field(6, FixedText(r.settlement[m][i], 7, 3));
    }
    pdt.Field(7, FixedText(block_of(run, i).reduction_factor, 7, 3));
    pdt.Field(1, sublayer_method_text(method, model.opt_sand_immediate));
    put_method_term(run, method, m, i, pdt);
  }
  pdt.Block(form_name(PositionForm::kSettlementTotal));
  // stage_total[m] is the position's settlement after stage m + 1, taken from the stage results.
  pdt.Field(0, FixedText(r.stage_total[m], 7, 3));

  // The note names the pressure Mv is taken at: the root of P'(P'+ΔP') when opt_mv_pressure is 1,
  // and P'+ΔP'/2 otherwise.
  pdt.Block(form_name(model.opt_sand_immediate == 1 ? forms.note_with_sand : forms.note_clay_only));
  pdt.Field(0, model.opt_mv_pressure == 1 ? "√(P'･(P'+ΔP')) に対する体積圧縮係数"
                                          : "P'+ΔP'/2 に対する体積圧縮係数");
}

// Settlement of every sublayer after stages first + 1 .. first + 5 and the
// position's total after each (m).
void put_summary(const EngineRun& run, int first, PdtWriter& pdt) {
  const position_snapshot_t& snap = run.snapshot;
  const stage_results_t& r = run.stage_results;
  const int n = snap.stage_count;
  // The first summary opens a new page; the second follows on the same page after a spacer.
  if (first == 0) {
    pdt.Page(form_name(PositionForm::kSpacer));
    pdt.Block(form_name(PositionForm::kSummaryHead));
  } else {
    pdt.Block(form_name(PositionForm::kSpacer));
    pdt.Block(form_name(PositionForm::kSummaryHeadSecond));
  }
  for (int i = 0; i < snap.layer_count; ++i) {
    const int method = snap.method[i];
    pdt.Block(form_name(PositionForm::kSummaryRow));
    pdt.Field(0, block_number(snap.block[i]));
    pdt.Field(8, soil_type_text(block_of(run, i).soil_type));
    pdt.Field(1, sublayer_method_text(method, run.model.opt_sand_immediate));
    pdt.Field(2, FixedText(snap.thickness[i], 6, 3));
    for (int k = 0; k < kStagesPerTable; ++k) {
      // A sublayer without a method prints dashes even in the columns of loaded stages, while the
      // total row below still shows every loaded stage.
      if (method == kMethodNone) {
        pdt.Field(3 + k, kDash3);
      } else {
        pdt.Field(3 + k, stage_value(r.settlement, first + k, i, n));
      }
    }
  }
  pdt.Block(form_name(PositionForm::kSummaryTotal));
  // The total row has fields 0 .. 4, one per stage column of this half.
  for (int k = 0; k < kStagesPerTable; ++k) pdt.Field(k, stage_total_value(r, first + k, n));
}

}  // namespace

std::string position_report_name(int p) {
  // The file name carries p + 1, so position 0 writes file number 01.
  return exchange::kPositionReport.Name(p + 1);
}

std::string position_plot_name(int p) {
  return exchange::kSettlementPlot.Name(p + 1);
}

reportdata::PdtWriter start_position_report(const EngineRun& run, int p) {
  return PdtWriter(Format("沈下算出点-No.%02d", p + 1), reportdata::EngineStampLine(run.stamp));
}

void write_settlement_part(const EngineRun& run, int p, PdtWriter& pdt) {
  // n is the count of loaded stages. Only when n exceeds 5 is a second stress table and a second
  // summary added, and that one covers stages 6 to 10.
  const int n = run.snapshot.stage_count;
  put_position_page(run, p, pdt);
  put_column_table(run, pdt);
  put_stress_table(run, 0, pdt);
  if (n > kStagesPerTable) put_stress_table(run, kStagesPerTable, pdt);
  for (int m = 0; m < n; ++m) put_stage_page(run, m, pdt);
  put_summary(run, 0, pdt);
  if (n > kStagesPerTable) put_summary(run, kStagesPerTable, pdt);
  // The closing page record names no form and points at the position's settlement plot file by
  // name.
  pdt.Page("", position_plot_name(p));
}

}  // namespace setleng
