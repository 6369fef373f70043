#pragma once
// Stand-in for the section drawing until it is connected: the boundary
// lines and points only, on the black picture.
#include "kosmcalc/model/canvas.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/view_window.h"

namespace kosmcalc::mainwin::qt {

void DrawSectionOutline(const model::Project& project, const model::ViewState& view,
                        model::Canvas& canvas);

}  // namespace kosmcalc::mainwin::qt
