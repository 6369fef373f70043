#pragma once
// Dialog12 "上載荷重の入力": up to five point loads (kN), line loads (kN/m)
// and strip loads (kN/m2) on the ground surface, each with the loading stage
// that applies it. OK stores the three tables only when every stage number
// of every row lies in 1..10; Cancel and the close box store nothing.
// However it closes, it selects the main window's hidden mode button.
#include "kosmcalc/dialogs/mode_buttons.h"
#include "kosmcalc/dialogs/table_grid.h"
#include "kosmcalc/model/project.h"
#include "ports/message_box.h"

namespace kosmcalc::dialogs {

inline constexpr char kSurfaceLoadsCaption[] = "上載荷重の入力";
inline constexpr char kPointLoadLabel[] = "集中荷重";        // Label1, Qflg_SK
inline constexpr char kStripLoadLabel[] = "等分布帯状荷重";  // Label2, Qflg_OK
inline constexpr char kLineLoadLabel[] = "等分布線荷重";     // Label3, Qflg_LK
inline constexpr char kLoadStageMessage[] = "段階載荷番号には1～10を指定してください";
inline constexpr char kStripEndsMessage[] =
    "帯状荷重の右端のX（右-X）には左端のX（左-X）より大きい値を指定してください";
inline constexpr char kLoadTableName[] = "MORIDO";
inline constexpr int kPointLoadTableWidth = 5400;  // twips, also the line-load table
inline constexpr int kStripLoadTableWidth = 7800;

class SurfaceLoads {
 public:
  // Form_Load: sets the three grids up and fills them, in the order point
  // loads (Qflg_SK), line loads (Qflg_LK), strip loads (Qflg_OK).
  SurfaceLoads(model::Project& project, TableGridPort& point_loads, TableGridPort& line_loads,
               TableGridPort& strip_loads, ModeButtonsPort& mode_buttons);

  // OKButton_Click: true when no row was emptied among the data rows,
  // every stage passed and every strip whose ends were typed runs from left
  // to right, and the three tables were stored, so the dialog closes; false
  // after the message, with the current cell on the one refused and nothing
  // stored. A point or line load stands at (X1, Y1) = (X2, Y2).
  bool OKButton_Click(ports::MessageBoxPort& messages);
  void Form_Unload();

 private:
  model::Project& project_;
  TableGridPort& point_loads_;
  TableGridPort& line_loads_;
  TableGridPort& strip_loads_;
  ModeButtonsPort& mode_buttons_;
};

}  // namespace kosmcalc::dialogs
