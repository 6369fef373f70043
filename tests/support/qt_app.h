#pragma once
// The one QApplication of a Qt test program, made on first use. Tests run
// with QT_QPA_PLATFORM=offscreen (suite_gtest sets it). The application is
// never destroyed: tearing Qt down during static destruction, after the
// tests, only risks a crash at exit.
#include <QApplication>

namespace test {

inline QApplication& QtApp() {
  static int argc = 1;
  static char name[] = "suite-test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace test
