#include "setleng/reports/consolidation_report.h"

#include "common/format.h"
#include "setleng/reports/consolidation_report_forms.h"
#include "setleng/reports/report_texts.h"
#include "setleng/settlement/final_settlement.h"
#include "setleng/time/time_curve_plot.h"

namespace setleng {
namespace {

using common::FixedText;
using common::Format;
using common::WholeText;
using reportdata::PdtWriter;

// Tenths 10 % .. 90 % (kDeciles) have a day column; the tenth 100 % only
// its settlement.
constexpr int kStageDeciles = 10;

// The forms that differ by the cut-stress option.
struct CutStressForms {
  ConsolidationForm page;
  ConsolidationForm row;
  ConsolidationForm note;
};
constexpr CutStressForms kFormsByCutStress[2] = {
    {ConsolidationForm::kCvPage, ConsolidationForm::kCvRow, ConsolidationForm::kCvNote},
    {ConsolidationForm::kCutCvPage, ConsolidationForm::kCutCvRow, ConsolidationForm::kCutCvNote},
};

std::string unit_number(int block) {
  return WholeText(block + 1, 2);
}

const soil_block_t& unit_block(const EngineRun& run, int j) {
  return run.model.soil_blocks[run.stage_units.block[j]];
}

bool any_unit_with_drains(const EngineRun& run) {
  for (int j = 0; j < run.stage_units.unit_count; ++j) {
    if (has_drains(unit_block(run, j))) return true;
  }
  return false;
}

// Cv of every sublayer in stage m and the pressure it was read at.
void put_cv_table(const EngineRun& run, int m, PdtWriter& pdt) {
  const position_snapshot_t& snap = run.snapshot;
  const stage_results_t& r = run.stage_results;
  const bool cut_stress = run.model.opt_cut_stress == 1;
  const CutStressForms& forms = kFormsByCutStress[cut_stress ? 1 : 0];
  pdt.Page(form_name(forms.page));
  pdt.Field(0, Format("%d 段", m + 1));
  for (int i = 0; i < snap.layer_count; ++i) {
    const soil_block_t& block = run.model.soil_blocks[snap.block[i]];
    pdt.Block(form_name(forms.row));
    pdt.Field(0, unit_number(snap.block[i]));
    pdt.Field(1, soil_type_text(block.soil_type));
    pdt.Field(2, drainage_text(block.drainage));
    pdt.Field(3, FixedText(snap.thickness[i], 6, 3));
    pdt.Field(4, FixedText(snap.p0[i], 7, 3));
    pdt.Field(5, FixedText(snap.pc[i], 7, 3));
    pdt.Field(6, FixedText(snap.stress[m][i], 7, 3));
    if (cut_stress) pdt.Field(9, FixedText(snap.cut_stress[i], 7, 3));
    if (block.soil_type == 0 && snap.method[i] != kMethodNone) {
      pdt.Field(7, FixedText(r.p_cv[m][i], 8, 3));
      pdt.Field(8, FixedText(r.cv[m][i], 8, 6));
    } else {
      pdt.Field(7, kDash4);
      pdt.Field(8, kDash4);
    }
  }
  pdt.Block(form_name(forms.note));
  pdt.Field(0, run.model.opt_cv_pressure == 1 ? "√(P'･(P'+ΔP')) に対する圧密係数（m$U2$Z/日）"
                                              : "P'+ΔP'/2 に対する圧密係数（m$U2$Z/日）");
}

// The stage's own settlement of unit j, "───" for a unit that does not
// consolidate.
std::string unit_settlement(const EngineRun& run, const time_part_t& part, int m, int j) {
  if (!part.units.unit[j].consolidating) return std::string(kDash3);
  return FixedText(run.stage_units.settlement[m][j], 7, 3);
}

// The units of stage m when none has drains: H', drainage length, Cv and
// the stage's own settlement.
void put_plain_units(const EngineRun& run, const time_part_t& part, int m, PdtWriter& pdt) {
  const stage_units_t& su = run.stage_units;
  pdt.Block(form_name(ConsolidationForm::kUnitHead));
  for (int j = 0; j < su.unit_count; ++j) {
    pdt.Block(form_name(ConsolidationForm::kUnitRow));
    pdt.Field(0, unit_number(su.block[j]));
    pdt.Field(1, FixedText(su.h_eq[m][j], 7, 3));
    pdt.Field(2, FixedText(su.drain_length[m][j], 7, 3));
    pdt.Field(3, FixedText(su.cv[m][j], 8, 6));
    pdt.Field(4, unit_settlement(run, part, m, j));
  }
  pdt.Block(form_name(ConsolidationForm::kUnitEnd));
}

// The units of stage m when some have drains: a drained unit shows its
// drain influence diameter de, alpha and Ch = alpha Cv; the others their
// drainage length and Cv. Then the drain factors F and L of the drained
// units, with the unit's H' of the stage.
void put_drained_units(const EngineRun& run, const time_part_t& part, int m, PdtWriter& pdt) {
  const stage_units_t& su = run.stage_units;
  const std::string dash = " " + std::string(kDash3);
  pdt.Block(form_name(ConsolidationForm::kDrainUnitHead));
  for (int j = 0; j < su.unit_count; ++j) {
    const soil_block_t& block = unit_block(run, j);
    pdt.Block(form_name(ConsolidationForm::kDrainUnitRow));
    pdt.Field(0, unit_number(su.block[j]));
    if (auto text = drain_pattern_text(block.improvement)) pdt.Field(1, *text);
    pdt.Field(7, unit_settlement(run, part, m, j));
    if (has_drains(block)) {
      pdt.Field(2, kDash3);
      pdt.Field(3, dash);
      pdt.Field(4, FixedText(su.drain_length[m][j], 7, 3));
      pdt.Field(5, FixedText(block.ch_ratio, 7, 3));
      pdt.Field(6, FixedText(su.cv[m][j], 8, 6));
    } else {
      pdt.Field(2, FixedText(su.drain_length[m][j], 7, 3));
      pdt.Field(3, FixedText(su.cv[m][j], 8, 6));
      pdt.Field(4, kDash3);
      pdt.Field(5, kDash3);
      pdt.Field(6, dash);
    }
  }
  pdt.Block(form_name(ConsolidationForm::kDrainUnitEnd));
  pdt.Block(form_name(ConsolidationForm::kDrainFactorHead));
  for (int j = 0; j < su.unit_count; ++j) {
    pdt.Block(form_name(ConsolidationForm::kDrainFactorRow));
    pdt.Field(0, unit_number(su.block[j]));
    if (has_drains(unit_block(run, j))) {
      const stage_curve_t& stage = part.units.unit[j].stage[m];
      pdt.Field(1, FixedText(stage.f, 8, 3));
      pdt.Field(2, FixedText(stage.l, 8, 3));
    } else {
      pdt.Field(1, dash);
      pdt.Field(2, dash);
    }
  }
  pdt.Block(form_name(ConsolidationForm::kDrainFactorEnd));
}

// The days on which each unit reaches each tenth of stage m's own
// settlement. A day within the stage's construction comes negative; it is
// printed as "※" and its number, and the table then ends with the form that
// explains the mark.
void put_stage_deciles(const EngineRun& run, const time_part_t& part, int m, PdtWriter& pdt) {
  const stage_units_t& su = run.stage_units;
  bool during_construction = false;
  pdt.Reserve(2 * su.unit_count + 5);
  pdt.Block(form_name(ConsolidationForm::kStageDecileHead));
  for (int j = 0; j < su.unit_count; ++j) {
    pdt.Block(form_name(ConsolidationForm::kDecileRow));
    pdt.Field(9, unit_number(su.block[j]));
    const bool active = part.units.unit[j].consolidating;
    for (int k = 0; k < kStageDeciles; ++k) {
      if (!active) {
        if (k < kDeciles) pdt.Field(k, kDash4);
        pdt.Field(k + 10, kDash4);
        continue;
      }
      const decile_day_t& d = part.stage_deciles[m][j][k];
      if (k < kDeciles) {
        if (d.days < 0) {
          pdt.Field(k, Format("※%4d", -d.days));
          during_construction = true;
        } else {
          pdt.Field(k, WholeText(d.days, 6));
        }
      }
      pdt.Field(k + 10, FixedText(d.settlement, 6, 3));
    }
  }
  pdt.Block(form_name(during_construction ? ConsolidationForm::kStageDecileEndMarked
                                          : ConsolidationForm::kStageDecileEnd));
}

// The days on which each unit, and then the whole column, reach each tenth
// of their total settlement; then the settlement-time plot.
void put_total_deciles(const EngineRun& run, const time_part_t& part, int p, PdtWriter& pdt) {
  const stage_units_t& su = run.stage_units;
  const int last = run.snapshot.stage_count - 1;
  pdt.Page(form_name(ConsolidationForm::kTotalDecilePage));
  pdt.Block(form_name(ConsolidationForm::kTotalDecileHead));
  for (int j = 0; j < su.unit_count; ++j) {
    pdt.Block(form_name(ConsolidationForm::kDecileRow));
    pdt.Field(9, unit_number(su.block[j]));
    if (!part.units.unit[j].consolidating) {
      for (int k = 0; k < kDeciles; ++k) {
        pdt.Field(k, kDash4);
        pdt.Field(k + 10, kDash4);
      }
      pdt.Field(19, kDash4);
      continue;
    }
    for (int k = 0; k < kDeciles; ++k) {
      const decile_day_t& d = part.total_deciles[j][k];
      pdt.Field(k, WholeText(d.days, 6));
      pdt.Field(k + 10, FixedText(d.settlement, 6, 3));
    }
    pdt.Field(19, FixedText(su.cum_settlement[last][j], 6, 3));
  }

  const decile_row_t& column = run.time_results.decile[p];
  pdt.Block(form_name(ConsolidationForm::kDecileRow));
  pdt.Field(9, "全");
  for (int k = 0; k < kDeciles; ++k) {
    pdt.Field(k, WholeText(column.days[k], 6));
    pdt.Field(k + 10, FixedText(column.settlement[k], 6, 3));
  }
  pdt.Field(19, FixedText(run.stage_results.stage_total[last], 6, 3));
  pdt.Field(20, "層");
  pdt.Block(form_name(ConsolidationForm::kTotalDecileEnd));
  pdt.Block("", time_curve_plot_name(p));
}

}  // namespace

void write_consolidation_part(const EngineRun& run, int p, const time_part_t& part,
                              PdtWriter& pdt) {
  const bool drains = any_unit_with_drains(run);
  for (int m = 0; m < run.snapshot.stage_count; ++m) {
    put_cv_table(run, m, pdt);
    if (drains) {
      put_drained_units(run, part, m, pdt);
    } else {
      put_plain_units(run, part, m, pdt);
    }
    put_stage_deciles(run, part, m, pdt);
  }
  put_total_deciles(run, part, p, pdt);
}

}  // namespace setleng
