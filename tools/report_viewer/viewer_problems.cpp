/*
 * Builds the Japanese messages shown for a report file or form template the viewer could not use.
 */
#include "tools/report_viewer/viewer_problems.h"

namespace report_viewer {

std::string ProblemText(const LoadProblem& problem) {
  if (problem.kind == LoadProblem::Kind::Missing)
    return "「" + problem.file + "」が見つかりません。";
  // A line number of zero or less is not reported, which leaves the whole-file message.
  if (problem.line > 0) {
    return "「" + problem.file + "」の " + std::to_string(problem.line) + " 行目を読めません。";
  }
  return "「" + problem.file + "」を読めません。";
}

std::string FieldListText(const std::string& form, const TemplateProblem& problem) {
  constexpr const char* kList = "項目番号と値の一覧で示します。";
  // With no form named, the reason given is its absence rather than a template problem.
  if (form.empty()) return std::string("様式の指定がない項目です。") + kList;
  if (problem.missing) return "様式「" + form + "」がないため、" + kList;
  const std::string where = problem.line > 0 ? std::to_string(problem.line) + " 行目：" : "";
  return "様式「" + form + "」を読めないため（" + where + problem.reason + "）、" + kList;
}

}  // namespace report_viewer
