#pragma once
// What both window programs set on their application before the first
// window: the program's icon (every window and the version box show it)
// and the texts Qt itself supplies (file dialogs, standard buttons, context
// menus of the text boxes, sizes and dates in the file lists) in Japanese,
// like the rest of the interface.
#include <QApplication>

#include "shell/shell_profile.h"

namespace shell::qt {

void SetUpProgram(QApplication& app, const ShellProfile& profile);

// Installs Qt's own Japanese translations (Debian's Qt translations, in
// Qt's translations folder). False when they are not installed: Qt's texts
// then stay in English.
bool LoadJapaneseQtTexts(QCoreApplication& app);

}  // namespace shell::qt
