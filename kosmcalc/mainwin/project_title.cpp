/*
 * Builds the main window caption from a project path. The name is cut from its folder at the last
 * slash of either kind, and the extension is dropped only for project files. The result follows
 * the program name and version.
 */
#include "kosmcalc/mainwin/project_title.h"

#include "common/app_dir.h"

namespace kosmcalc::mainwin {

namespace {
// The file name of a path, without its folder.
std::string_view FileName(std::string_view path) {
  // With no separator the whole path is the name.
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::string CaptionFileTitle(std::string_view path) {
  std::string_view name = FileName(path);
  // Only the last extension goes: "a.b.ksm" gives "a.b", a name without a dot stays whole, and
  // ".ksm" gives an empty title.
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

bool HasProjectExtension(std::string_view path) {
  // The size check keeps the four-character tail in range for short paths.
  return path.size() >= 4 && common::EqualsNoCase(path.substr(path.size() - 4), ".ksm");
}

std::string ProjectCaptionTitle(std::string_view path) {
  return HasProjectExtension(path) ? CaptionFileTitle(path) : std::string(FileName(path));
}

std::string MainCaption(std::string_view version_text, std::string_view title) {
  std::string caption = "Kosmara Ver";
  caption.append(version_text);
  caption.append(" - ");
  caption.append(title);
  return caption;
}

}  // namespace kosmcalc::mainwin
