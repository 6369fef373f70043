#include "setleng/time/unit_curves.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "setleng/geometry/round_to.h"
#include "setleng/settlement/consolidation_degree.h"

namespace setleng {

namespace {

bool same_consolidation(const stage_curve_t& a, const stage_curve_t& b) {
  return a.cv == b.cv && a.length == b.length && a.f == b.f && a.l == b.l;
}

// Gives the stages of the unit that consolidate alike one memo of degrees.
void share_degrees(unit_curve_t& unit, int stage_count) {
  for (int s = 0; s < stage_count; ++s) {
    stage_curve_t& first = unit.stage[s];
    if (first.shared_degrees) continue;
    for (int later = s + 1; later < stage_count; ++later) {
      stage_curve_t& other = unit.stage[later];
      if (other.shared_degrees || !same_consolidation(first, other)) continue;
      if (!first.shared_degrees) first.shared_degrees = std::make_shared<degree_memo_t>();
      other.shared_degrees = first.shared_degrees;
    }
  }
}

}  // namespace

unit_curves_t build_unit_curves(const InputModel& model, const position_snapshot_t& snapshot,
                                const stage_units_t& stage_units) {
  unit_curves_t curves;
  curves.stage_count = std::clamp(snapshot.stage_count, 0, kMaxStages);
  curves.unit_count = std::clamp(stage_units.unit_count, 0, kMaxUnits);
  const int n = curves.stage_count;
  for (int s = 0; s < n; ++s) {
    curves.start[s] = stage_units.start_day[s];
    curves.build[s] = stage_units.build_days[s];
  }
  for (int u = 0; u < curves.unit_count; ++u) {
    unit_curve_t& unit = curves.unit[u];
    unit.block = stage_units.block[u];
    const soil_block_t& block = model.soil_blocks[unit.block];
    unit.consolidating = block.method != 4;
    unit.cum_settlement = n > 0 ? stage_units.cum_settlement[n - 1][u] : 0;
    for (int s = 0; s < n; ++s) {
      stage_curve_t& stage = unit.stage[s];
      stage.cv = stage_units.cv[s][u];
      stage.length = stage_units.drain_length[s][u];
      stage.settlement = stage_units.settlement[s][u];
      const drain_factors_t df =
          drain_factors(block.improvement, block.drain_spacing, block.drain_diameter, block.kc_kw,
                        stage_units.h_eq[s][u]);
      stage.f = df.f;
      stage.l = df.l;
      stage.start = curves.start[s];
      stage.build = curves.build[s];
    }
    share_degrees(unit, n);
  }
  return curves;
}

namespace {

// The growth of the radial factor per day (Ch / de^2) below which a
// rounded factor lasts four days and more, so that knowing the range of
// its days saves more roundings than finding the range costs.
constexpr double kSlowRadialGrowth = 0.00025;

}  // namespace

double stage_curve_t::time_factor_at(double e) const {
  if (!keeps_alike_range()) return stage_time_factor(cv, length, f, e);
  const double numerator = cv * e;
  if (numerator == 0) return 0;
  // The radial factor rounds q = Ch e / de^2 to 0.001; round_to keeps the
  // order of its arguments, so every q between two that round alike rounds
  // that way too, and a slow unit's days skip the rounding.
  const double q = numerator / (length * length);
  if (q >= alike_from && q <= alike_to) return alike_factor;
  alike_factor = stage_time_factor(cv, length, f, e);
  alike_from = alike_to = q;
  // The highest q before the next multiple's tie band, if it rounds alike.
  const double reach = (std::round(alike_factor / 0.001) + 0.4998) * 0.001;
  if (reach > q && round_to(reach, 0.001) == alike_factor) alike_to = reach;
  return alike_factor;
}

void stage_curve_t::judge_radial_growth() const {
  slow_radial =
      common::consolidates_radially(f) && length != 0 && cv < kSlowRadialGrowth * (length * length);
}

void stage_curve_t::keep_alike_days(int t, double s) const {
  if (!(cv > 0)) return;
  const std::int64_t tau = std::int64_t{t} - start;
  if (tau <= 0 || (build > 0 && tau < build)) return;  // not loaded in full
  // q as time_factor_at works it out for the elapsed days of a day.
  const double square = length * length;
  auto q_of = [&](std::int64_t elapsed) { return cv * static_cast<double>(elapsed) / square; };
  const std::int64_t elapsed = build > 0 ? tau - build / 2 : tau;
  const double q = q_of(elapsed);
  if (!(q >= alike_from && q <= alike_to)) return;
  // The last elapsed day whose q still lies in the range: q grows with the
  // days, so every day between gives the factor, the degree and s of day t.
  // The quotient comes within a day or two of it, and the days stay ints.
  const std::int64_t most = elapsed + (std::numeric_limits<int>::max() - std::int64_t{t});
  const double estimate = std::floor(alike_to * square / cv);
  std::int64_t last = estimate >= static_cast<double>(most)
                          ? most
                          : std::max(elapsed, static_cast<std::int64_t>(estimate));
  for (int step = 0; last > elapsed && !(q_of(last) <= alike_to); ++step, --last)
    if (step == 8) return;
  for (int step = 0; last < most && q_of(last + 1) <= alike_to; ++step, ++last)
    if (step == 8) return;
  same_from = t;
  same_to = static_cast<int>(t + (last - elapsed));
  same_value = s;
}

double stage_curve_t::work_out(int t) const {
  const auto kept = static_cast<int>(by_day.size());
  double s = same_value;
  if (t < same_from || t > same_to) {
    // A slow unit keeps its time factor, and so its degree, for many days
    // in turn; the degree of the last factor is kept rather than worked out
    // again, and the days that give the same settlement are known.
    s = stage_settlement_with(t, settlement, f, l, start, build, [this](double e) {
      const double factor = time_factor_at(e);
      if (factor != kept_factor) {  // also when either is not a number
        kept_factor = factor;
        kept_degree =
            shared_degrees ? shared_degrees->degree(factor, f, l) : stage_degree(factor, f, l);
      }
      return kept_degree;
    });
    if (keeps_alike_range()) keep_alike_days(t, s);
  }
  if (t == kept + 1 && t <= kKeptDays) by_day.push_back(s);
  return s;
}

double unit_settlement_at(const unit_curve_t& unit, int stage_count, int t) {
  double sum = 0;
  for (int s = 0; s < stage_count; ++s) sum += unit.stage[s].settlement_at(t);
  return sum;
}

double stage_curve_t::most_within(int a, int b) const {
  return settlement_at(settlement < 0 ? a : b);
}

double stage_curve_t::most_after(int a) const {
  if (settlement > 0 && cv > 0) return settlement;
  return settlement_at(a);
}

double unit_settlement_most(const unit_curve_t& unit, int stage_count, int a, int b) {
  double sum = 0;
  for (int s = 0; s < stage_count; ++s) sum += unit.stage[s].most_within(a, b);
  return sum;
}

double unit_settlement_after(const unit_curve_t& unit, int stage_count, int a) {
  double sum = 0;
  for (int s = 0; s < stage_count; ++s) sum += unit.stage[s].most_after(a);
  return sum;
}

double unit_settlement_scale(const unit_curve_t& unit, int stage_count) {
  double sum = 0;
  for (int s = 0; s < stage_count; ++s) sum += std::fabs(unit.stage[s].settlement);
  return sum;
}

}  // namespace setleng
