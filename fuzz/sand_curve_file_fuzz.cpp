// Any bytes as "BKHough1.CSV", decoded from CP932 as the program reads it:
// the reader fills at most the 21 slots of each curve and leaves counts the
// writer takes as they are.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/cp932.h"
#include "kosmcalc/model/sand_curve_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  kosmcalc::model::SandCurveTable curves{};
  kosmcalc::model::ReadSandCurves(common::FromCp932(bytes), curves);
  const int count = curves[0].Count;
  for (int k = 0; k < kosmcalc::model::kSandClasses; ++k) {
    if (curves[k].Count != count) std::abort();
  }
  if (count < 0 || count > kosmcalc::model::kCurvePointSlots) std::abort();
  const std::string text = kosmcalc::model::SandCurveFileText(curves, count);
  (void)text;
  return 0;
}
