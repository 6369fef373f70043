/*
 * Four edit palettes (points, lines, blocks, terrain), each a fixed table of option buttons, and
 * what the palette does on load, on a button click, on OK and on unload. A button either opens a
 * modal table dialog or switches the command mode and shows its prompt. The palette shares the
 * pick state (picked indexes, pick list, marked lines) with the drawing, so it clears any
 * half-finished pick and repaints. Form_Load runs first; Option1_Click takes the button index that
 * SpecOf(kind).Buttons is indexed by.
 */
#include "kosmcalc/dialogs/edit_palette.h"

#include <array>

#include "kosmcalc/model/line_adjacency.h"

namespace kosmcalc::dialogs {

namespace {

using model::CmdMode;

// The prompt left by a palette that opened a table dialog or closed; the
// point palette's unload leaves one blank instead.
constexpr std::string_view kNoPrompt = "  ";
constexpr std::string_view kPointPaletteClosedPrompt = " ";
constexpr std::string_view kCrossReferencePrompt = "交点計算＞基準点を指定してください";

// Each entry gives the button text, the table dialog it opens (None for a picking command), the
// command mode it sets and its prompt. Buttons that open a table carry CMD_IDLE and an empty
// prompt, which Option1_Click does not apply.
constexpr std::array<PaletteButton, 5> kPointButtons{{
    {"一覧表編集", TableDialog::Dialog0, model::CMD_IDLE, {}},
    {"２線分交点", TableDialog::None, model::CMD_CROSS_TWO_LINES,
     "交点計算＞線分１を指定してください"},
    {"垂直線交点", TableDialog::None, model::CMD_CROSS_VERTICAL, kCrossReferencePrompt},
    {"水平線交点", TableDialog::None, model::CMD_CROSS_HORIZONTAL, kCrossReferencePrompt},
    {"垂線足交点", TableDialog::None, model::CMD_CROSS_PERPENDICULAR, kCrossReferencePrompt},
}};

constexpr std::array<PaletteButton, 2> kLineButtons{{
    // The first prompt ends in an ideographic space.
    {"追加", TableDialog::None, model::CMD_LINE_ADD, "境界線追加＞始点～終点を指定してください　"},
    {"削除", TableDialog::None, model::CMD_LINE_DELETE,
     "境界線削除＞削除する境界線を指定してください （マウス右ボタンで複数選択を確定）"},
}};

constexpr std::array<PaletteButton, 8> kBlockButtons{{
    {"新規盛土", TableDialog::None, model::CMD_EMB_NEW,
     "新規盛土登録＞盛土ブロックとなる領域の内側を指定してください "},
    {"新規土層", TableDialog::None, model::CMD_SOIL_NEW,
     "新規土層登録＞土層ブロックとなる領域の内側を指定してください "},
    {"再認識", TableDialog::None, model::CMD_BLOCK_RELOCATE,
     "ブロック再認識＞ブロック中心点を指定し任意の領域へ移動してください "},
    {"削除", TableDialog::None, model::CMD_BLOCK_DELETE,
     "ブロック削除＞削除するブロック中心点を指定してください "},
    {"盛土編集", TableDialog::Dialog1, model::CMD_IDLE, {}},
    {"土層編集", TableDialog::Dialog4, model::CMD_IDLE, {}},
    {"土質定数編集", TableDialog::Dialog5, model::CMD_IDLE, {}},
    {"促進工法編集", TableDialog::Dialog11, model::CMD_IDLE, {}},
}};

constexpr std::array<PaletteButton, 6> kTerrainButtons{{
    {"地形線追加", TableDialog::None, model::CMD_TERRAIN_ADD,
     "施工前地形線追加＞線分の始点～終点を指定してください "},
    {"地形線削除", TableDialog::None, model::CMD_TERRAIN_DELETE,
     "施工前地形線削除＞削除する線分を指定してください "},
    {"新規切土", TableDialog::None, model::CMD_CUT_NEW,
     "切り土ブロック登録＞切り土ブロックとなる領域の内部を指定してください "},
    {"切土削除", TableDialog::None, model::CMD_CUT_DELETE,
     "切り土ブロック削除＞削除する切り土ブロック中心点を指定してください "},
    {"切土編集", TableDialog::Dialog10, model::CMD_IDLE, {}},
    {"切土再認識", TableDialog::None, model::CMD_CUT_RELOCATE,
     "切り土ブロック再認識＞切り土ブロック中心点を指定し任意の領域へ移動してください "},
}};

// The palettes' order of buttons is their option index, so reordering an array changes what each
// index does.
const PaletteSpec kPointPalette{"Dialog14", "境界点編集", kPointButtons};
const PaletteSpec kLinePalette{"Dialog2", "境界線編集", kLineButtons};
const PaletteSpec kBlockPalette{"Dialog3", "ブロック編集", kBlockButtons};
const PaletteSpec kTerrainPalette{"Dialog9", "施工前地形編集", kTerrainButtons};

}  // namespace

// None and any value outside the listed enumerators give an empty name.
std::string_view FormNameOf(TableDialog which) {
  switch (which) {
    case TableDialog::None:
      return "";
    case TableDialog::Dialog0:
      return "Dialog0";
    case TableDialog::Dialog1:
      return "Dialog1";
    case TableDialog::Dialog4:
      return "Dialog4";
    case TableDialog::Dialog5:
      return "Dialog5";
    case TableDialog::Dialog10:
      return "Dialog10";
    case TableDialog::Dialog11:
      return "Dialog11";
  }
  return "";
}

// A kind outside the four enumerators falls back to the line palette.
const PaletteSpec& SpecOf(PaletteKind kind) {
  switch (kind) {
    case PaletteKind::Points:
      return kPointPalette;
    case PaletteKind::Lines:
      return kLinePalette;
    case PaletteKind::Blocks:
      return kBlockPalette;
    case PaletteKind::Terrain:
      return kTerrainPalette;
  }
  return kLinePalette;
}

// The mode is set before the prompt; the point palette does the same two steps in the other order.
void EditPalette::SetModeAndPrompt(const PaletteButton& button) {
  ports_.modes.set_cmd_mode(button.Mode);
  ports_.status.SetPanelText(model::kPromptPanel, std::string(button.Prompt));
}

// -1 marks "nothing picked" in both indexes.
void EditPalette::DropPickedIndexes() {
  picks_.PickedIndex = -1;
  picks_.PrevPickedIndex = -1;
}

// The marked lines are cleared before the count is zeroed, so ClearMarkedLines still sees the old
// count.
void EditPalette::ClearMarks() {
  model::ClearMarkedLines(picks_);
  picks_.MarkCount = 0;
}

void EditPalette::DropPickList() {
  picks_.PickList[0] = -1;
  picks_.PickList[1] = -1;
}

// Every palette starts idle with no picked index. Lines and terrain clear marks, points also drop
// the pick list, and blocks instead rebuild the boundary line adjacency.
void EditPalette::Form_Load() {
  ports_.modes.set_cmd_mode(model::CMD_IDLE);
  DropPickedIndexes();
  switch (kind_) {
    case PaletteKind::Points:
      ClearMarks();
      DropPickList();
      break;
    case PaletteKind::Lines:
    case PaletteKind::Terrain:
      ClearMarks();
      break;
    case PaletteKind::Blocks:
      model::RebuildLineIds(project_, model::LineSet::Boundary);
      break;
  }
}

// An index outside the button table changes nothing and returns false. Otherwise the result is
// true when the button entered a picking mode, false when it opened a table (returning after the
// modal dialog closes).
bool EditPalette::Option1_Click(int index) {
  if (index < 0 || index >= static_cast<int>(spec_.Buttons.size())) return false;
  const PaletteButton& button = spec_.Buttons[index];
  const bool opens_table = button.Opens != TableDialog::None;

  // The block and terrain palettes blank the prompt first; the terrain
  // palette walks the terrain lines, so it rebuilds the adjacency from them.
  if (kind_ == PaletteKind::Terrain) model::RebuildLineIds(project_, model::LineSet::Terrain);
  if (kind_ == PaletteKind::Blocks || kind_ == PaletteKind::Terrain)
    ports_.status.SetPanelText(model::kPromptPanel, std::string(kNoPrompt));

  // A table button never touches the command mode or the prompt beyond the blanking above.
  if (opens_table) {
    ports_.tables.ShowModal(button.Opens);
  } else if (kind_ == PaletteKind::Points) {
    ports_.status.SetPanelText(model::kPromptPanel, std::string(button.Prompt));
    ports_.modes.set_cmd_mode(button.Mode);
  } else {
    SetModeAndPrompt(button);
  }

  // Drop what was half picked in the previous mode.
  switch (kind_) {
    // Lines repaint before dropping the picked index, while terrain drops it first and then
    // repaints; several repaints may follow one click.
    case PaletteKind::Lines:
      if (picks_.PickedIndex != -1) {
        ports_.repaint.Refresh();
        DropPickedIndexes();
      }
      if (picks_.MarkCount > 0) {
        ClearMarks();
        ports_.repaint.Refresh();
      }
      break;
    case PaletteKind::Blocks:
      // The block palette's half pick shows only in PickList[0]; when none is pending, returning
      // from the soil-layer table still repaints.
      if (picks_.PickList[0] != -1) {
        DropPickList();
        ports_.repaint.Refresh();
      } else if (button.Opens == TableDialog::Dialog4) {
        // The soil-layer table may have renamed blocks: show their labels anew.
        ports_.repaint.Refresh();
      }
      break;
    case PaletteKind::Terrain:
      if (picks_.PickedIndex != -1) {
        DropPickedIndexes();
        ports_.repaint.Refresh();
      }
      if (picks_.PickList[0] != -1) {
        DropPickList();
        ports_.repaint.Refresh();
      }
      if (picks_.MarkCount > 0) {
        ClearMarks();
        ports_.repaint.Refresh();
      }
      break;
    // Dropping the marks here also drops the pick list, unlike the line palette.
    case PaletteKind::Points:
      if (picks_.PickedIndex != -1) {
        ports_.repaint.Refresh();
        DropPickedIndexes();
      }
      if (picks_.MarkCount > 0) {
        ClearMarks();
        DropPickList();
        ports_.repaint.Refresh();
      }
      break;
  }
  return !opens_table;
}

// OK only selects kDummyModeButton; the palette's own state is left to Form_Unload.
void EditPalette::OKButton_Click() {
  ports_.mode_buttons.SelectModeButton(kDummyModeButton);
}

// Every palette goes idle and loses its picked index. Only the point palette also drops marks and
// the pick list and repaints; the others just blank the prompt.
void EditPalette::Form_Unload() {
  ports_.modes.set_cmd_mode(model::CMD_IDLE);
  DropPickedIndexes();
  if (kind_ != PaletteKind::Points) {
    ports_.status.SetPanelText(model::kPromptPanel, std::string(kNoPrompt));
    return;
  }
  picks_.MarkCount = 0;
  DropPickList();
  model::ClearMarkedLines(picks_);
  ports_.status.SetPanelText(model::kPromptPanel, std::string(kPointPaletteClosedPrompt));
  ports_.repaint.Refresh();
}

}  // namespace kosmcalc::dialogs
