#pragma once
// The check-list report: the engine's echo of the input conditions,
// "CHK_LIST.TMP", turned into report data the viewer can page and print,
// "CHK00000.PDT" with one block record per page file C_LIST00.PFM,
// C_LIST01.PFM, ... of at most 63 lines each.
#include <filesystem>
#include <string>
#include <string_view>

#include "exchange/exchanged_files.h"
#include "exchange/report_files.h"
#include "kosmcalc/model/project.h"

namespace kosmcalc::mainwin {

inline constexpr const char* kCheckListSource = exchange::kCheckListFile;
inline constexpr const char* kCheckListReport = exchange::kCheckListReport;
inline constexpr const char* kCheckListTitle = "入力条件チェックリスト";
inline constexpr int kMaxCheckListPages = 10000;  // pages 0..9999

// "C_LIST" + the page number with at least two digits + ".PFM".
std::string CheckListPageName(int page);

// The project's file title as the report's stamp line shows it: what
// follows the last folder separator ("\" or "/") of data_file_path, with
// the extension; the whole text when it has none ("無題").
std::string ReportFileTitle(std::string_view data_file_path);

// Writes "CHK00000.PDT" and its page files in folder from "CHK_LIST.TMP"
// there, stamped with CalcStamp and the file title of data_file_path.
// False when the check list cannot be read or a file cannot be written; the
// files written before stay. Pages of an earlier run beyond this run's last
// page stay too; the report names only this run's pages. An empty check
// list leaves an empty C_LIST00.PFM and a report without block records.
bool WriteCheckListReport(const std::filesystem::path& folder,
                          const model::CalcConditions& conditions, std::string_view data_file_path);

}  // namespace kosmcalc::mainwin
