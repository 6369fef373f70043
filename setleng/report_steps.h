#pragma once
// The steps of the plot and settlement-time parts that the report writers
// call at fixed points of their reports. The engine wires the real steps in;
// tests record the calls and script the decile days.
#include "setleng/engine_run.h"

namespace setleng {

// Position argument of write_settlement_plot for the plot of the greatest
// settlement of the whole section ("TNK_MAX.PZK").
inline constexpr int kMaxSettlementPlot = 99;

class PlotSteps {
 public:
  virtual ~PlotSteps() = default;
  // The section plot "KT_ZUMEN.PZK".
  virtual void write_section_plot(const EngineRun& run) = 0;
  // "TNK_Z_%02d.PZK" of position p (0-based), or "TNK_MAX.PZK" for
  // kMaxSettlementPlot.
  virtual void write_settlement_plot(const EngineRun& run, int p) = 0;
};

// A decile day and the settlement of the unit at that tenth (m).
struct decile_day_t {
  int days = 0;
  double settlement = 0;
};

class TimeCurveSteps {
 public:
  virtual ~TimeCurveSteps() = default;
  // The day on which unit u reaches (k + 1) tenths (k 0 .. 9) of the
  // settlement of stage index s alone; negative when that day falls within
  // the stage's construction.
  virtual decile_day_t decile_days_single_stage(const EngineRun& run, int s, int u, int k) = 0;
  // The day on which unit u reaches (k + 1) tenths (k 0 .. 8) of its total
  // settlement with every loaded stage superposed. The search starts at
  // days and leaves the day found there (0 when none is found); returns the
  // settlement at that tenth.
  virtual double decile_days_multi_stage(const EngineRun& run, int u, int k, int& days) = 0;
  // The settlement-time plot "TNJ_H_%02d.PZK" of position p, whose time axis
  // covers the greatest decile day (days); fills run.time_results for p.
  virtual void write_time_curve(EngineRun& run, int p, int greatest_day) = 0;
};

}  // namespace setleng
