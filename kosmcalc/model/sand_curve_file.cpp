#include "kosmcalc/model/sand_curve_file.h"

#include <algorithm>

#include "common/app_dir.h"
#include "common/cp932.h"
#include "common/format.h"
#include "common/item_reader.h"
#include "common/item_writer.h"
#include "common/line_file.h"

namespace kosmcalc::model {

namespace {
void SetCounts(SandCurveTable& curves, int count) {
  for (int k = 0; k < kSandClasses; ++k) curves[k].Count = static_cast<std::int16_t>(count);
}
}  // namespace

SandCurveRead ReadSandCurves(const std::string& text, SandCurveTable& curves) {
  common::ItemReader reader(text, kSandCurveFileName);
  int announced = 0;
  try {
    announced = reader.Int16();
  } catch (const common::ItemReadError&) {
    return SandCurveRead::Failed;  // nothing read: the curves stay as they were
  }
  // The table holds 21 points; a larger or negative count is a broken file,
  // read as far as it fits.
  const int rows = std::clamp(announced, 0, kCurvePointSlots);
  int rows_read = 0;
  try {
    for (int j = 0; j < rows; ++j) {
      const double p = reader.Number();
      for (int k = 0; k < kSandClasses; ++k) curves[k].P[j] = p;
      for (int k = 0; k < kSandClasses; ++k) curves[k].V[j] = reader.Number();
      rows_read = j + 1;
    }
  } catch (const common::ItemReadError&) {
    SetCounts(curves, rows_read);
    return SandCurveRead::Failed;
  }
  SetCounts(curves, rows_read);
  return announced == rows ? SandCurveRead::Ok : SandCurveRead::Failed;
}

bool LoadSandCurves(const std::filesystem::path& folder, SandCurveTable& curves,
                    ports::MessageBoxPort& messages) {
  SandCurveRead result = SandCurveRead::NotOpened;
  if (auto path = common::FindFileNoCase(folder, kSandCurveFileName)) {
    if (auto bytes = common::ReadFileBytes(*path)) {
      result = ReadSandCurves(common::FromCp932(*bytes), curves);
    }
  }
  if (result == SandCurveRead::Ok) return true;
  messages.Show(
      {kSandCurveReadFailure, ports::MessageIcon::Warning, ports::MessageButtons::Ok, "", 0});
  return false;
}

std::string SandCurveFileText(const SandCurveTable& curves, int count) {
  count = std::clamp(count, 0, kCurvePointSlots);
  common::ItemWriter writer;
  writer.Int(count).EndLine();
  for (int j = 0; j < count; ++j) {
    writer.Bare(common::FormatMask(curves[0].P[j], "0.0"));
    for (int k = 0; k < kSandClasses; ++k) {
      writer.Bare(common::FormatMask(curves[k].V[j], "0.000"));
    }
    writer.EndLine();
  }
  return writer.Utf8();
}

}  // namespace kosmcalc::model
