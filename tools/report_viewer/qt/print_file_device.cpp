/*
 * Hands the PDF writer's bytes to PrintFile, returning -1 once any write has failed.
 */
#include "tools/report_viewer/qt/print_file_device.h"

namespace report_viewer::qt {

qint64 PrintFileDevice::writeData(const char* data, qint64 size) {
  if (size <= 0) return 0;
  return file_.Write(data, static_cast<std::size_t>(size)) ? size : -1;
}

}  // namespace report_viewer::qt
