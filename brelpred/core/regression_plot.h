#pragma once
// The regression plot "KAIKI_<n>.PZK" of one fitted station: the points
// (x, y) = (t - t0 in days, (t - t0)/(s - s0) in days/m) of its fit and the
// fitted line y = Alpha + Beta * x, on a frame of 2200 x 2700 plot units.
//
// Data origin (500, 2300), y growing upwards: (x, y) lies at
// (500 + nearest(x * kx), 2300 - nearest(y * ky)), N = RegCount, with
//   Xr = 100 * floor((RegX(N) + 100) / 100) days, kx = 1400 / Xr,
//   ky = the least of 1900 / (100 * floor((RegY(j) + 100) / 100)) over the
//        points with RegY(j) > 0, and 999999.999 when none is positive.
// nearest rounds halves to the even neighbour.
#include <string_view>

#include "brelpred/core/project_data.h"
#include "brelpred/core/station_plot.h"

namespace brelpred {

// Builds the plot named name (its first line). Faults: ZeroDivisor when Xr
// is 0; OutOfRange when any coordinate (or a tick loop's end) leaves its
// integer range; BadData when RegCount does not fit the point arrays.
StationPlot RegressionPlot(const StationRec& station, std::string_view name);

}  // namespace brelpred
