#pragma once
// Form_QueryUnload of the main window: the save prompt when the project has
// changed since it was last created, opened or saved.
#include "kosmcalc/mainwin/main_frame.h"
#include "ports/message_box.h"
#include "shell/shell_ports.h"

namespace kosmcalc::mainwin {

inline constexpr const char* kSavePromptText = "検討条件が更新されています。保存しますか？";

// Returns Cancel: true keeps the window open. AUTO_SW -1 asks nothing.
// Otherwise the snapshot "EDT" is written (the program folder is made
// current by the caller) and compared with "ORG"; when they differ (the
// question then says so, or that the change is unknown where only a
// snapshot that could not be written makes them differ), Yes
// saves (save-as while untitled) and closes once the project is saved (a
// cancelled or failed save keeps the window), No closes, Cancel keeps the
// window.
bool Form_QueryUnload(const FormMembers& members, shell::ProjectSavePort& project,
                      ports::MessageBoxPort& messages);

}  // namespace kosmcalc::mainwin
