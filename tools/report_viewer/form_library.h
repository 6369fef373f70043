#pragma once
// The form templates of the program folder, read on first use and kept.
// Standard library only.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "tools/report_viewer/form_template.h"

namespace report_viewer {

// Why a form has no template to lay it out by: no file of its name, or a
// file that breaks the format (line 0 when it could not be read at all).
struct TemplateProblem {
  bool missing = true;
  int line = 0;
  std::string reason;  // Japanese, for an unreadable file
  bool operator==(const TemplateProblem&) const = default;
};

class FormLibrary {
 public:
  explicit FormLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The template of form ("NAME.PFM", any case), or why there is none.
  const std::variant<FormTemplate, TemplateProblem>& Find(std::string_view form);

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::variant<FormTemplate, TemplateProblem>> cache_;  // by upper-case name
};

}  // namespace report_viewer
