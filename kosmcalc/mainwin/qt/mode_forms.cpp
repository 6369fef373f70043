#include "kosmcalc/mainwin/qt/mode_forms.h"

#include <QApplication>
#include <QWidget>

namespace kosmcalc::mainwin::qt {

void QtModeForms::ClosePalettes() {
  // Closing may delete a palette, so the list is taken first; a palette
  // is a window of its own (owned or not), found by its caption.
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget* window : windows) {
    if (!window->isVisible()) continue;
    const QString caption = window->windowTitle();
    for (const char* palette : kPaletteCaptions) {
      if (caption == QString::fromUtf8(palette)) {
        window->close();
        break;
      }
    }
  }
}

void QtModeForms::OpenModeForm(int index) {
  if (opener_) opener_(index, owner_);
}

}  // namespace kosmcalc::mainwin::qt
