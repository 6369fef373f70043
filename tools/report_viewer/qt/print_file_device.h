#pragma once
// The device Qt's PDF writer writes a print through: every write goes to a
// PrintFile, which checks it, so that a full disk is not lost on the way as
// it is in Qt's own file, whose failed writes its PDF writer never learns
// of.
#include <QIODevice>

#include "tools/report_viewer/print_file.h"

namespace report_viewer::qt {

class PrintFileDevice : public QIODevice {
 public:
  // file outlives this.
  explicit PrintFileDevice(PrintFile& file) : file_(file) {}

  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  PrintFile& file_;
};

}  // namespace report_viewer::qt
