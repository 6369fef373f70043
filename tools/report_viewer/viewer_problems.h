#pragma once
// What the viewer says, in Japanese, about a file it could not use: shown in
// the sheet where the file would have gone and, for unreadable reports, in
// a message box. Standard library only.
#include <string>

#include "tools/report_viewer/form_library.h"
#include "tools/report_viewer/report_book.h"

namespace report_viewer {

// "「KT_ZUMEN.PZK」が見つかりません。" and the like.
std::string ProblemText(const LoadProblem& problem);

// The mark over a form shown as its numbered fields for want of a
// template: why there is none, and that the fields follow as a list.
std::string FieldListText(const std::string& form, const TemplateProblem& problem);

}  // namespace report_viewer
