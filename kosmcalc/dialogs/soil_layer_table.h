#pragma once
// Dialog4 "土層情報の入力": one row per soil-layer block with its name, soil
// type, settlement method, drainage, effective unit weight, N value and Cc.
// Rows are locked to the existing blocks (blocks are made in the drawing);
// the dialog stores on OK only and keeps a copy of the blocks and their
// properties for Cancel and the close box.
#include <array>
#include <cstdint>
#include <string_view>

#include "kosmcalc/dialogs/table_frame.h"
#include "kosmcalc/dialogs/table_grid.h"
#include "kosmcalc/model/project.h"
#include "ports/message_box.h"

namespace kosmcalc::dialogs {

inline constexpr char kSoilLayerCaption[] = "土層情報の入力";

// The lookup lists of the three drop-down columns, in list order. Soil type
// and drainage store the list position; the method list carries its last two
// codes the other way round (see kMethodCodes).
inline constexpr std::array<std::string_view, 2> kSoilTypeItems = {"粘性土", "砂質土"};
inline constexpr std::array<std::string_view, 6> kMethodItems = {"e-LogP法",  "Cc法",   "Mv法",
                                                                 "B.K.Hough", "DeBeer", "非圧密層"};
inline constexpr std::array<std::int16_t, 6> kMethodCodes = {0, 1, 2, 3, 5, 4};
inline constexpr std::array<std::string_view, 2> kDrainageItems = {"両面排水", "片面排水"};

inline constexpr char kCcMessage[] = "圧縮指数Ccには0以上の数値を指定してください";
inline constexpr char kNValueMessage[] = "N値には0以上の数値を指定してください";
inline constexpr char kSoilTableName[] = "土層情報";  // as refusals of its cells name the table

// The copy kept while the dialog is open: SoilBlocks and SoilProps, whole.
using SoilLayerCopy =
    KeptCopy<model::BlockTable, std::array<model::SoilProperty, model::kBlockSlots>>;

inline SoilLayerCopy KeepSoilLayers(model::Project& project) {
  return SoilLayerCopy(project.SoilBlocks, project.SoilProps);
}

// Form_Load after the copy: sets the grid up (one row per soil-layer block,
// locked) and fills it. A stored code outside its list shows an empty cell.
void LoadSoilLayerTable(const model::Project& project, TableGridPort& grid);

// OK: rows FixedRows .. LastDataRow back into SoilBlocks and SoilProps. A
// drop-down cell holding none of its texts stores its column's fall-back:
// sand (1), non-consolidating layer (4), one face (1). A row whose every
// value was emptied (name and numbers; the drop-downs keep theirs) is
// refused, as its layer stays in the section. So are, where the user typed
// them, a unit weight that is blank or not above 0 in a layer that needs
// one (one that is computed, or that has another layer beneath it, whose
// overburden it bears on), an N value below 0 (a count of blows) and a Cc
// below 0. A refusal shows its message,
// puts the current cell on the value and stores nothing: false.
bool StoreSoilLayerTable(TableGridPort& grid, model::Project& project,
                         ports::MessageBoxPort& messages);

}  // namespace kosmcalc::dialogs
