#pragma once
// Reads the condition file "CAL_TNK.DAT" into the engine's input model.
//
// Every line is scanned with its fixed format (condition_scan.h); only the
// soil-layer curves change units on reading: pressures x 10 (the file holds
// units of 10 kN/m2), Mv x 0.1 (to m2/kN) and Cv / 10000 (cm2/day to
// m2/day). Names keep their raw CP932 bytes.
//
// Every count, and every number that names a table slot (point, vertex,
// curve and sand-class numbers), is checked against the model's bounds, and
// a file that ends before its last item is refused, so a broken file never
// writes beyond a table. A line that lacks the point number it stores (or
// the vertex number it names), a number too large for a double, a
// coordinate or day count beyond the bounds of input_model.h are refused
// too: each of these, and a missing file, throws FatalError with the
// message for the user naming the line and the item (the run then ends with
// exit code 1).
#include <filesystem>
#include <string>
#include <string_view>

#include "common/section_x_range.h"
#include "exchange/exchanged_files.h"
#include "setleng/input/input_model.h"

namespace setleng {

inline constexpr const char* kConditionFileName = exchange::kConditionFile;

// Reads "CAL_TNK.DAT" from folder (the name in any case) into model, which
// is expected to be freshly constructed: a field whose line does not scan
// keeps the value it had. Throws FatalError.
void read_condition_file(const std::filesystem::path& folder, InputModel& model);

// Reads the bytes of a condition file into model, as read_condition_file.
void read_condition_text(std::string_view bytes, InputModel& model);

// The section's x range: that of the boundary points the model's soil-block
// vertices name. The reader sets x_min and x_max to its ends (both 0 when
// there is no soil-block vertex).
common::SectionXRange soil_x_range(const InputModel& model);

// The name rule of a text line: the line without its first and last byte
// (the quotes), empty when the line has fewer than two bytes.
std::string_view unquote_name_line(std::string_view line);

// A job or position name kept in at most 127 bytes, cut before a two-byte
// character that would not fit whole.
std::string cut_long_name(std::string_view name);

// A block name kept in at most 24 bytes: a shorter name stays as it is, a
// longer one keeps the longest run of whole characters that fits.
std::string cut_block_name(std::string_view name);

}  // namespace setleng
