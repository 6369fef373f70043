/*
 * Maps each pick mode value to its row of prompt, mouse-down handler and move behaviour by plain
 * indexing. The 22 rows sit in kModes in consecutive value order, starting at CMD_CANCELLED, and a
 * compile-time check refuses any other order. FindModeRow turns a cmd_mode into its row by
 * subtracting the first value. ModePrompt reads the prompt through FindModeRow, and ModeTable
 * hands out the whole array as a span.
 */
#include "kosmcalc/mainwin/mode_table.h"

#include <array>

#include "kosmcalc/mainwin/mouse/add_line.h"
#include "kosmcalc/mainwin/mouse/add_lktn1.h"
#include "kosmcalc/mainwin/mouse/add_lktn2.h"
#include "kosmcalc/mainwin/mouse/del_line.h"
#include "kosmcalc/mainwin/mouse/model_calls.h"
#include "kosmcalc/mainwin/mouse/show_point_info.h"

namespace kosmcalc::mainwin {

namespace {

using namespace model;

// Prompts of status panel 1. The zoom commands write the first two, the edit
// palettes the others. Some end in an ideographic or an ordinary blank.
constexpr std::string_view kZoomIn = "マウス左クリックで拡大　（解除：右クリック）";
constexpr std::string_view kZoomOut = "マウス左クリックで縮小　（解除：右クリック）";
constexpr std::string_view kLineAdd = "境界線追加＞始点～終点を指定してください　";
constexpr std::string_view kLineDelete =
    "境界線削除＞削除する境界線を指定してください （マウス右ボタンで複数選択を確定）";
constexpr std::string_view kEmbNew =
    "新規盛土登録＞盛土ブロックとなる領域の内側を指定してください ";
constexpr std::string_view kSoilNew =
    "新規土層登録＞土層ブロックとなる領域の内側を指定してください ";
constexpr std::string_view kBlockRelocate =
    "ブロック再認識＞ブロック中心点を指定し任意の領域へ移動してください ";
constexpr std::string_view kTerrainAdd = "施工前地形線追加＞線分の始点～終点を指定してください ";
constexpr std::string_view kTerrainDelete = "施工前地形線削除＞削除する線分を指定してください ";
constexpr std::string_view kCutNew =
    "切り土ブロック登録＞切り土ブロックとなる領域の内部を指定してください ";
constexpr std::string_view kBlockDelete = "ブロック削除＞削除するブロック中心点を指定してください ";
constexpr std::string_view kCutDelete =
    "切り土ブロック削除＞削除する切り土ブロック中心点を指定してください ";
constexpr std::string_view kCutRelocate =
    "切り土ブロック再認識＞切り土ブロック中心点を指定し任意の領域へ移動してください ";
constexpr std::string_view kCrossTwoLines = "交点計算＞線分１を指定してください";
// One prompt is shared by the vertical, horizontal and perpendicular crossing modes, since each
// starts by picking a reference point.
constexpr std::string_view kCrossWithPoint = "交点計算＞基準点を指定してください";

using enum MoveShows;

// Only the two add modes get RubberBand. CMD_CANCELLED has no handler, so a click in it does
// nothing. The three RELOCATE_TO rows have no prompt and reuse the recognition handler of their
// kind of block.
constexpr std::array<ModeRow, 22> kModes = {{
    {CMD_CANCELLED, {}, nullptr, Coordinates},
    {CMD_IDLE, {}, mouse::ShowPointInfo, Coordinates},
    {CMD_ZOOM_IN, kZoomIn, mouse::CallZoomClick, Coordinates},
    {CMD_ZOOM_OUT, kZoomOut, mouse::CallZoomClick, Coordinates},
    {CMD_LINE_ADD, kLineAdd, mouse::add_line, RubberBand},
    {CMD_LINE_DELETE, kLineDelete, mouse::del_line, Coordinates},
    {CMD_EMB_NEW, kEmbNew, mouse::CallRecognizeBlock, Coordinates},
    {CMD_SOIL_NEW, kSoilNew, mouse::CallRecognizeBlock, Coordinates},
    {CMD_BLOCK_RELOCATE, kBlockRelocate, mouse::CallPickBlockForMove, Coordinates},
    {CMD_TERRAIN_ADD, kTerrainAdd, mouse::add_line, RubberBand},
    {CMD_TERRAIN_DELETE, kTerrainDelete, mouse::del_line, Coordinates},
    {CMD_CUT_NEW, kCutNew, mouse::CallRecognizeCutBlock, Coordinates},
    {CMD_BLOCK_DELETE, kBlockDelete, mouse::CallDeleteBlockAtPoint, Coordinates},
    {CMD_CUT_DELETE, kCutDelete, mouse::CallDeleteCutAtPoint, Coordinates},
    {CMD_CUT_RELOCATE, kCutRelocate, mouse::CallPickCutForMove, Coordinates},
    {CMD_EMB_RELOCATE_TO, {}, mouse::CallRecognizeBlock, Coordinates},
    {CMD_SOIL_RELOCATE_TO, {}, mouse::CallRecognizeBlock, Coordinates},
    {CMD_CUT_RELOCATE_TO, {}, mouse::CallRecognizeCutBlock, Coordinates},
    {CMD_CROSS_TWO_LINES, kCrossTwoLines, mouse::add_lktn1, Coordinates},
    {CMD_CROSS_VERTICAL, kCrossWithPoint, mouse::add_lktn2, Coordinates},
    {CMD_CROSS_HORIZONTAL, kCrossWithPoint, mouse::add_lktn2, Coordinates},
    {CMD_CROSS_PERPENDICULAR, kCrossWithPoint, mouse::add_lktn2, Coordinates},
}};

// Row i holds mode kFirstMode + i, so the table is indexed by subtracting this.
constexpr int kFirstMode = CMD_CANCELLED;

constexpr bool RowsInValueOrder() {
  for (std::size_t i = 0; i < kModes.size(); ++i) {
    // A missing, extra or swapped row shifts every later row off its value and fails here.
    if (kModes[i].mode != kFirstMode + static_cast<int>(i)) return false;
  }
  return true;
}
// Checked at compile time, so a new CmdMode value cannot be added without its row in the right
// place.
static_assert(RowsInValueOrder(), "one row per mode, in the order of the values");

}  // namespace

std::span<const ModeRow> ModeTable() {
  return kModes;
}

const ModeRow* FindModeRow(std::int16_t cmd_mode) {
  // For example, CMD_LINE_ADD, the fifth row, gives index 4.
  const int i = cmd_mode - kFirstMode;
  // Values below the first mode or past the last row have no row, and the caller gets nullptr
  // rather than an out-of-range read.
  if (i < 0 || i >= static_cast<int>(kModes.size())) return nullptr;
  return &kModes[static_cast<std::size_t>(i)];
}

std::string_view ModePrompt(std::int16_t cmd_mode) {
  const ModeRow* row = FindModeRow(cmd_mode);
  // An unknown mode and a mode without a prompt both give an empty view.
  return row ? row->prompt : std::string_view{};
}

}  // namespace kosmcalc::mainwin
