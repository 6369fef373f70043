#include "setleng/input/condition_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/app_dir.h"
#include "common/cp932.h"
#include "common/format.h"
#include "common/line_file.h"
#include "setleng/input/condition_scan.h"
#include "setleng/input/notices.h"

namespace setleng {
namespace {

constexpr char kErrorCaption[] = "error";

// The lines of the file as the engine's 256-byte line buffer holds them:
// without the line end (an LF, and a CR just before it), at most 255 bytes
// and only up to a NUL byte. The rest of an over-long line is skipped, so
// the reader stays in step with the file's lines.
class ConditionLines {
 public:
  static constexpr std::size_t kLineBytes = 255;

  explicit ConditionLines(std::string_view bytes) : bytes_(bytes) {}

  std::string_view Next() {
    if (pos_ >= bytes_.size()) {
      throw FatalError{
          common::Format("条件ファイル(%s)が途中で終わっています（%d行目がありません）。",
                         kConditionFileName, line_ + 1),
          kErrorCaption};
    }
    std::size_t end = bytes_.find('\n', pos_);
    std::size_t stop = end == std::string_view::npos ? bytes_.size() : end;
    std::string_view line = bytes_.substr(pos_, stop - pos_);
    pos_ = end == std::string_view::npos ? bytes_.size() : end + 1;
    ++line_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kLineBytes) line = line.substr(0, kLineBytes);
    return line.substr(0, line.find('\0'));
  }

  // Scans the next line; a number too large for a double ("1e400") is
  // refused, so every real of the model is finite.
  ScannedLine Scan(std::string_view format) {
    ScannedLine s = scan_fixed(Next(), format);
    for (int i = 0; i < s.converted; ++i) {
      if (!std::isfinite(s.real[i])) NotFinite(i);
    }
    return s;
  }

  std::string_view NameLine() { return unquote_name_line(Next()); }

  // Refuses a count, slot number or day count outside lo..hi, read from the
  // last line.
  void Check(std::int64_t value, std::int64_t lo, std::int64_t hi, const char* what) const {
    if (value >= lo && value <= hi) return;
    throw FatalError{
        common::Format("条件ファイル(%s)の%d行目：%s %lld が範囲外です（%lld～%lld）。",
                       kConditionFileName, line_, what, static_cast<long long>(value),
                       static_cast<long long>(lo), static_cast<long long>(hi)),
        kErrorCaption};
  }

  // Refuses a coordinate beyond +-kMaxCoordinate, read from the last line.
  void CheckCoordinate(double value, const char* what) const {
    if (value >= -kMaxCoordinate && value <= kMaxCoordinate) return;
    throw FatalError{
        common::Format("条件ファイル(%s)の%d行目：%s %.10g が範囲外です（%.0f～%.0f）。",
                       kConditionFileName, line_, what, value, -kMaxCoordinate, kMaxCoordinate),
        kErrorCaption};
  }

  // Refuses item i (0-based) of the last line, a number beyond the range of
  // a double, or one that leaves it on conversion.
  [[noreturn]] void NotFinite(int i) const {
    throw FatalError{common::Format("条件ファイル(%s)の%d行目：%d番目の数値が大きすぎます。",
                                    kConditionFileName, line_, i + 1),
                     kErrorCaption};
  }

  // Refuses a line that lacks the slot number its values are stored under.
  [[noreturn]] void Missing(const char* what) const {
    throw FatalError{common::Format("条件ファイル(%s)の%d行目：%sが読み取れません。",
                                    kConditionFileName, line_, what),
                     kErrorCaption};
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  int line_ = 0;
};

// Item i of a scan into a field of the model; a field whose item was not
// converted keeps its value, as with sscanf.
void Take(const ScannedLine& s, int i, int& field) {
  if (s.converted > i) field = low_32_bits(s.whole[i]);
}
void Take(const ScannedLine& s, int i, std::int16_t& field) {
  if (s.converted > i) field = low_16_bits(s.whole[i]);
}
void Take(const ScannedLine& s, int i, double& field) {
  if (s.converted > i) field = s.real[i];
}

// A coordinate (m) of item i into field, within -kMaxCoordinate..kMaxCoordinate.
void TakeCoordinate(const ConditionLines& lines, const ScannedLine& s, int i, double& field,
                    const char* what) {
  if (s.converted <= i) return;
  lines.CheckCoordinate(s.real[i], what);
  field = s.real[i];
}

// A day count of item i into field, within kMinDay..kMaxDay as read (before
// an int keeps its low 32 bits).
void TakeDay(const ConditionLines& lines, const ScannedLine& s, int i, int& field,
             const char* what) {
  if (s.converted <= i) return;
  lines.Check(s.whole[i], kMinDay, kMaxDay, what);
  field = low_32_bits(s.whole[i]);
}

// A count line "%d" into field, within 0..max.
void ReadCount(ConditionLines& lines, int& field, int max, const char* what) {
  Take(lines.Scan("%d"), 0, field);
  lines.Check(field, 0, max, what);
}

// A slot number that item 0 of a scan must give, within lo..hi.
int SlotNumber(const ConditionLines& lines, const ScannedLine& s, int lo, int hi,
               const char* what) {
  if (s.converted < 1) lines.Missing(what);
  int number = low_32_bits(s.whole[0]);
  lines.Check(number, lo, hi, what);
  return number;
}

void ReadHeader(ConditionLines& lines, InputModel& m) {
  m.project_name = cut_long_name(lines.NameLine());
  TakeDay(lines, lines.Scan("%ld"), 0, m.leave_days, "放置期間");
  Take(lines.Scan("%lf"), 0, m.target_residual);
  for (int* option : {&m.opt_time_mode, &m.opt_sand_immediate, &m.opt_cut_preload,
                      &m.opt_cut_stress, &m.opt_mv_pressure, &m.opt_cv_pressure, &m.opt_plot_scale,
                      &m.opt_soil_labels, &m.opt_emb_labels}) {
    Take(lines.Scan("%d"), 0, *option);
  }
}

void ReadPositions(ConditionLines& lines, InputModel& m) {
  ReadCount(lines, m.position_count, kMaxPositions, "計算位置数");
  for (int i = 0; i < m.position_count; ++i) {
    calc_position_t& p = m.positions[i];
    // The position number is not used.
    TakeCoordinate(lines, lines.Scan("%d,%lf"), 1, p.x, "計算位置のX座標");
    p.name = cut_long_name(lines.NameLine());
  }
}

void ReadPoints(ConditionLines& lines, InputModel& m) {
  ReadCount(lines, m.point_count, kMaxPoints - 1, "境界点数");
  for (int i = 0; i < m.point_count; ++i) {
    ScannedLine s = lines.Scan("%d,%lf,%lf");
    boundary_point_t& p = m.points[SlotNumber(lines, s, 1, kMaxPoints - 1, "境界点番号")];
    TakeCoordinate(lines, s, 1, p.x, "境界点のX座標");
    TakeCoordinate(lines, s, 2, p.y, "境界点のY座標");
  }
}

// The vertex-count line "%d,%d" and the vertex lines "%d,%d" of a block; the
// first number of each line is not used.
template <std::size_t Slots>
void ReadVertices(ConditionLines& lines, std::int16_t& count, std::array<int, Slots>& vertices,
                  const char* count_what, const char* vertex_what) {
  Take(lines.Scan("%d,%d"), 1, count);
  lines.Check(count, 0, static_cast<int>(Slots), count_what);
  for (int j = 0; j < count; ++j) {
    ScannedLine s = lines.Scan("%d,%d");
    if (s.converted < 2) lines.Missing(vertex_what);
    Take(s, 1, vertices[j]);
    lines.Check(vertices[j], 1, kMaxPoints - 1, vertex_what);
  }
}

void ReadSoilBlocks(ConditionLines& lines, InputModel& m) {
  // Block i uses the curves numbered i + 1, and curve slot 0 is not used.
  ReadCount(lines, m.soil_count, kMaxCurves - 1, "土層数");
  for (int i = 0; i < m.soil_count; ++i) {
    soil_block_t& b = m.soil_blocks[i];
    ReadVertices(lines, b.vertex_count, b.vertices, "土層構成点数", "土層構成点番号");
    ScannedLine s = lines.Scan("%lf,%lf");
    TakeCoordinate(lines, s, 0, b.centre_x, "ブロック中心のX座標");
    TakeCoordinate(lines, s, 1, b.centre_y, "ブロック中心のY座標");
    Take(lines.Scan("%d"), 0, b.soil_type);
    b.name = cut_block_name(lines.NameLine());
    s = lines.Scan("%lf,%lf");
    Take(s, 0, b.unit_weight);
    Take(s, 1, b.n_value);
    s = lines.Scan("%lf,%lf,%lf");
    Take(s, 0, b.cc);
    Take(s, 1, b.cc2);
    Take(s, 2, b.cc3);
    Take(lines.Scan("%d"), 0, b.method);
    Take(lines.Scan("%d"), 0, b.drainage);
    Take(lines.Scan("%d"), 0, b.improvement);
    s = lines.Scan("%lf,%lf,%lf,%lf,%lf,%lf,%lf");
    double* details[] = {&b.drain_spacing, &b.drain_diameter, &b.ch_ratio,        &b.kc_kw,
                         &b.stress_ratio,  &b.replace_ratio,  &b.reduction_factor};
    for (int k = 0; k < 7; ++k) Take(s, k, *details[k]);
    b.elogp_curve = b.mv_curve = b.cv_curve = low_16_bits(i + 1);
  }
  const common::SectionXRange x_range = soil_x_range(m);
  m.x_min = x_range.Least();
  m.x_max = x_range.Greatest();
}

void ReadEmbBlocks(ConditionLines& lines, InputModel& m) {
  ReadCount(lines, m.emb_count, kMaxBlocks, "盛土数");
  for (int i = 0; i < m.emb_count; ++i) {
    emb_block_t& b = m.emb_blocks[i];
    ReadVertices(lines, b.vertex_count, b.vertices, "盛土構成点数", "盛土構成点番号");
    ScannedLine s = lines.Scan("%lf,%lf");
    TakeCoordinate(lines, s, 0, b.centre_x, "ブロック中心のX座標");
    TakeCoordinate(lines, s, 1, b.centre_y, "ブロック中心のY座標");
    Take(lines.Scan("%lf"), 0, b.unit_weight);
    b.name = cut_block_name(lines.NameLine());
    s = lines.Scan("%d,%d,%d");
    Take(s, 0, b.stage);
    TakeDay(lines, s, 1, b.start_day, "施工開始日");
    TakeDay(lines, s, 2, b.build_days, "施工日数");
  }
}

void ReadCutBlocks(ConditionLines& lines, InputModel& m) {
  ReadCount(lines, m.cut_count, kMaxBlocks, "切土数");
  for (int i = 0; i < m.cut_count; ++i) {
    cut_block_t& b = m.cut_blocks[i];
    ReadVertices(lines, b.vertex_count, b.vertices, "切土構成点数", "切土構成点番号");
    ScannedLine s = lines.Scan("%lf,%lf");
    TakeCoordinate(lines, s, 0, b.centre_x, "ブロック中心のX座標");
    TakeCoordinate(lines, s, 1, b.centre_y, "ブロック中心のY座標");
    Take(lines.Scan("%lf"), 0, b.unit_weight);
    b.name = cut_block_name(lines.NameLine());
  }
}

enum class CurveValue { kVoidRatio, kMv, kCv, kSand };

// A curve: "%d,%d" (curve number, point count), then one line "%d,%lf,%lf"
// per point (the point number is not used). Soil-layer curves carry
// pressures in units of 10 kN/m2, Mv in units of 0.1 m2/kN and Cv in
// cm2/day; sand curves carry kN/m2 and e as they are.
void ReadCurve(ConditionLines& lines, std::array<soil_curve_t, kMaxCurves>& table,
               CurveValue kind) {
  ScannedLine s = lines.Scan("%d,%d");
  bool sand = kind == CurveValue::kSand;
  int number = sand ? SlotNumber(lines, s, 1, kHoughClasses, "BKHough曲線番号")
                    : SlotNumber(lines, s, 1, kMaxCurves - 1, "曲線番号");
  soil_curve_t& curve = table[number];
  Take(s, 1, curve.count);
  lines.Check(curve.count, 0, kMaxCurvePoints, "曲線要素数");
  if (sand) Take(lines.Scan("%d"), 0, curve.tag);
  for (int k = 0; k < curve.count; ++k) {
    s = lines.Scan("%d,%lf,%lf");
    if (s.converted > 1) {
      curve.p[k] = sand ? s.real[1] : s.real[1] * 10;
      if (!std::isfinite(curve.p[k])) lines.NotFinite(1);
    }
    if (s.converted > 2) {
      double v = s.real[2];
      switch (kind) {
        case CurveValue::kMv:
          v *= 0.1;
          break;
        case CurveValue::kCv:
          v /= 10000;
          break;
        case CurveValue::kVoidRatio:
        case CurveValue::kSand:
          break;
      }
      curve.value[k] = v;
    }
  }
}

void ReadCurves(ConditionLines& lines, InputModel& m) {
  lines.Next();  // the soil-block count again; the one read before governs
  for (int i = 0; i < m.soil_count; ++i) {
    ReadCurve(lines, m.elogp_curves, CurveValue::kVoidRatio);
    ReadCurve(lines, m.mv_curves, CurveValue::kMv);
    ReadCurve(lines, m.cv_curves, CurveValue::kCv);
  }
  lines.Next();  // the number of sand classes; there are always five
  for (int d = 0; d < kHoughClasses; ++d) ReadCurve(lines, m.hough_curves, CurveValue::kSand);
}

void ReadStageLine(ConditionLines& lines, std::int16_t& stage, int& start_day, int& build_days) {
  ScannedLine s = lines.Scan("%d,%d,%d");
  Take(s, 0, stage);
  TakeDay(lines, s, 1, start_day, "施工開始日");
  TakeDay(lines, s, 2, build_days, "施工日数");
}

void ReadPointLoads(ConditionLines& lines, int& count, std::array<point_load_t, kMaxLoads>& loads,
                    const char* what) {
  ReadCount(lines, count, kMaxLoads, what);
  for (int i = 0; i < count; ++i) {
    point_load_t& load = loads[i];
    Take(lines.Scan("%d,%lf"), 1, load.value);
    ScannedLine s = lines.Scan("%lf,%lf");
    TakeCoordinate(lines, s, 0, load.x, "荷重位置のX座標");
    TakeCoordinate(lines, s, 1, load.y, "荷重位置のY座標");
    ReadStageLine(lines, load.stage, load.start_day, load.build_days);
  }
}

void ReadStripLoads(ConditionLines& lines, InputModel& m) {
  ReadCount(lines, m.strip_load_count, kMaxLoads, "帯状荷重数");
  for (int i = 0; i < m.strip_load_count; ++i) {
    strip_load_t& load = m.strip_loads[i];
    Take(lines.Scan("%d,%lf"), 1, load.value);
    ScannedLine s = lines.Scan("%lf,%lf");
    TakeCoordinate(lines, s, 0, load.x_left, "帯状荷重の左端X座標");
    TakeCoordinate(lines, s, 1, load.y_left, "帯状荷重の左端Y座標");
    s = lines.Scan("%lf,%lf");
    TakeCoordinate(lines, s, 0, load.x_right, "帯状荷重の右端X座標");
    TakeCoordinate(lines, s, 1, load.y_right, "帯状荷重の右端Y座標");
    ReadStageLine(lines, load.stage, load.start_day, load.build_days);
  }
}

void ReadSheetPiles(ConditionLines& lines, InputModel& m) {
  ReadCount(lines, m.sheet_pile_count, kMaxSheetPiles, "矢板の数");
  for (int i = 0; i < m.sheet_pile_count; ++i) {
    ScannedLine s = lines.Scan("%lf,%lf,%lf");
    TakeCoordinate(lines, s, 0, m.sheet_piles[i].x, "矢板のX座標");
    TakeCoordinate(lines, s, 1, m.sheet_piles[i].top, "矢板の天端標高");
    TakeCoordinate(lines, s, 2, m.sheet_piles[i].bottom, "矢板の下端標高");
  }
}

}  // namespace

std::string_view unquote_name_line(std::string_view line) {
  if (line.size() < 2) return {};
  return line.substr(1, line.size() - 2);
}

std::string cut_long_name(std::string_view name) {
  if (name.size() <= kNameBytes) return std::string(name);
  return std::string(common::CutCp932Bytes(name, kNameBytes));
}

std::string cut_block_name(std::string_view name) {
  if (name.size() < kBlockNameBytes) return std::string(name);
  return std::string(common::CutCp932Bytes(name, kBlockNameBytes));
}

void read_condition_text(std::string_view bytes, InputModel& model) {
  ConditionLines lines(bytes);
  ReadHeader(lines, model);
  ReadPositions(lines, model);
  ReadPoints(lines, model);
  ReadSoilBlocks(lines, model);
  ReadEmbBlocks(lines, model);
  ReadCutBlocks(lines, model);
  ReadCurves(lines, model);
  ReadPointLoads(lines, model.point_load_count, model.point_loads, "集中荷重数");
  ReadPointLoads(lines, model.line_load_count, model.line_loads, "線荷重数");
  ReadStripLoads(lines, model);
  ReadSheetPiles(lines, model);
}

common::SectionXRange soil_x_range(const InputModel& model) {
  common::SectionXRange range;
  for (int b = 0; b < std::clamp(model.soil_count, 0, kMaxBlocks); ++b) {
    const soil_block_t& block = model.soil_blocks[b];
    for (int j = 0; j < std::clamp<int>(block.vertex_count, 0, kSoilVertexSlots); ++j) {
      const int n = block.vertices[j];
      if (n >= 0 && n < kMaxPoints) range.Add(model.points[n].x);
    }
  }
  return range;
}

void read_condition_file(const std::filesystem::path& folder, InputModel& model) {
  std::optional<std::string> bytes;
  if (auto path = common::FindFileNoCase(folder, kConditionFileName)) {
    bytes = common::ReadFileBytes(*path);
  }
  if (!bytes) {
    throw FatalError{
        "条件ファイルが見つかりません。\nインストールが正常に行われていない可能性があります。",
        kErrorCaption};
  }
  read_condition_text(*bytes, model);
}

}  // namespace setleng
