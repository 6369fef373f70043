/*
 * Sets up the project file dialog with the window's data-file filter, flags and untitled name,
 * before any open or save.
 */
#include "brelpred/window/qt/platform_ports.h"

#include "brelpred/window/main_texts.h"

namespace brelpred::window::qt {

ProjectFileDialog::ProjectFileDialog(QWidget* owner) : dialog_(owner) {
  dialog_.SetFilter(window::kDataFileFilter);
  dialog_.SetFlags(window::kDataFileFlags);
  dialog_.SetFileName(window::kUntitled);
}

}  // namespace brelpred::window::qt
