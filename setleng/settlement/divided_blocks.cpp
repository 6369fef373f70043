#include "setleng/settlement/divided_blocks.h"

#include <string>

#include "common/cp932.h"
#include "common/format.h"
#include "setleng/geometry/block_division.h"
#include "setleng/geometry/block_outline.h"
#include "setleng/input/notices.h"

namespace setleng {
namespace {

// How the user knows a block of one kind, and the section editor's command
// that recognises it again, which stores its outline clockwise.
struct block_kind_t {
  const char* noun;    // "盛土ブロック"
  char letter;         // 'M'
  const char* redraw;  // the edit palette and its button
};

constexpr block_kind_t kEmbKind{"盛土ブロック", 'M', "「ブロック編集」の「再認識」"};
constexpr block_kind_t kCutKind{"切土ブロック", 'K', "「施工前地形編集」の「切土再認識」"};

// "盛土ブロックM1「盛土一」": block b (0-based) with its name when it has one.
std::string block_text(const block_kind_t& kind, int b, const std::string& name) {
  std::string text = common::Format("%s%c%d", kind.noun, kind.letter, b + 1);
  if (!name.empty()) text += "「" + common::FromCp932(name) + "」";
  return text;
}

[[noreturn]] void refuse_division(const block_kind_t& kind, int b, const std::string& name) {
  throw FatalError{common::Format(" ERROR:ブロック分割 \n"
                                  "%sの外形線を帯状に分割できません。\n"
                                  "外形線が時計回りで自身と交差していないことを確かめるか、"
                                  "%sでブロックを認識し直してください。\n"
                                  "計算を終了します。",
                                  block_text(kind, b, name).c_str(), kind.redraw),
                   kFatalCaption};
}

}  // namespace

void divide_blocks(const InputModel& model, divided_blocks_t& blocks) {
  block_outline_t outline;
  BlockPieces pieces;
  for (int b = 0; b < within_table(model.emb_count, kMaxBlocks); ++b) {
    load_emb_outline(model, b, outline);
    if (!divide_block(outline, pieces)) refuse_division(kEmbKind, b, model.emb_blocks[b].name);
    blocks.emb_loads[b] = prepare_pieces(pieces, model.emb_blocks[b].unit_weight);
  }
  for (int b = 0; b < within_table(model.cut_count, kMaxBlocks); ++b) {
    load_cut_outline(model, b, outline);
    if (!divide_block(outline, pieces)) refuse_division(kCutKind, b, model.cut_blocks[b].name);
    blocks.cut_loads[b] = prepare_pieces(pieces, model.cut_blocks[b].unit_weight);
  }
}

}  // namespace setleng
