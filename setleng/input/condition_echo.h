#pragma once
// The condition echo "CHK_LIST.TMP": every input condition as the engine
// read it, one "label:value" item per line (labels 12 display columns wide),
// for the user to check. The settlement program pages it into its check-list
// report without parsing it. Made right after reading, before the driver
// applies the sand and cut options, so it shows the input as read; the
// driver saves it with the run's other outputs.
#include <string>

#include "exchange/exchanged_files.h"
#include "setleng/input/input_model.h"

namespace setleng {

inline constexpr const char* kCheckListFileName = exchange::kCheckListFile;

// The echo's bytes: CP932, every line ended by CR LF; names go out as the raw
// bytes they were read as.
std::string check_list_text(const InputModel& model);

// The message of an echo that cannot be written (UTF-8), in the form of the
// result and report files' messages.
std::string check_list_message();

}  // namespace setleng
