#pragma once
// Why the file a print is written into could not be written: the step that
// failed and the errno of its call, for the message that names the cause.
// Standard library only.

namespace report_viewer {

struct FileFailure {
  enum class Step {
    Refused,  // the file may not be written: nothing was made
    Create,   // no new file could be made beside it
    Write,    // a write of the pages on the way
    Finish,   // the last write, the sync, the close or the read-back of the end
    Place,    // the new file could not take the file's name
  };
  Step step = Step::Write;
  // 0 for a file that ended short, or not as a PDF ends, without an error.
  int error = 0;
  bool operator==(const FileFailure&) const = default;
};

}  // namespace report_viewer
