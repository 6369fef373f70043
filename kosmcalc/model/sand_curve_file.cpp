#include "kosmcalc/model/sand_curve_file.h"

#include <algorithm>
#include <string_view>
#include <vector>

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

// How the file's refusal names a point's items.
constexpr const char* kItemNames[kSandClasses + 1] = {"圧力P",        "e (N=0～4)",   "e (N=4～10)",
                                                      "e (N=10～30)", "e (N=30～50)", "e (N>50)"};

// The value of item (point, column) as stored: column 0 the pressure.
double ItemValue(const SandCurveTable& curves, int point, int column) {
  return column == 0 ? curves[0].P[point] : curves[column - 1].V[point];
}

// A number in the dialog's mask where that text reads back to the number
// itself, else in full: the file rounds nothing.
std::string StoredText(double value, std::string_view mask) {
  const std::string masked = common::FormatMask(value, mask);
  if (common::ParseDecimal(masked) == value) return masked;
  return common::NumberText(value);
}

// The first fault of the first count points of the curves: column 0 the
// pressure, 1..5 the e of the classes.
CurvePointFault SandCurvesFault(const SandCurveTable& curves, int count) {
  count = std::clamp(count, 0, kCurvePointSlots);
  std::vector<CurvePointCells> points;
  for (int j = 0; j < count; ++j) {
    CurvePointCells& cells = points.emplace_back();
    for (int c = 0; c <= kSandClasses; ++c) cells.emplace_back(ItemValue(curves, j, c));
  }
  return FirstCurveFault(points, true);
}

}  // namespace

std::string SandCurveFaultReason(CurveFault fault) {
  return CurveFaultReason(fault, kSandBlankMessage, kSandEBelowZeroMessage);
}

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
  // Read beside the curves, which take the file only once it has passed.
  SandCurveTable read = curves;
  SandCurveRead result = SandCurveRead::NotOpened;
  const auto path = common::FindFileNoCase(folder, kSandCurveFileName);
  if (path) {
    if (auto bytes = common::ReadFileBytes(*path)) {
      result = ReadSandCurves(common::FromCp932(*bytes), read);
    }
  }
  std::string text = kSandCurveReadFailure;
  if (result == SandCurveRead::Ok) {
    const CurvePointFault fault = SandCurvesFault(read, read[0].Count);
    if (!fault) {
      curves = read;
      return true;
    }
    // The file, the point and why, as the table would refuse it typed.
    const double value = ItemValue(read, fault.point, fault.column);
    text += "\r\n" + path->string() + "\r\n" + SandCurveFaultReason(fault.fault) + "\r\nNo." +
            std::to_string(fault.point + 1) + ' ' + kItemNames[fault.column] + "：「" +
            common::NumberText(value) + "」";
  }
  messages.Show({text, ports::MessageIcon::Warning, ports::MessageButtons::Ok, "", 0});
  return false;
}

std::string SandCurveFileText(const SandCurveTable& curves, int count) {
  count = std::clamp(count, 0, kCurvePointSlots);
  common::ItemWriter writer;
  writer.Int(count).EndLine();
  for (int j = 0; j < count; ++j) {
    writer.Bare(StoredText(curves[0].P[j], "0.0"));
    for (int k = 0; k < kSandClasses; ++k) writer.Bare(StoredText(curves[k].V[j], "0.000"));
    writer.EndLine();
  }
  return writer.Utf8();
}

}  // namespace kosmcalc::model
