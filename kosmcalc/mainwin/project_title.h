#pragma once
// The main window's caption: "Kosmara Ver", the version text, " - ", then
// "無題" for an untitled project or the file title of its path.
#include <string>
#include <string_view>

namespace kosmcalc::mainwin {

// The file name of a path without its folder (after the last "\" or "/")
// and without its extension (cut before the last "."): "x.y" for
// "/data/x.y.ksm".
std::string CaptionFileTitle(std::string_view path);

std::string MainCaption(std::string_view version_text, std::string_view title);

}  // namespace kosmcalc::mainwin
