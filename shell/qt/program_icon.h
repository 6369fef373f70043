#pragma once
// The programs' icons, drawn rather than shipped as picture files so that
// they stay sharp at every size a desktop asks for. The section editor's
// shows a section as its picture draws one (soft clay and sand under an
// embankment on black, the settled surface in cyan); the prediction
// program's shows observed settlements and the fitted curve over time.
#include <QIcon>

#include "shell/shell_profile.h"

namespace shell::qt {

QIcon ProgramIcon(const ShellProfile& profile);

}  // namespace shell::qt
