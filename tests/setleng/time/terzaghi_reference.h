#pragma once
// Decile days worked out apart from the engine, for the time tests: each
// stage's share is its increment times Terzaghi's average degree of
// vertical consolidation (21 terms of the series), taken during the
// stage's construction at half the elapsed time and scaled by the share
// of the load placed so far, afterwards at the elapsed time less half the
// construction period (whole days, cut down). The stages are superposed
// and walked day by day.
#include <cmath>
#include <vector>

namespace setleng::test_time {

struct ReferenceStage {
  int start = 0;          // day
  int build = 0;          // construction days
  double cv = 0;          // m2/day
  double length = 0;      // drainage length, m
  double settlement = 0;  // the stage's increment, m
};

inline double terzaghi_degree(double tv) {
  if (tv <= 0) return 0;
  const double pi = std::acos(-1.0);
  double sum = 0;
  for (int m = 0; m <= 20; ++m) {
    const double big_m = (2 * m + 1) * pi / 2;
    sum += 2 / (big_m * big_m) * std::exp(-big_m * big_m * tv);
  }
  return 1 - sum;
}

inline double reference_share(const ReferenceStage& st, long long t) {
  const long long tau = t - st.start;
  if (tau <= 0) return 0;
  auto degree = [&](double e) { return terzaghi_degree(st.cv * e / (st.length * st.length)); };
  if (st.build > 0 && tau < st.build)
    return degree(tau / 2.0) * static_cast<double>(tau) / st.build * st.settlement;
  const long long elapsed = st.build > 0 ? tau - st.build / 2 : tau;
  return degree(static_cast<double>(elapsed)) * st.settlement;
}

// The settlement of several stages, or of several units' stages, at day t.
inline double reference_settlement(const std::vector<ReferenceStage>& stages, long long t) {
  double sum = 0;
  for (const ReferenceStage& st : stages) sum += reference_share(st, t);
  return sum;
}

// The first day from `from` on which the stages reach target; 0 when none
// up to last.
inline int reference_day(const std::vector<ReferenceStage>& stages, double target, int from,
                         int last) {
  for (int t = from; t <= last; ++t) {
    if (reference_settlement(stages, t) >= target) return t;
  }
  return 0;
}

}  // namespace setleng::test_time
