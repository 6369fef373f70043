#pragma once
// Dialog0 "境界点の入力": the boundary points as a table of X and Y. Every
// edit goes into the model at once; inserting or deleting rows (Ctrl+Insert,
// Ctrl+Delete) renumbers the end points of the boundary and terrain lines.
// Emptying a row's cells deletes nothing: the row stays its point (at 0, 0
// until typed anew), and OK refuses a row left empty. The points, both line tables
// and their counts as they were on opening come back on Cancel and on the
// close box.
#include <cstdint>
#include <memory>
#include <string>

#include "kosmcalc/dialogs/table_grid.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/window_ports.h"
#include "ports/message_box.h"

namespace kosmcalc::dialogs {

inline constexpr char kPointTableCaption[] = "境界点の入力";
inline constexpr char kPointTableName[] = "ZAHYO";
inline constexpr int kPointTableWidth = 3250;  // twips

// The refusal of an emptied row at OK: the row, and the boundary and terrain
// lines that end on its point.
std::string EmptiedPointText(const model::Project& project, int row);

// "同一座標の境界点が存在します。" with the two row numbers, first "=" second.
std::string DuplicatePointText(int first_row, int second_row);

class PointTable {
 public:
  // Form_Load: takes the copy and sets the grid up and fills it.
  PointTable(model::Project& project, TableGridPort& grid, ports::MessageBoxPort& messages,
             model::RepaintPort& drawing);

  // Qflg_NB_AfterEdit: an edit, insertion or deletion of rows.
  void AfterEdit();
  // OKButton_Click: true when the dialog may close (no row emptied, no two
  // rows share X and Y).
  bool OKButton_Click();
  void CancelButton_Click() { keep_ = 0; }
  // unload_mode 0: the close box. Cancel and the close box put the copy back
  // and repaint the drawing, which showed the edits.
  void Form_QueryUnload(int unload_mode);

 private:
  void ShowDuplicate(int first_row, int second_row);
  void Refuse(std::string text);

  model::Project& project_;
  TableGridPort& grid_;
  ports::MessageBoxPort& messages_;
  model::RepaintPort& drawing_;
  // The copy taken on opening (whole tables, about 10 KB: on the heap).
  struct Saved {
    model::BoundaryPointTable Points;
    model::LineTable Lines;
    model::LineTable TerrainLines;
    model::ItemCounts Counts;
  };
  std::unique_ptr<Saved> saved_;
  std::int16_t keep_ = 1;
};

}  // namespace kosmcalc::dialogs
