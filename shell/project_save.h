#pragma once
// The Yes of a save prompt, as both programs' commands answer it: the
// project is saved (Save As while untitled) and the command that asked goes
// on only when the project is saved now. A Save As whose file dialog was
// cancelled, or a save that failed, ends that command, so no command drops
// unsaved changes after the user asked to keep them.
#include <string_view>

#include "ports/message_box.h"
#include "shell/shell_ports.h"

namespace shell {

// Runs Save As when the main form's file dialog holds "無題", else Save;
// true when the project is saved now (ProjectSavePort::ProjectSaved).
bool SaveFromPrompt(ProjectSavePort& project);

// The save question asked once "EDT" differs from "ORG": changed_text, or,
// where they differ only because a snapshot could not be written
// (ProjectSavePort::ChangeUnknown), kChangeUnknownText; the title "保存確認",
// the information icon, Yes, No and Cancel, No the default.
ports::Message SaveQuestion(ProjectSavePort& project, std::string_view changed_text);

}  // namespace shell
