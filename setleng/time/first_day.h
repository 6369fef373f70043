#pragma once
// The first day on which a settlement curve reaches a value, found without
// working out every day before it. A decile day may lie millions of days
// out, and the curves are sums of stage shares that each move one way only,
// so a range of days can be passed over as a whole once an upper bound of
// the curve on it stays below the value. What is left is walked day by day
// in order, so the day found is the very day a walk from the first day
// finds, whatever the curve does between.
namespace setleng {

// Ranges no longer than this are walked rather than split.
inline constexpr int kWalkedDays = 32;

// The first day t of from .. last with at(t) >= target, or -1 when none is.
// most(a, b) must be at least at(t) on every day t of a .. b, give or take
// slack (the rounding of its sums): a range with most(a, b) below
// target - slack is passed over, and so is one whose bound is not a number.
template <class At, class Most>
int first_day_reaching(int from, int last, double target, double slack, const At& at,
                       const Most& most) {
  if (from > last) return -1;
  if (!(most(from, last) >= target - slack)) return -1;
  if (last - from < kWalkedDays) {
    for (int t = from; t <= last; ++t) {
      if (at(t) >= target) return t;
    }
    return -1;
  }
  const int middle = from + (last - from) / 2;
  const int early = first_day_reaching(from, middle, target, slack, at, most);
  if (early >= 0) return early;
  return first_day_reaching(middle + 1, last, target, slack, at, most);
}

// first_day_reaching, told apart when no day of from .. last reaches target:
// last + 1 when the curve may still reach it later (after(last), which must
// be at least the curve on every day after last, is not below target -
// slack), -1 when it never does.
template <class At, class Most, class After>
int first_day_reaching_or_later(int from, int last, double target, double slack, const At& at,
                                const Most& most, const After& after) {
  const int found = first_day_reaching(from, last, target, slack, at, most);
  if (found >= 0) return found;
  if (after(last) >= target - slack) return last + 1;
  return -1;
}

// The slack for curves whose shares add up to scale in magnitude: far
// above the rounding of a sum of a few hundred of them, far below any
// settlement a report prints.
inline double bound_slack(double scale) {
  return scale * 1e-12;
}

}  // namespace setleng
