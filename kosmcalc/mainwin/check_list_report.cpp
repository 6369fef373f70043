/*
 * Builds the check-list report from the engine's check-list lines. Each PfmPageWriter takes lines
 * until it accepts no more, that page file is saved, and the PdtWriter report gets one block
 * record per page. The report is saved on every exit path, so it always names the pages written up
 * to that point.
 */
#include "kosmcalc/mainwin/check_list_report.h"

#include "common/app_dir.h"
#include "common/format.h"
#include "common/line_file.h"
#include "common/replace_file.h"
#include "reportdata/pdt_writer.h"
#include "reportdata/pfm_page.h"

namespace kosmcalc::mainwin {
namespace {

// Reorders CalcStamp's [row][column] layout into year, month, day, hour, minute, second, the
// layout StampCalculation writes.
reportdata::StampTime StampOf(const model::CalcConditions& c) {
  const auto& s = c.CalcStamp;
  return {s[0][0], s[1][0], s[2][0], s[0][1], s[1][1], s[2][1]};
}

}  // namespace

std::string CheckListPageName(int page) {
  return exchange::kCheckListPage.Name(page);
}

// For example "C:\data\a.kos" gives "a.kos"; with no separator, npos keeps the whole text.
std::string ReportFileTitle(std::string_view data_file_path) {
  const std::size_t cut = data_file_path.find_last_of("\\/");
  return std::string(cut == std::string_view::npos ? data_file_path
                                                   : data_file_path.substr(cut + 1));
}

bool WriteCheckListReport(const std::filesystem::path& folder,
                          const model::CalcConditions& conditions,
                          std::string_view data_file_path) {
  // Each stamp number right-aligned in 4 columns; they are at most two
  // digits.
  reportdata::PdtWriter report(
      kCheckListTitle,
      reportdata::CheckListStampLine(StampOf(conditions), ReportFileTitle(data_file_path)));
  report.Heading(kCheckListTitle);

  const auto report_path = common::PathForWrite(folder, kCheckListReport);
  const auto source = common::FindFileNoCase(folder, kCheckListSource);
  const auto lines = source ? common::ReadLines(*source) : std::nullopt;
  // A missing or unreadable source still saves a report holding only its heading.
  if (!lines) {
    report.Save(report_path);
    return false;
  }

  // Index of the first line not yet paged; it carries over from one page to the next.
  std::size_t next = 0;
  for (int page = 0; page < kMaxCheckListPages; ++page) {
    const std::string name = CheckListPageName(page);
    const auto page_path = common::PathForWrite(folder, name);
    if (next == lines->size()) {
      // Only an empty check list gets here: its one page file stays empty.
      const bool written = static_cast<bool>(common::WriteFileAtomic(page_path, ""));
      return report.Save(report_path) && written;
    }
    report.Block(name);
    reportdata::PfmPageWriter writer(name);
    while (next < lines->size() && writer.AddLine(reportdata::Cp932Bytes{(*lines)[next]})) ++next;
    if (!writer.Save(page_path)) {
      report.Save(report_path);  // names the pages written so far
      return false;
    }
    if (next == lines->size()) break;
  }
  return static_cast<bool>(report.Save(report_path));
}

}  // namespace kosmcalc::mainwin
