#pragma once
// One QApplication for every Qt test of the viewer (fonts and widgets need
// it); made on first use, without a display (QT_QPA_PLATFORM=offscreen).
#include <QApplication>

namespace test {

inline QApplication& ViewerApplication() {
  static int argc = 1;
  static char name[] = "report_viewer_test";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

}  // namespace test
