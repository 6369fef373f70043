#pragma once
// The section plot "KT_ZUMEN.PZK" of the condition report: the section with
// its blocks and loads, the axes and every calculation position.
#include <filesystem>

#include "reportdata/pzk_writer.h"
#include "setleng/input/input_model.h"

namespace setleng {

inline constexpr const char* kSectionPlotName = "KT_ZUMEN.PZK";

// The plot "KT_ZUMEN.PZK".
reportdata::PzkWriter section_plot(const InputModel& model);

// Writes "KT_ZUMEN.PZK" into folder (the program folder), replacing a file
// of the same name in any case. False when the file could not be written;
// the run's other outputs do not depend on it.
bool write_section_plot(const InputModel& model, const std::filesystem::path& folder);

}  // namespace setleng
