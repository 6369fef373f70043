#include "brelpred/window/qt/platform_ports.h"

#include "brelpred/window/main_texts.h"

namespace brelpred::window {

ProjectFileDialog::ProjectFileDialog(QWidget* owner) : dialog_(owner) {
  dialog_.SetFilter(window_logic::kDataFileFilter);
  dialog_.SetFlags(window_logic::kDataFileFlags);
  dialog_.SetFileName(window_logic::kUntitled);
}

}  // namespace brelpred::window
