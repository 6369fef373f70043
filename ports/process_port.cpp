/*
 * Splits the run's path into file name and folder and passes them, with the errno, to the common
 * message builder.
 */
#include "ports/process_port.h"

#include "common/start_failure.h"

namespace ports {

std::string NotStartedMessage(std::string_view text, const ProgramRun& run, int start_error) {
  return common::NotStartedMessage(text, run.program.filename().string(),
                                   run.program.parent_path().string(), start_error);
}

}  // namespace ports
