/*
 * Exports the three C functions the program looks up after loading this module. They share one
 * platform::StandaloneNotices kept in a function-local static, which open creates and close
 * destroys.
 */
#include "setleng/program/qt/notice_box.h"

#include <memory>

#include "platform/standalone_notice.h"

namespace {

std::unique_ptr<platform::StandaloneNotices>& notices() {
  static std::unique_ptr<platform::StandaloneNotices> instance;
  return instance;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void setleng_notice_box_open(int* argc, char** argv) {
  notices() = std::make_unique<platform::StandaloneNotices>(*argc, argv);
}

__attribute__((visibility("default"))) void setleng_notice_box_show(const char* text,
                                                                    const char* caption) {
  // open must have run first; the pointer is null before open and after close.
  notices()->Show(text, caption);
}

__attribute__((visibility("default"))) void setleng_notice_box_close() {
  notices().reset();
}
}
