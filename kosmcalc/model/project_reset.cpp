#include "kosmcalc/model/project_reset.h"

#include "kosmcalc/model/sand_curve_file.h"

namespace kosmcalc::model {

namespace {
// A freshly reset project, built once so a reset copies instead of
// constructing a 300 KB temporary on the stack.
const Project& FreshProject() {
  static const Project fresh;
  return fresh;
}
}  // namespace

void ResetProjectTables(Project& project) {
  const auto stamp = project.Conditions.CalcStamp;
  const auto sand = project.SandCurves;
  const auto chart_x = project.ChartXMax;
  const auto chart_y = project.ChartYMax;
  project = FreshProject();
  project.Conditions.CalcStamp = stamp;
  project.SandCurves = sand;
  project.ChartXMax = chart_x;
  project.ChartYMax = chart_y;
}

void InitProjectData(Project& project, const std::filesystem::path& app_dir,
                     ports::MessageBoxPort& messages) {
  ResetProjectTables(project);
  LoadSandCurves(app_dir, project.SandCurves, messages);
}

void ClearBoundaryGeometry(Project& project) {
  project.BoundaryPoints = FreshProject().BoundaryPoints;
  project.BoundaryLines = FreshProject().BoundaryLines;
  project.Counts.PointCount = 0;
  project.Counts.LineCount = 0;
}

}  // namespace kosmcalc::model
