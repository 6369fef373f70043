#include "kosmcalc/model/calc_condition_file.h"

#include <optional>
#include <string>
#include <string_view>

#include "common/app_dir.h"
#include "common/cp932.h"
#include "common/format.h"
#include "common/item_writer.h"
#include "common/replace_file.h"
#include "kosmcalc/model/point_search.h"
#include "kosmcalc/model/round_off.h"

namespace kosmcalc::model {

namespace {

// Stops the writing; the file keeps what was written before.
struct WriteStopped {
  ports::Message message;
};

[[noreturn]] void StopWithWriteFailure() {
  throw WriteStopped{
      {kCalcConditionWriteFailure, ports::MessageIcon::Warning, ports::MessageButtons::Ok, "", 0}};
}

int Checked(int count, int max) {
  if (count < 0 || count > max) StopWithWriteFailure();
  return count;
}

// The file's lines as CP932 bytes. Items of a line are collected, then the
// label (a quoted text) or End closes it.
class ConditionText {
 public:
  ConditionText& Int(int value) {
    line_.Int(value);
    return *this;
  }
  ConditionText& Number(double value) {
    line_.Number(value);
    return *this;
  }
  void Label(std::string_view label) {
    line_.Text(label);
    End();
  }
  void End() {
    bytes_ += line_.Cp932();
    bytes_ += "\r\n";
    line_ = common::ItemWriter();
  }
  // A name line: the quoted name, cut to max_bytes in CP932 at a character
  // boundary (after the quotes it cannot hold are replaced).
  void Name(std::string_view utf8, std::size_t max_bytes) {
    line_.Text(common::CutToCp932Bytes(common::SafeItemText(utf8), max_bytes));
    End();
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  common::ItemWriter line_;
  std::string bytes_;
};

// The engine cuts block names to 24 bytes itself; here they only have to fit
// on their line between the two quotes.
constexpr std::size_t kBlockNameBytes = kConditionLineBytes - 2;

struct BlockKind {
  const char* letter;  // in the vertex message: S, M, K
  const char* noun;    // 土層, 盛土, 切土: the labels and the vertex message
};
constexpr BlockKind kSoilKind{"S", "土層"};
constexpr BlockKind kEmbKind{"M", "盛土"};
constexpr BlockKind kCutKind{"K", "切土"};

// Days of a loading stage: its start day and construction days.
void WriteStageLine(ConditionText& out, const StageSchedule& stages, std::int16_t stage) {
  if (stage < 1 || stage > kStageSlots) StopWithWriteFailure();
  out.Int(stage).Int(stages.StartDay[stage - 1]).Int(stages.ConstructionDays[stage - 1]);
  out.Label("段階荷重番号,施工開始日,施工日数");
}

// The vertex count, one line per vertex with the number of the boundary point
// at exactly its coordinates (the later of two equal points), and the label
// point. Stops at a vertex that is no boundary point.
void WriteBlockGeometry(ConditionText& out, const Project& project, const SectionBlock& block,
                        int index, const BlockKind& kind) {
  const std::string noun = kind.noun;
  const int n = Checked(block.VertexCount, kMaxVertices);
  out.Int(index + 1).Int(n).Label(noun + "構成点数");
  for (int j = 0; j < n; ++j) {
    const std::int16_t point = FindPointNear(project, block.VertexX[j], block.VertexY[j], 0);
    if (point < 0) {
      const std::string text = std::string("【") + kind.letter + std::to_string(index + 1) + "】" +
                               noun + "ブロックを構成する境界点がありません\n座標 X:" +
                               common::FormatMask(block.VertexX[j], "0.000") +
                               " Y:" + common::FormatMask(block.VertexY[j], "0.000") +
                               "付近を確認してください";
      throw WriteStopped{{text, ports::MessageIcon::None, ports::MessageButtons::Ok, "", 0}};
    }
    out.Int(j + 1).Int(point + 1).Label(noun + "構成点番号");
  }
  out.Number(block.CentreX).Number(block.CentreY).Label("ブロック中心");
}

void WriteHeader(ConditionText& out, const CalcConditions& c) {
  out.Name(c.JobName, kConditionNameBytes);
  out.Int(c.LeavePeriodDays).End();
  out.Number(c.ResidualSettlement).End();
  for (std::int16_t option :
       {c.TimeMode, c.SandImmediate, c.CutPreload, c.CutStressRule, c.MvPressureRule,
        c.CvPressureRule, c.SeparateAxisScale, c.SoilNameLabels, c.EmbNameLabels}) {
    out.Int(option).End();
  }
}

void WritePositions(ConditionText& out, const Project& p) {
  const int count = Checked(p.Counts.PositionCount, kMaxPositions);
  out.Int(count).Label("計算位置数");
  for (int i = 0; i < count; ++i) {
    out.Int(i + 1).Number(p.Conditions.PositionX[i]).Label("計算位置座標");
    out.Name(p.Conditions.PositionName[i], kConditionNameBytes);
  }
}

// Coordinates rounded to 0.001 m, half away from zero.
void WritePoints(ConditionText& out, const Project& p) {
  const int count = Checked(p.Counts.PointCount, kMaxPoints);
  out.Int(count).Label("境界点数");
  for (int i = 0; i < count; ++i) {
    const BoundaryPoint& pt = p.BoundaryPoints[i];
    out.Int(i + 1).Number(RoundOff(pt.X, 0.001)).Number(RoundOff(pt.Y, 0.001));
    out.Label("境界点座標");
  }
}

void WriteSoilBlocks(ConditionText& out, const Project& p) {
  const int count = Checked(p.Counts.SoilBlockCount, kMaxSoilBlocks);
  out.Int(count).Label("土層数");
  for (int i = 0; i < count; ++i) {
    const SectionBlock& b = p.SoilBlocks[i];
    const SoilProperty& s = p.SoilProps[i];
    const Improvement& m = p.Improvements[i];
    WriteBlockGeometry(out, p, b, i, kSoilKind);
    out.Int(s.SoilType).Label("土質");
    out.Name(b.Name, kBlockNameBytes);
    out.Number(b.UnitWeight).Number(s.NValue).Label("有効重量,Ｎ値");
    out.Number(s.Cc).Number(s.CcExtra1).Number(s.CcExtra2).Label("圧縮指数");
    out.Int(s.Method).Label("沈下計算方法");
    out.Int(s.Drainage).Label("排水条件");
    out.Int(m.Method).Label("促進工法");
    out.Number(m.Spacing).Number(m.Diameter).Number(m.Alpha).Number(m.KcKw);
    out.Number(m.StressRatio).Number(m.ReplaceRatio).Number(m.Beta).Label("工法詳細");
  }
}

void WriteEmbBlocks(ConditionText& out, const Project& p) {
  const int count = Checked(p.Counts.EmbBlockCount, kMaxEmbBlocks);
  out.Int(count).Label("盛土数");
  for (int i = 0; i < count; ++i) {
    const SectionBlock& b = p.EmbBlocks[i];
    WriteBlockGeometry(out, p, b, i, kEmbKind);
    out.Number(b.UnitWeight).Label("有効重量");
    out.Name(b.Name, kBlockNameBytes);
    WriteStageLine(out, p.Stages, b.Stage);
  }
}

void WriteCutBlocks(ConditionText& out, const Project& p) {
  const int count = Checked(p.Counts.CutBlockCount, kMaxCutBlocks);
  out.Int(count).Label("切土数");
  for (int i = 0; i < count; ++i) {
    const SectionBlock& b = p.CutBlocks[i];
    WriteBlockGeometry(out, p, b, i, kCutKind);
    out.Number(b.UnitWeight).Label("有効重量");
    out.Name(b.Name, kBlockNameBytes);
  }
}

// number, point count and the points of one curve, in the stored units.
void WriteCurve(ConditionText& out, int number, const CurveTable& curve, const std::string& kind,
                const std::string& point_label) {
  const int m = Checked(curve.Count, kCurvePointSlots);
  out.Int(number).Int(m).Label(kind + "曲線要素数");
  for (int k = 0; k < m; ++k)
    out.Int(k + 1).Number(curve.P[k]).Number(curve.V[k]).Label(point_label);
}

void WriteSoilCurves(ConditionText& out, const Project& p) {
  const int count = Checked(p.Counts.SoilBlockCount, kMaxSoilBlocks);
  out.Int(count).Label("土層数");
  for (int i = 0; i < count; ++i) {
    WriteCurve(out, i + 1, p.ELogPCurves[i], "e-LogP", "e-LogP");
    WriteCurve(out, i + 1, p.LogMvCurves[i], "LogMv-LogP", "LogMv-LogP");
    WriteCurve(out, i + 1, p.LogCvCurves[i], "LogCv-LogP", "LogCv-LogP");
  }
}

// Always the five density classes, numbered 1..5, each followed by its
// 0-based class index.
void WriteSandCurves(ConditionText& out, const Project& p) {
  out.Int(kSandClasses).Label("BKHough曲線数");
  for (int d = 0; d < kSandClasses; ++d) {
    const CurveTable& curve = p.SandCurves[d];
    const int m = Checked(curve.Count, kCurvePointSlots);
    out.Int(d + 1).Int(m).Label("BKHough曲線要素数");
    out.Int(d).End();
    for (int k = 0; k < m; ++k)
      out.Int(k + 1).Number(curve.P[k]).Number(curve.V[k]).Label("e-LogP");
  }
}

// Point loads (kN) or line loads (kN/m): value, position, stage.
void WritePlacedLoads(ConditionText& out, const Project& p, const LoadTable& loads,
                      std::int16_t load_count, const char* count_label) {
  const int count = Checked(load_count, kMaxLoads);
  out.Int(count).Label(count_label);
  for (int i = 0; i < count; ++i) {
    const LoadItem& l = loads[i];
    out.Int(i + 1).Number(l.Value).Label("荷重");
    out.Number(l.X1).Number(l.Y1).Label("位置");
    WriteStageLine(out, p.Stages, l.Stage);
  }
}

// Strip loads (kN/m2): value, left and right end, stage.
void WriteStripLoads(ConditionText& out, const Project& p) {
  const int count = Checked(p.Counts.StripLoadCount, kMaxLoads);
  out.Int(count).Label("帯状荷重数");
  for (int i = 0; i < count; ++i) {
    const LoadItem& l = p.StripLoads[i];
    out.Int(i + 1).Number(l.Value).Label("荷重");
    out.Number(l.X1).Number(l.Y1).Label("開始位置");
    out.Number(l.X2).Number(l.Y2).Label("終了位置");
    WriteStageLine(out, p.Stages, l.Stage);
  }
}

void WriteSheetPiles(ConditionText& out, const Project& p) {
  const int count = Checked(p.Counts.SheetPileCount, kMaxSheetPiles);
  out.Int(count).Label("矢板の数");
  for (int i = 0; i < count; ++i) {
    const SheetPile& s = p.SheetPiles[i];
    out.Number(s.X).Number(s.TopLevel).Number(s.BottomLevel).Label("位置、天端、下端");
  }
}

}  // namespace

std::int16_t WriteCalcCondition(const Project& project, const std::filesystem::path& app_dir,
                                ports::MessageBoxPort& messages) {
  ConditionText out;
  std::optional<ports::Message> stopped;
  try {
    WriteHeader(out, project.Conditions);
    WritePositions(out, project);
    WritePoints(out, project);
    WriteSoilBlocks(out, project);
    WriteEmbBlocks(out, project);
    WriteCutBlocks(out, project);
    WriteSoilCurves(out, project);
    WriteSandCurves(out, project);
    WritePlacedLoads(out, project, project.PointLoads, project.Counts.PointLoadCount, "集中荷重数");
    WritePlacedLoads(out, project, project.LineLoads, project.Counts.LineLoadCount, "線荷重数");
    WriteStripLoads(out, project);
    WriteSheetPiles(out, project);
  } catch (const WriteStopped& stop) {
    stopped = stop.message;
  }
  const auto path = common::PathForWrite(app_dir, kCalcConditionFileName);
  const common::FileWrite written = common::WriteFileAtomic(path, out.Bytes());
  if (!stopped && !written) {
    stopped = ports::Message{common::WriteFailureMessage(kCalcConditionWriteFailure, written),
                             ports::MessageIcon::Warning, ports::MessageButtons::Ok, "", 0};
  }
  if (!stopped) return 0;
  messages.Show(*stopped);
  return -1;
}

}  // namespace kosmcalc::model
