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
  BadRecord,    // an observation record cannot be drawn: StationPlot names it
};

// What is wrong with the observation record a plot cannot draw.
enum class RecordFault {
  None,
  NoDate,             // the record holds no date (0, the empty date cell)
  NoSettlement,       // the record holds no settlement (the empty settlement cell)
  DateOffPlot,        // its date lies so far from record 1 that it leaves 16 bits
  SettlementOffPlot,  // its settlement lies so far beyond the axis that it leaves 16 bits
};

struct StationPlot {
  PlotFault fault = PlotFault::None;
  reportdata::PzkWriter file;  // whole only when fault is None
  int record = 0;              // BadRecord: the record (1-based) that cannot be drawn
  RecordFault record_fault = RecordFault::None;
};

}  // namespace brelpred
