#include "kosmcalc/mainwin/project_title.h"

namespace kosmcalc::mainwin {

std::string CaptionFileTitle(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  const std::size_t dot = path.rfind('.');
  if (dot != std::string_view::npos) path = path.substr(0, dot);
  return std::string(path);
}

std::string MainCaption(std::string_view version_text, std::string_view title) {
  std::string caption = "Kosmara Ver";
  caption.append(version_text);
  caption.append(" - ");
  caption.append(title);
  return caption;
}

}  // namespace kosmcalc::mainwin
