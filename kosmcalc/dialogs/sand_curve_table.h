#pragma once
// Dialog8 "砂層のe-LogP曲線": the five B.K.Hough sand curves as one table of
// pressures P (kN/m2) and one void-ratio column per N-value class. OK stores
// the table into SandCurves; two buttons save the table as the program's
// default curves ("BKHough1.CSV" in the program folder) or reload them.
// No copy is kept: the model changes only on OK and on a reload.
#include <filesystem>

#include "kosmcalc/dialogs/cell_refusal.h"
#include "kosmcalc/dialogs/table_grid.h"
#include "kosmcalc/model/project.h"
#include "ports/message_box.h"

namespace kosmcalc::dialogs {

inline constexpr char kSandCurveCaption[] = "砂層のe-LogP曲線";
inline constexpr char kSaveSandDefaultsCaption[] =
    "現在の値を初期値としてシステム登録";                             // cmd_dg9(0)
inline constexpr char kReloadSandDefaultsCaption[] = "初期値に戻す";  // cmd_dg9(1)
inline constexpr char kSaveSandDefaultsQuestion[] = "データを初期値として保存します";
inline constexpr char kReloadSandDefaultsQuestion[] = "データを初期化します";
inline constexpr char kSandDefaultsQuestionTitle[] = "確認";

// Form_Load: sets the grid up (20 data rows, rows may be inserted and
// deleted) and fills it from the curves.
void LoadSandCurveTable(const model::SandCurveTable& curves, TableGridPort& grid);

// Fills rows 1 .. Count of curve 0 (as many as the grid has data rows for):
// P of curve 0 as "##0.0", then e of the five curves as "##0.000". Lower
// rows keep their text.
void FillSandCurveRows(const model::SandCurveTable& curves, TableGridPort& grid);

// The first fault of the table's curves (model/curve_rules.h: every point
// needs its P and its five e; P and e not below 0, P above 0 where the table
// has two points or more; pressures rise from row to row and no e rises with
// pressure), refused by its cell; nothing when they have a meaning.
CellRefusal SandCurveRefusal(const TableGridPort& grid);
// OK's check, once any cell of the table was typed into (defaults read from
// a project are stored as they stand): the first fault is refused by its
// cell (the current cell goes there, a message names it): false, nothing
// stored.
bool SandCurveTableOk(TableGridPort& grid, ports::MessageBoxPort& messages);

// OK: each data row's P into every curve, its five e into the curves in
// column order; all five counts become the number of those rows. A row
// emptied among them is closed up. Slots beyond the count keep their values.
void StoreSandCurveTable(const TableGridPort& grid, model::SandCurveTable& curves);

// cmd_dg9(0): the table's curves, typed or not, must have a meaning (they
// are what every new project starts from): the first fault is refused by
// its cell, as OK refuses it, and the file is left alone. Then, after the
// user confirms, writes the table (edits not yet stored by OK included) to
// "BKHough1.CSV" in folder, every number as it is held, not as the cell
// rounds it, replacing the file as a whole so a failed save leaves the old
// defaults intact. The model is not touched. A failure shows the file's
// failure message followed by the file and the cause. True when written.
bool SaveSandCurveDefaults(TableGridPort& grid, const std::filesystem::path& folder,
                           ports::MessageBoxPort& messages);

// cmd_dg9(1): after the user confirms, reads "BKHough1.CSV" from folder into
// the curves at once, empties the table and fills it again, so it holds the
// file's rows and nothing else. A file that cannot be read whole, or whose
// curves have no meaning, is refused with the file's failure message (and
// the point and why) and leaves the curves and the grid as they were. True
// when read.
bool ReloadSandCurveDefaults(TableGridPort& grid, const std::filesystem::path& folder,
                             model::SandCurveTable& curves, ports::MessageBoxPort& messages);

}  // namespace kosmcalc::dialogs
