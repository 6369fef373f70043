#pragma once
// A calculation position as the stage loop leaves it, built by hand for the
// time-part tests: loaded stages, soil blocks, consolidation units with their
// Cv, drainage length, H' and settlement increments per stage, and sand
// sublayers. Everything else of the run stays at its reset value.
#include <initializer_list>
#include <memory>
#include <vector>

#include "setleng/results/engine_run.h"
#include "setleng/time/unit_curves.h"

namespace setleng::test_time {

class TimeCase {
 public:
  TimeCase() : run_(std::make_unique<EngineRun>()) {}

  EngineRun& run() { return *run_; }
  InputModel& model() { return run_->model; }

  // A loaded stage from day start over build days; total is the position's
  // settlement after it (m).
  void stage(int start, int build, double total) {
    const int s = run_->snapshot.stage_count++;
    run_->stage_units.start_day[s] = start;
    run_->stage_units.build_days[s] = build;
    run_->stage_results.stage_total[s] = total;
  }

  // Soil block b: clay with the e-LogP method unless told otherwise.
  soil_block_t& block(int b, int soil_type = 0, int method = 0) {
    soil_block_t& sb = run_->model.soil_blocks[b];
    sb.soil_type = static_cast<std::int16_t>(soil_type);
    sb.method = static_cast<std::int16_t>(method);
    if (run_->model.soil_count <= b) run_->model.soil_count = b + 1;
    return sb;
  }

  // A unit of block b, the same Cv (m2/day), drainage length and H' (m) in
  // every stage, with each stage's settlement increment (m). Add the stages
  // first.
  void unit(int b, double cv, double length, double h_eq, const std::vector<double>& increments) {
    stage_units_t& su = run_->stage_units;
    const int u = su.unit_count++;
    su.block[u] = b;
    double cum = 0;
    int s = 0;
    for (double increment : increments) {
      cum += increment;
      su.cv[s][u] = cv;
      su.drain_length[s][u] = length;
      su.h_eq[s][u] = h_eq;
      su.settlement[s][u] = increment;
      su.cum_settlement[s][u] = cum;
      ++s;
    }
  }

  // A sublayer of block b with its settlement after each stage (m).
  void sublayer(int b, std::initializer_list<double> settlement_after) {
    position_snapshot_t& snap = run_->snapshot;
    const int i = snap.layer_count++;
    snap.block[i] = b;
    int s = 0;
    for (double v : settlement_after) run_->stage_results.settlement[s++][i] = v;
  }

  unit_curves_t curves() const {
    return build_unit_curves(run_->model, run_->snapshot, run_->stage_units);
  }

 private:
  std::unique_ptr<EngineRun> run_;
};

}  // namespace setleng::test_time
