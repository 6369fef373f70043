// Every form name a report writer can produce has a template in the program
// folder, collected from the writers' own form tables; the templates place
// every field that real reports give their forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <variant>

#include "brelpred/core/prediction_report_forms.h"
#include "common/app_dir.h"
#include "kosmcalc/mainwin/check_list_report.h"
#include "reportdata/pzk_reader.h"
#include "setleng/reports/condition_report_forms.h"
#include "setleng/reports/consolidation_report_forms.h"
#include "setleng/reports/position_report_forms.h"
#include "tests/tools/report_viewer/example_reports.h"
#include "tools/report_viewer/form_library.h"
#include "tools/report_viewer/sheet_layout.h"

namespace report_viewer {
namespace {

namespace fs = std::filesystem;

const fs::path kProgramFolder = fs::path(SUITE_PROGRAM_DIR);
// The templates the build copies into the program folder. The program folder
// itself also holds what the programs leave there when they are run from it
// (the check list's page files among them), so the shipped set is read here.
const fs::path kShippedForms =
    fs::path(SUITE_FIXTURES).parent_path().parent_path() / "tools" / "report_viewer" / "forms";

// Every form name of every writer's table.
std::set<std::string> WrittenFormNames() {
  std::set<std::string> names;
  auto add = [&names](const auto& table) {
    for (std::string_view name : table) names.emplace(name);
  };
  add(setleng::kConditionReportForms);
  add(setleng::kPositionReportForms);
  add(setleng::kConsolidationReportForms);
  add(brelpred::kPredictionReportForms);
  return names;
}

TEST(FormCoverage, EveryFormAWriterNamesHasATemplateThatReads) {
  FormLibrary forms(kProgramFolder);
  const std::set<std::string> names = WrittenFormNames();
  EXPECT_EQ(names.size(), 72u);
  for (const std::string& name : names) {
    const auto& found = forms.Find(name);
    if (const auto* problem = std::get_if<TemplateProblem>(&found)) {
      ADD_FAILURE() << name
                    << (problem->missing
                            ? " has no template"
                            : " line " + std::to_string(problem->line) + ": " + problem->reason);
    }
  }
}

TEST(FormCoverage, EveryShippedTemplateIsAFormAWriterNames) {
  const std::set<std::string> names = WrittenFormNames();
  int shipped = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(kShippedForms)) {
    const std::string file = e.path().filename().string();
    if (!common::MatchesNoCase("*.PFM", file)) continue;
    ++shipped;
    EXPECT_TRUE(names.contains(file)) << file << " is named by no report writer";
    EXPECT_TRUE(common::FindFileNoCase(kProgramFolder, file))
        << file << " is not in the program folder";
  }
  EXPECT_EQ(shipped, static_cast<int>(names.size()));
}

TEST(FormCoverage, TheViewersOwnPlotShipsBesideItsForm) {
  const auto plot = common::FindFileNoCase(kProgramFolder, setleng::kTimeCorrectionPlot);
  ASSERT_TRUE(plot);
  EXPECT_FALSE(reportdata::ReadPzkFile(*plot).commands.empty());
}

TEST(FormCoverage, CheckListPageFilesAreNoTemplates) {
  // The check list names its own page files, which the viewer prints as
  // text; no template may take one of their names.
  for (int page : {0, 1, 99, 100}) {
    EXPECT_FALSE(common::FindFileNoCase(kShippedForms, kosmcalc::mainwin::CheckListPageName(page)))
        << page;
  }
}

// Every field of every block of the reports lands on the sheet.
void ExpectEveryFieldPlaced(const ReportDocument& doc, FormLibrary& forms) {
  const DocumentLayout layout = LayOutDocument(doc, forms);
  EXPECT_TRUE(layout.forms_without_template.empty())
      << doc.file_name << ": " << layout.forms_without_template.front();
  for (const auto& [form, field] : layout.unplaced_fields) {
    ADD_FAILURE() << doc.file_name << ": " << form << " places no field " << field;
  }
}

TEST(FormCoverage, TemplatesPlaceEveryFieldOfARealRun) {
  FormLibrary forms(kProgramFolder);
  const ReportBook book = LoadReportBook(test::ExampleReports::Folder(), kProgramFolder);
  ASSERT_EQ(book.documents.size(), 7u);
  for (const ReportDocument& doc : book.documents) ExpectEveryFieldPlaced(doc, forms);
}

TEST(FormCoverage, TemplatesPlaceEveryFieldOfTheOtherOptions) {
  FormLibrary forms(kProgramFolder);
  const ReportBook book = LoadReportBook(test::ExampleVariantReports::Folder(), kProgramFolder);
  ASSERT_EQ(book.documents.size(), 4u);  // the condition report and three positions
  std::set<std::string> names;
  for (const ReportDocument& doc : book.documents) {
    ExpectEveryFieldPlaced(doc, forms);
    for (const ReportPage& page : doc.pages) {
      for (const ReportBlock& block : page.blocks) names.insert(block.form);
    }
  }
  for (const char* form : {"SJK_0052.PFM", "SOU_0020.PFM", "TNK_0003.PFM", "TNK_0015.PFM",
                           "KCV_0004.PFM", "KCV_0003.PFM"}) {
    EXPECT_TRUE(names.contains(form)) << form;
  }
}

TEST(FormCoverage, TemplatesPlaceEveryFieldOfTheEnginesGoldenReports) {
  // The engine's golden reports: cut blocks with cut-stress mode 1, sand
  // that settles at once, a curve table of each kind.
  FormLibrary forms(kProgramFolder);
  const fs::path golden = fs::path(SUITE_FIXTURES) / "setleng_reports";
  std::vector<LoadProblem> problems;
  for (const char* name : {"tk_data.pdt", "tk_dt_01.pdt"}) {
    const auto doc = LoadReportDocument(golden, {ReportKind::Position, 1, golden / name}, problems);
    ASSERT_TRUE(doc) << name;
    ExpectEveryFieldPlaced(*doc, forms);
  }
}

}  // namespace
}  // namespace report_viewer
