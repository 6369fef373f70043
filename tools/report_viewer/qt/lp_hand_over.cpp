#include "tools/report_viewer/qt/lp_hand_over.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <utility>

#include "tools/report_viewer/qt/viewer_texts.h"

namespace report_viewer::qt {
namespace {

// One run of the print command, from its start until it has ended or is
// let go.
class LpSending : public PrintHandOver::Sending {
 public:
  LpSending(const QString& program, const QStringList& arguments, QString printer, int limit_ms,
            PrintHandOver::Done done)
      : program_(program),
        printer_(std::move(printer)),
        limit_ms_(limit_ms),
        done_(std::move(done)) {
    command_.setProgram(program);
    command_.setArguments(arguments);
    command_.setStandardInputFile(QProcess::nullDevice());
    limit_.setSingleShot(true);
    QObject::connect(&limit_, &QTimer::timeout, &command_, [this] {
      timed_out_ = true;
      command_.kill();
    });
    QObject::connect(&command_, &QProcess::errorOccurred, &command_,
                     [this](QProcess::ProcessError error) {
                       if (error == QProcess::FailedToStart)
                         Ended(HandOverNotStartedText(program_));
                     });
    QObject::connect(&command_, &QProcess::finished, &command_,
                     [this](int exit_code, QProcess::ExitStatus status) {
                       if (timed_out_) {
                         Ended(HandOverNoEndText(program_, limit_ms_ / 1000));
                       } else if (status != QProcess::NormalExit) {
                         Ended(HandOverCrashedText(program_));
                       } else if (exit_code != 0) {
                         Ended(HandOverRefusedText(
                             program_, exit_code,
                             QString::fromLocal8Bit(command_.readAllStandardError()).trimmed()));
                       } else {
                         Ended({});
                       }
                     });
    clock_.start();
    limit_.start(limit_ms_);
    command_.start();
  }

  // The print has ended and the user asked for it, and a command stopped
  // half way may leave a job with the print system that holds no file. So
  // it is let queue the file, within its limit, and stopped only after.
  ~LpSending() override {
    limit_.stop();
    QObject::disconnect(&command_, nullptr, nullptr, nullptr);
    if (command_.state() == QProcess::NotRunning) return;
    const qint64 left = limit_ms_ - clock_.elapsed();
    if (left <= 0 || !command_.waitForFinished(static_cast<int>(left))) {
      command_.kill();
      command_.waitForFinished();
    }
  }

 private:
  // why: empty once the print system has the file.
  void Ended(const QString& why) {
    limit_.stop();
    if (!done_) return;
    const PrintHandOver::Done done = std::exchange(done_, nullptr);
    if (why.isEmpty()) {
      done(std::nullopt);
    } else {
      done(HandOverFailedText(printer_, why).toStdString());
    }
  }

  QString program_;
  QString printer_;
  int limit_ms_;
  PrintHandOver::Done done_;  // until called
  bool timed_out_ = false;
  QElapsedTimer clock_;
  QProcess command_;
  QTimer limit_;
};

}  // namespace

std::unique_ptr<PrintHandOver::Sending> LpHandOver::Start(const PrinterJob& job,
                                                          const std::filesystem::path& file,
                                                          Done done) {
  QStringList arguments;
  for (const std::string& a : PrintCommandArguments(job, file)) {
    arguments << QString::fromStdString(a);
  }
  return std::make_unique<LpSending>(program_, arguments, QString::fromStdString(job.printer),
                                     limit_ms_, std::move(done));
}

}  // namespace report_viewer::qt
