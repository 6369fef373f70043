#pragma once
// Hands a finished print file to the print system by its print command,
// started with an argument list and no shell, and waited for: it only
// queues the file, which takes a moment.
#include <QString>

#include "tools/report_viewer/spooled_print.h"

namespace report_viewer::qt {

class LpHandOver : public PrintHandOver {
 public:
  // program: the print command, found on the PATH unless a path is given.
  explicit LpHandOver(QString program = QString::fromLatin1(kPrintCommand))
      : program_(std::move(program)) {}

  // Why the command could not queue the file names the printer and what
  // went wrong: not there, no end, or its own error message.
  std::optional<std::string> HandOver(const PrinterJob& job,
                                      const std::filesystem::path& file) override;

 private:
  QString program_;
};

}  // namespace report_viewer::qt
