#include "setleng/time/degree_memo.h"

#include <bit>
#include <cstdint>
#include <limits>

#include "setleng/settlement/consolidation_degree.h"

namespace setleng {

degree_memo_t::degree_memo_t(double f, double l)
    : f_(f), l_(l), slots_(kSlots, slot_t{std::numeric_limits<double>::quiet_NaN(), 0}) {}

double degree_memo_t::degree(double factor) {
  // Fibonacci hashing of the factor's bits: the factors of following days
  // differ in their last bits, and the product spreads those to the top.
  const auto bits = std::bit_cast<std::uint64_t>(factor);
  slot_t& slot = slots_[(bits * 0x9E3779B97F4A7C15u) >> kSlotShift];
  if (slot.factor == factor) return slot.degree;  // never for a factor that is not a number
  slot.factor = factor;
  slot.degree = stage_degree(factor, f_, l_);
  return slot.degree;
}

}  // namespace setleng
