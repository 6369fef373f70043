/*
 * Gives three C functions for a message box. The open function sets the platform and creates the
 * single QApplication, the show function runs a modal box with UTF-8 text and caption, and the
 * close function destroys the application. Show needs an earlier open.
 */
#include "setleng/program/notice_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

std::unique_ptr<QApplication>& application() {
  // Keeps the application alive between the separate C calls.
  static std::unique_ptr<QApplication> app;
  return app;
}

bool headless_platform(std::string_view name) {
  return name == "offscreen" || name == "minimal";
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int setleng_notice_box_open(int* argc, char** argv,
                                                                   const char* platforms) {
  // Overwrites any platform setting already in the environment before the application is created.
  setenv("QT_QPA_PLATFORM", platforms, 1);
  application() = std::make_unique<QApplication>(*argc, argv);
  // Returns 0 on the offscreen or minimal platform and 1 on any other.
  return headless_platform(QGuiApplication::platformName().toStdString()) ? 0 : 1;
}

__attribute__((visibility("default"))) void setleng_notice_box_show(const char* text,
                                                                    const char* caption) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(caption), QString::fromUtf8(text),
                  QMessageBox::Ok);
  // Blocks until the box is closed.
  box.exec();
}

__attribute__((visibility("default"))) void setleng_notice_box_close() {
  application().reset();
}
}
