#pragma once
// Degrees of consolidation already worked out, by time factor, for the
// stages of one unit that share their coefficient, drainage length and
// drain factors. Such stages reach the same time factors, each as many days
// after its own start as the others (a fill placed in lifts on a clay whose
// Cv does not change with the load), so one of them works out a degree and
// the later ones find it here instead of summing the series again. Each
// degree is stage_degree of the very same arguments, so the curves are the
// same bit for bit.
#include <bit>
#include <cstddef>
#include <vector>

namespace setleng {

class degree_memo_t {
 public:
  // The memo of the stages with the drain factors f and l.
  degree_memo_t(double f, double l);

  // stage_degree(factor, f, l).
  double degree(double factor);

 private:
  // A factor is kept in the slot its bits pick and stays until another
  // factor picks that slot; the later stages ask for it within the days
  // between the stages' starts, mostly far fewer than the slots.
  static constexpr std::size_t kSlots = 4096;
  static_assert(std::has_single_bit(kSlots), "a slot is picked by the top bits of a hash");
  // The top bits of a 64-bit hash that number the slots.
  static constexpr int kSlotShift = 64 - std::countr_zero(kSlots);
  struct slot_t {
    double factor;
    double degree;
  };
  double f_;
  double l_;
  std::vector<slot_t> slots_;
};

}  // namespace setleng
