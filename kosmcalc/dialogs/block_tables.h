#pragma once
// Dialog1 "盛土情報の入力" and Dialog10 "切り土情報の入力": names and effective
// unit weights (kN/m3) of the embankment and cut blocks, one locked row per
// block made in the drawing; the embankment rows also carry the loading
// stage (1..10). Both store on OK only.
#include <cstdint>
#include <optional>
#include <set>

#include "kosmcalc/dialogs/table_frame.h"
#include "kosmcalc/dialogs/table_grid.h"
#include "kosmcalc/model/pick_mode.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project.h"
#include "ports/message_box.h"

namespace kosmcalc::dialogs {

inline constexpr char kEmbBlockCaption[] = "盛土情報の入力";
inline constexpr char kCutBlockCaption[] = "切り土情報の入力";
inline constexpr char kStageRangeMessage[] = "段階載荷番号には1～10を指定してください";
// How refusals of the tables' cells name them.
inline constexpr char kEmbTableName[] = "盛土情報";
inline constexpr char kCutTableName[] = "切り土情報";

inline constexpr char kUnitWeightMessage[] = "有効重量には0より大きい数値を指定してください";

// Whether a unit-weight cell holds a weight above 0 (kN/m3); an emptied
// cell holds none.
bool PositiveWeight(const TableGridPort& grid, int row, int col);

// A stage cell: its leading number to the nearest integer, halves to even;
// empty unless that lies in 1..10 (40000 included, which no 16-bit field
// holds).
std::optional<std::int16_t> StageNumber(const TableGridPort& grid, int row, int col);

// The highest stage of the first count blocks or loads; current when count
// is 0.
template <typename Items>
std::int16_t HighestStage(const Items& items, int count, std::int16_t current) {
  if (count <= 0) return current;
  std::int16_t highest = 0;
  for (int i = 0; i < count; ++i)
    if (items[i].Stage > highest) highest = items[i].Stage;
  return highest;
}

class EmbBlockTable {
 public:
  // Form_Load: copies the embankment blocks, sets Qflg_MB up and fills it.
  EmbBlockTable(model::Project& project, TableGridPort& grid);

  // OKButton_Click: true when no row was emptied of every value, every
  // unit weight typed is above 0 and every stage passed, and the blocks
  // (and StageCount) were stored, so the dialog closes; false after the
  // message, the current cell on the value refused.
  bool Ok(ports::MessageBoxPort& messages);
  void Cancel() { kept_.Cancel(); }
  void QueryUnload(int unload_mode) { kept_.QueryUnload(unload_mode); }

 private:
  model::Project& project_;
  TableGridPort& grid_;
  KeptCopy<model::BlockTable> kept_;
};

class CutBlockTable {
 public:
  // Form_Load: sets Qflg_KB up and fills it.
  CutBlockTable(model::Project& project, TableGridPort& grid);

  // Qflg_KB_AfterEdit: an edited unit weight shows as its number in
  // "#0.000" (an emptied one stays blank).
  void AfterEdit();
  // OKButton_Click: true when every unit weight typed is above 0 and the
  // names and weights were stored, so the dialog closes; false after the
  // message, the current cell on the weight refused. A cut takes away the
  // ground's weight (height × unit weight): a weight typed blank, 0 or
  // below takes away nothing, or adds load.
  bool Ok(ports::MessageBoxPort& messages);
  // Form_Unload, whichever way it closes: no pick mode, nothing picked.
  static void Unload(model::PickModePort& modes, model::PickState& picks);

 private:
  model::Project& project_;
  TableGridPort& grid_;
  // The rows whose unit weight the user typed: only these are checked, so a
  // project written before stores as it stands.
  std::set<int> typed_weights_;
};

}  // namespace kosmcalc::dialogs
