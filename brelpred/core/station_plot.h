#pragma once
// What the two plot files of a station's report come to: the file built in
// memory, or why it cannot be written.
#include "reportdata/pzk_writer.h"

namespace brelpred {

enum class PlotFault {
  None,
  OutOfRange,   // a coordinate or a sum with its origin leaves -32768..32767
  ZeroDivisor,  // a scale (or the final settlement the tenth marks divide by) is 0
  BadData,      // the station's counts do not match its arrays (not a fitted station)
};

struct StationPlot {
  PlotFault fault = PlotFault::None;
  reportdata::PzkWriter file;  // whole only when fault is None
};

}  // namespace brelpred
