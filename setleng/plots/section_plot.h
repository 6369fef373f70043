#pragma once
// The section plot "KT_ZUMEN.PZK" of the condition report: the section with
// its blocks and loads, the axes and every calculation position.

#include "exchange/report_files.h"
#include "reportdata/pzk_writer.h"
#include "setleng/input/input_model.h"

namespace setleng {

inline constexpr const char* kSectionPlotName = exchange::kSectionPlot;

// The plot "KT_ZUMEN.PZK".
reportdata::PzkWriter section_plot(const InputModel& model);

}  // namespace setleng
