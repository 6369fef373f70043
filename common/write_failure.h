#pragma once
// The Japanese cause of a failed file write, for messages that name the file
// and say why it could not be saved ("ディスクに空きがありません" and the
// like). Callers keep the errno of the failing call and pass it here only at
// the edge where the message is made.
#include <string>

namespace common {

// The cause told to the user for a write that failed with error_number
// (an errno value). 0 stands for a failure the system did not explain, such
// as a file that ended short.
std::string WriteFailureCause(int error_number);

}  // namespace common
