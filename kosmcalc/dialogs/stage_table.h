#pragma once
// Dialog6 "載荷情報の入力": the loading-stage schedule, the start day and the
// construction days of every stage up to the highest one in use. Opening sets
// StageCount anew from the stages of the embankment blocks and the loads; OK
// stores the two columns; Cancel and the close box store nothing. However it
// closes, it selects the main window's hidden mode button.
#include <array>
#include <cstdint>
#include <string>

#include "kosmcalc/dialogs/mode_buttons.h"
#include "kosmcalc/dialogs/table_grid.h"
#include "kosmcalc/model/project.h"
#include "ports/message_box.h"

namespace kosmcalc::dialogs {

inline constexpr char kStageTableCaption[] = "載荷情報の入力";
inline constexpr char kStageTableLabel1[] =
    "開始日数：第１段階の載荷日を０日とし、それぞれの載荷開始日を指定";
inline constexpr char kStageTableLabel2[] =
    "施工日数：載荷開始から完了までの期間を指定（瞬間載荷の場合は０日とする）";
inline constexpr char kStartDayMessage[] = "開始日数には-32768～32767の日数を指定してください";
inline constexpr char kConstructionDaysMessage[] =
    "施工日数には0～32767の日数を指定してください（瞬間載荷は0日）";
inline constexpr char kStageTableName[] = "MORIDO";
inline constexpr int kStageTableWidth = 3000;  // twips
inline constexpr char kStageKeptText[] =
    "この段階は削除できません。なくすには、その盛土・荷重の段階載荷番号を変えてください。";

// "第2段階は盛土または荷重が使っています。"
std::string StageInUseText(int stage);
// Why a row above a stage in use cannot be deleted: that stage's days would
// move up a stage.
std::string StageShiftText(int stage);

// Stage s is marked s at index s - 1 when an embankment block or a load uses
// it, else 0.
using StageMarks = std::array<std::int16_t, model::kStageSlots>;

class StageTable {
 public:
  // Form_Load: recomputes StageCount, sets the grid up and fills it.
  StageTable(model::Project& project, TableGridPort& grid, ModeButtonsPort& mode_buttons);

  // OKButton_Click: the days of every row into the schedule, true. A row
  // emptied, wherever it stands, is refused with a message naming it and
  // whether its stage is in use (each row is its stage, so nothing is
  // closed up or dropped), and so is a day typed that its 16-bit field
  // cannot hold or a construction period typed below 0 days, naming the
  // cell, with the current cell on it: false, nothing stored. Start days
  // before 0 are stored as typed.
  bool OKButton_Click(ports::MessageBoxPort& messages);
  // The user's deletion of rows first .. first + count - 1 (Ctrl+Delete):
  // true when it may go. A stage in use among them, or below them (whose
  // days the deletion would move up a stage), refuses it with a message
  // that says why.
  bool RowsDelete(int first, int count, ports::MessageBoxPort& messages);
  void Form_Unload();

 private:
  model::Project& project_;
  TableGridPort& grid_;
  ModeButtonsPort& mode_buttons_;
  StageMarks marks_{};
  bool InUse(int row) const;
};

}  // namespace kosmcalc::dialogs
