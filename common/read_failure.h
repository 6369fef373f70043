#pragma once
// The Japanese cause of a file that could not be opened for reading, for
// messages that name the file and say why it could not be read
// ("ファイルがありません" and the like): the read side of write_failure.h.
// Callers keep the errno of the failing call (line_file.h: FileRead) and
// pass it here only at the edge where the message is made.
#include <string>

namespace common {

// The cause told to the user for a file that could not be read with
// error_number (an errno value; EINVAL stands for something that is no
// regular file, as ReadFileWhole reports it).
std::string ReadFailureCause(int error_number);

}  // namespace common
