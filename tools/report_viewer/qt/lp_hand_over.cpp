#include "tools/report_viewer/qt/lp_hand_over.h"

#include <QProcess>
#include <QStringList>

#include "tools/report_viewer/qt/viewer_texts.h"

namespace report_viewer::qt {
namespace {

// Queuing a file on the local print server takes well under a second; a
// server that does not answer is given up after this.
constexpr int kWaitMs = 60'000;

}  // namespace

std::optional<std::string> LpHandOver::HandOver(const PrinterJob& job,
                                                const std::filesystem::path& file) {
  QStringList arguments;
  for (const std::string& a : PrintCommandArguments(job, file)) {
    arguments << QString::fromStdString(a);
  }
  QProcess command;
  command.setProgram(program_);
  command.setArguments(arguments);
  command.setStandardInputFile(QProcess::nullDevice());
  command.start();
  QString why;
  if (!command.waitForStarted()) {
    why = HandOverNotStartedText(program_);
  } else if (!command.waitForFinished(kWaitMs)) {
    command.kill();
    command.waitForFinished();
    why = HandOverNoEndText(program_, kWaitMs / 1000);
  } else if (command.exitStatus() != QProcess::NormalExit) {
    why = HandOverCrashedText(program_);
  } else if (command.exitCode() != 0) {
    why = HandOverRefusedText(program_, command.exitCode(),
                              QString::fromLocal8Bit(command.readAllStandardError()).trimmed());
  } else {
    return std::nullopt;
  }
  return HandOverFailedText(QString::fromStdString(job.printer), why).toStdString();
}

}  // namespace report_viewer::qt
