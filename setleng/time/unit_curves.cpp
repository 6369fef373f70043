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
    if (first.degree_memo()) continue;
    for (int later = s + 1; later < stage_count; ++later) {
      stage_curve_t& other = unit.stage[later];
      if (other.degree_memo() || !same_consolidation(first, other)) continue;
      first.share_degrees_with(other);
    }
  }
}

// The growth of the radial factor per day (Ch / de^2) below which a
// rounded factor lasts four days and more, so that knowing the range of
// its days saves more roundings than finding the range costs.
constexpr double kSlowRadialGrowth = 0.00025;

// The sum over the stages, in stage order, of each stage's share.
template <class Share>
double stage_sum(const unit_curve_t& unit, int stage_count, const Share& share) {
  double sum = 0;
  for (int s = 0; s < stage_count; ++s) sum += share(unit.stage[s]);
  return sum;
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
      const drain_factors_t df =
          drain_factors(block.improvement, block.drain_spacing, block.drain_diameter, block.kc_kw,
                        stage_units.h_eq[s][u]);
      unit.stage[s] =
          stage_curve_t(stage_units.cv[s][u], stage_units.drain_length[s][u],
                        stage_units.settlement[s][u], df.f, df.l, curves.start[s], curves.build[s]);
    }
    share_degrees(unit, n);
  }
  return curves;
}

stage_curve_t::stage_curve_t(double cv, double length, double settlement, double f, double l,
                             int start, int build)
    : cv(cv),
      length(length),
      settlement(settlement),
      f(f),
      l(l),
      start(start),
      build(build),
      slow_radial_(common::consolidates_radially(f) && length != 0 &&
                   cv < kSlowRadialGrowth * (length * length)) {}

void stage_curve_t::share_degrees_with(stage_curve_t& other) {
  if (!shared_degrees_) shared_degrees_ = std::make_shared<degree_memo_t>(f, l);
  other.shared_degrees_ = shared_degrees_;
}

double stage_curve_t::time_factor_at(double e) const {
  if (!slow_radial_) return stage_time_factor(cv, length, f, e);
  const double numerator = cv * e;
  if (numerator == 0) return 0;
  // The radial factor rounds q = Ch e / de^2 to 0.001; round_to keeps the
  // order of its arguments, so every q between two that round alike rounds
  // that way too, and a slow unit's days skip the rounding.
  const double q = numerator / (length * length);
  if (q >= alike_from_ && q <= alike_to_) return alike_factor_;
  alike_factor_ = stage_time_factor(cv, length, f, e);
  alike_from_ = alike_to_ = q;
  // The highest q before the next multiple's tie band, if it rounds alike.
  const double reach = (std::round(alike_factor_ / 0.001) + 0.4998) * 0.001;
  if (reach > q && round_to(reach, 0.001) == alike_factor_) alike_to_ = reach;
  return alike_factor_;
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
  if (!(q >= alike_from_ && q <= alike_to_)) return;
  // The last elapsed day whose q still lies in the range: q grows with the
  // days, so every day between gives the factor, the degree and s of day t.
  // The quotient comes within a day or two of it, and the days stay ints.
  const std::int64_t most = elapsed + (std::numeric_limits<int>::max() - std::int64_t{t});
  const double estimate = std::floor(alike_to_ * square / cv);
  std::int64_t last = estimate >= static_cast<double>(most)
                          ? most
                          : std::max(elapsed, static_cast<std::int64_t>(estimate));
  for (int step = 0; last > elapsed && !(q_of(last) <= alike_to_); ++step, --last)
    if (step == 8) return;
  for (int step = 0; last < most && q_of(last + 1) <= alike_to_; ++step, ++last)
    if (step == 8) return;
  same_from_ = t;
  same_to_ = static_cast<int>(t + (last - elapsed));
  same_value_ = s;
}

double stage_curve_t::work_out(int t) const {
  const auto kept = static_cast<int>(by_day_.size());
  double s = same_value_;
  if (t < same_from_ || t > same_to_) {
    // A slow unit keeps its time factor, and so its degree, for many days
    // in turn; the degree of the last factor is kept rather than worked out
    // again, and the days that give the same settlement are known.
    s = stage_settlement_with(t, settlement, f, l, start, build, [this](double e) {
      const double factor = time_factor_at(e);
      if (factor != kept_factor_) {  // also when either is not a number
        kept_factor_ = factor;
        kept_degree_ =
            shared_degrees_ ? shared_degrees_->degree(factor) : stage_degree(factor, f, l);
      }
      return kept_degree_;
    });
    if (slow_radial_) keep_alike_days(t, s);
  }
  if (t == kept + 1 && t <= kKeptDays) by_day_.push_back(s);
  return s;
}

double unit_settlement_at(const unit_curve_t& unit, int stage_count, int t) {
  return stage_sum(unit, stage_count, [t](const stage_curve_t& st) { return st.settlement_at(t); });
}

double stage_curve_t::most_within(int a, int b) const {
  return settlement_at(settlement < 0 ? a : b);
}

double stage_curve_t::most_after(int a) const {
  if (settlement > 0 && cv > 0) return settlement;
  return settlement_at(a);
}

double unit_settlement_most(const unit_curve_t& unit, int stage_count, int a, int b) {
  return stage_sum(unit, stage_count,
                   [a, b](const stage_curve_t& st) { return st.most_within(a, b); });
}

double unit_settlement_after(const unit_curve_t& unit, int stage_count, int a) {
  return stage_sum(unit, stage_count, [a](const stage_curve_t& st) { return st.most_after(a); });
}

double unit_settlement_scale(const unit_curve_t& unit, int stage_count) {
  return stage_sum(unit, stage_count,
                   [](const stage_curve_t& st) { return std::fabs(st.settlement); });
}

}  // namespace setleng
