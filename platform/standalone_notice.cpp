/*
 * Shows notices as ownerless message boxes when a display can be reached, otherwise writes them to
 * standard error. DisplayAvailable decides once: on its first call it sets QT_QPA_PLATFORM from
 * the display list, creates the QApplication and checks the platform that was chosen. It caches
 * the outcome in display_ for every later call.
 */
#include "platform/standalone_notice.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "common/display_env.h"

namespace platform {
namespace {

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
    // Set to kNone first, so every path that fails to find a display leaves it so and the attempt
    // is never repeated.
    display_ = Display::kNone;
    const std::string platforms = common::DisplayPlatformList();
    if (!platforms.empty()) {
      // The third argument overwrites any value already set, so Qt picks only from the listed
      // platforms.
      setenv("QT_QPA_PLATFORM", platforms.c_str(), 1);
      // app_ keeps the application alive for as long as this object lives, and later message boxes
      // need it.
      app_ = std::make_unique<QApplication>(argc_, argv_);
      // A headless platform still creates the application, but notices then go to standard error.
      if (!common::HeadlessPlatform(QGuiApplication::platformName().toStdString()))
        display_ = Display::kShown;
    }
  }
  return display_ == Display::kShown;
}

void StandaloneNotices::Show(const std::string& text, const std::string& caption, NoticeIcon icon) {
  if (!DisplayAvailable()) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    // Flushed at once so the line appears even if the program ends abruptly.
    std::fflush(stderr);
    return;
  }
  QMessageBox box(BoxIcon(icon), QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Ok);
  // exec() blocks until the user closes the box.
  box.exec();
}

}  // namespace platform
