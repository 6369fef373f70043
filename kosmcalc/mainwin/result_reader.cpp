#include "kosmcalc/mainwin/result_reader.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "common/app_dir.h"
#include "common/item_reader.h"
#include "common/line_file.h"

namespace kosmcalc::mainwin {
namespace {

// One line "x,level,settlement"; nothing when it is not exactly three numbers.
std::optional<model::ResultRow> ParseRow(std::string_view line) {
  double values[3];
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = i < 2 ? line.find(',') : std::string_view::npos;
    if (i < 2 && comma == std::string_view::npos) return std::nullopt;
    const auto value = common::ParseDecimal(line.substr(0, comma));
    if (!value) return std::nullopt;
    values[i] = *value;
    if (i < 2) line.remove_prefix(comma + 1);
  }
  return model::ResultRow{values[0], values[1], values[2]};
}

// Reads count rows of the table named name into rows[0 .. count - 1]; true
// when all rows were read.
template <typename Rows>
bool ReadRows(const std::filesystem::path& folder, const char* name, int count, Rows& rows) {
  const auto file = common::FindFileNoCase(folder, name);
  if (!file) return false;
  const auto lines = common::ReadLines(*file);
  if (!lines) return false;
  for (int i = 0; i < count; ++i) {
    if (i >= static_cast<int>(lines->size())) return false;
    const auto row = ParseRow((*lines)[i]);
    if (!row) return false;
    rows[i] = *row;
  }
  return true;
}

}  // namespace

bool ReadProfileResult(const std::filesystem::path& folder, model::Project& project) {
  return ReadRows(folder, kProfileTableFile, model::kProfileRows, project.ProfileResult);
}

void ClearProfileResult(model::Project& project) {
  auto& rows = project.ProfileResult;
  std::fill(rows.begin(), rows.begin() + model::kProfileRows, model::ResultRow{});
}

void ClearPositionResult(model::Project& project) {
  auto& rows = project.PositionResult;
  std::fill(rows.begin(), rows.begin() + model::kPositionResultRows,
            model::ResultRow{0, 0, kNoSettlement});
}

bool ReadPositionResult(const std::filesystem::path& folder, model::Project& project) {
  ClearPositionResult(project);
  auto& rows = project.PositionResult;
  // A count outside the table (an old project file) reads no more rows than
  // the table holds.
  const int count = std::clamp<int>(project.Counts.PositionCount, 0, model::kPositionResultRows);
  return ReadRows(folder, kPositionTableFile, count, rows);
}

}  // namespace kosmcalc::mainwin
