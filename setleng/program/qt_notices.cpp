/*
 * Shows each notice as a Qt message box with one OK button when a display is reachable, and
 * otherwise writes "caption: text" to standard error. On the first notice, display_available
 * builds a platform list from the environment and starts a QApplication on it. Boxes are allowed
 * only when Qt settled on a non-headless platform; that answer is kept for later notices.
 */
#include "setleng/program/qt_notices.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace setleng::program {
namespace {

bool is_set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

bool headless_platform(std::string_view name) { return name == "offscreen" || name == "minimal"; }

// The platforms to try, ending in "offscreen": a display that cannot be
// reached then gives a headless application instead of ending the process.
// Empty when no display is named at all.
std::string platform_list() {
  // An explicit QT_QPA_PLATFORM wins; a headless choice means no boxes. For example, "xcb" gives
  // "xcb;offscreen".
  if (is_set("QT_QPA_PLATFORM")) {
    const std::string chosen = std::getenv("QT_QPA_PLATFORM");
    if (headless_platform(chosen)) return {};
    return chosen + ";offscreen";
  }
  std::string list;
  // With both variables set the list is "wayland;xcb;offscreen", so Wayland is tried first.
  if (is_set("WAYLAND_DISPLAY")) list += "wayland;";
  if (is_set("DISPLAY")) list += "xcb;";
  if (list.empty()) return {};
  return list + "offscreen";
}

}  // namespace

QtNotices::QtNotices(int& argc, char** argv) : argc_(argc), argv_(argv) {}

QtNotices::~QtNotices() = default;

bool QtNotices::display_available() {
  if (display_ == Display::kNotTried) {
    // Set to kNone before trying, so a failed or headless start is not retried on later notices.
    display_ = Display::kNone;
    const std::string platforms = platform_list();
    if (!platforms.empty()) {
      // Overwrites the variable so that Qt tries the listed platforms in order, falling back to
      // offscreen.
      setenv("QT_QPA_PLATFORM", platforms.c_str(), 1);
      app_ = std::make_unique<QApplication>(argc_, argv_);
      // Only a platform other than offscreen or minimal, one reached through a display, allows
      // boxes.
      if (!headless_platform(QGuiApplication::platformName().toStdString()))
        display_ = Display::kShown;
    }
  }
  return display_ == Display::kShown;
}

void QtNotices::Notice(const std::string& text, const std::string& caption) {
  if (!display_available()) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption),
                  QString::fromStdString(text), QMessageBox::Ok);
  box.exec();
}

}  // namespace setleng::program
