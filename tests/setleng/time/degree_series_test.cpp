#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "setleng/settlement/consolidation_degree.h"
#include "terzaghi_reference.h"

namespace setleng {
namespace {

// All 21 terms of the series, as the time curves define it.
using test_time::terzaghi_degree;

// The series stops early only where the remaining terms cannot change the
// sum, so decile days and curves stay what the full series gives: equal bit
// for bit over time factors from 1e-12 to 1000 and over the daily time
// factors of typical units.
TEST(DegreeSeries, EarlyStopGivesTheFullSeriesBitForBit) {
  std::mt19937_64 random(12345);
  std::uniform_real_distribution<double> exponent(-12, 3);
  for (int i = 0; i < 200000; ++i) {
    const double tv = std::pow(10.0, exponent(random));
    ASSERT_EQ(degree_of_consolidation(tv), terzaghi_degree(tv)) << tv;
  }
  for (double cv : {0.0004, 0.0123, 0.05}) {
    for (double length : {0.6, 1.575, 4.0}) {
      for (int day = 1; day < 20000; ++day) {
        const double tv = time_factor(cv, length, day / 2.0);
        ASSERT_EQ(degree_of_consolidation(tv), terzaghi_degree(tv)) << tv;
      }
    }
  }
}

}  // namespace
}  // namespace setleng
