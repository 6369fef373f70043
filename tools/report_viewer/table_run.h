#pragma once
// A run of table lines of a template drawn as one strip: ruled cells, column
// labels on a shaded ground and centred, values right-aligned when they are
// numbers and centred otherwise; a joined cell widens or heightens the cell
// it belongs to. Standard library only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/report_viewer/block_strips.h"
#include "tools/report_viewer/form_template.h"

namespace report_viewer {

// fill turns a cell's template text into what the cell shows.
Strip TableRunStrip(const std::vector<const TemplateLine*>& run, double x,
                    const std::function<std::string(std::string_view)>& fill);

// A value that reads as a number: digits with at most one point, a sign, a
// leading "※" and a trailing unit "m" or "%" allowed.
bool LooksNumeric(std::string_view text);

}  // namespace report_viewer
