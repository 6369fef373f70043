#include "platform/standalone_notice.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

bool HeadlessPlatform(std::string_view name) {
  return name == "offscreen" || name == "minimal";
}

// The platforms to try, ending in "offscreen": a display that cannot be
// reached then gives a headless application instead of ending the process.
// Empty when no display is named at all.
std::string PlatformList() {
  if (IsSet("QT_QPA_PLATFORM")) {
    const std::string chosen = std::getenv("QT_QPA_PLATFORM");
    if (HeadlessPlatform(chosen)) return {};
    return chosen + ";offscreen";
  }
  std::string list;
  if (IsSet("WAYLAND_DISPLAY")) list += "wayland;";
  if (IsSet("DISPLAY")) list += "xcb;";
  if (list.empty()) return {};
  return list + "offscreen";
}

QMessageBox::Icon BoxIcon(NoticeIcon icon) {
  switch (icon) {
    case NoticeIcon::Information:
      return QMessageBox::Information;
    case NoticeIcon::Warning:
      return QMessageBox::Warning;
    case NoticeIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

StandaloneNotices::StandaloneNotices(int& argc, char** argv) : argc_(argc), argv_(argv) {}

StandaloneNotices::~StandaloneNotices() = default;

bool StandaloneNotices::DisplayAvailable() {
  if (display_ == Display::kNotTried) {
    display_ = Display::kNone;
    const std::string platforms = PlatformList();
    if (!platforms.empty()) {
      setenv("QT_QPA_PLATFORM", platforms.c_str(), 1);
      app_ = std::make_unique<QApplication>(argc_, argv_);
      if (!HeadlessPlatform(QGuiApplication::platformName().toStdString()))
        display_ = Display::kShown;
    }
  }
  return display_ == Display::kShown;
}

void StandaloneNotices::Show(const std::string& text, const std::string& caption,
                             NoticeIcon icon) {
  if (!DisplayAvailable()) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    return;
  }
  QMessageBox box(BoxIcon(icon), QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Ok);
  box.exec();
}

}  // namespace platform
