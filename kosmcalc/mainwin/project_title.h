#pragma once
// The main window's caption: "Kosmara Ver", the version text, " - ", then
// "無題" for an untitled project or the title of its file (ProjectCaptionTitle).
#include <string>
#include <string_view>

namespace kosmcalc::mainwin {

// The file name of a path without its folder (after the last "\" or "/")
// and without its extension (cut before the last "."): "x.y" for
// "/data/x.y.ksm".
std::string CaptionFileTitle(std::string_view path);

// Whether a path names a project file by its extension (".KSM" in any case).
bool HasProjectExtension(std::string_view path);

// The title the caption gives the project file at path: its file title
// where the file ends in ".KSM" (in any case), else its whole file name
// ("proj.bak"), so that the caption names the very file shown, not the
// "proj.ksm" that may lie beside it.
std::string ProjectCaptionTitle(std::string_view path);

std::string MainCaption(std::string_view version_text, std::string_view title);

}  // namespace kosmcalc::mainwin
