#pragma once
// Hands a finished print file to the print system by its print command,
// started with an argument list and no shell. The command only queues the
// file, which takes a moment on a working print system; one that is slow or
// does not answer must not hold up the window, so the command runs behind
// it, its end comes through the event loop, and it is stopped after a time
// limit.
#include <QString>

#include "tools/report_viewer/spooled_print.h"

namespace report_viewer::qt {

class LpHandOver : public PrintHandOver {
 public:
  // Queuing a file on the local print server takes well under a second; a
  // server that does not answer is given up after this.
  static constexpr int kLimitMs = 60'000;

  // program: the print command, found on the PATH unless a path is given;
  // limit_ms: how long it may take.
  explicit LpHandOver(QString program = QString::fromLatin1(kPrintCommand), int limit_ms = kLimitMs)
      : program_(std::move(program)), limit_ms_(limit_ms) {}

  // done is called from the event loop. Why the command could not queue the
  // file names the printer and what went wrong: not started, no end within
  // the limit, or its own error message. Let go before it has ended, the
  // command is waited for, at most until the limit.
  std::unique_ptr<Sending> Start(const PrinterJob& job, const std::filesystem::path& file,
                                 Done done) override;

 private:
  QString program_;
  int limit_ms_;
};

}  // namespace report_viewer::qt
