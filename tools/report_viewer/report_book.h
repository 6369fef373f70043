#pragma once
// The report data of the last run as the viewer pages it: the report files
// found in the program folder, each split into pages of blocks, with the
// plot files and check-list page files they name read in. Standard library
// only; the window shows it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reportdata/pdt_file.h"
#include "reportdata/pzk_file.h"

namespace report_viewer {

// Which program wrote a report; it decides how the report's forms are read.
enum class ReportKind {
  Conditions,  // the engine's "TK_DATA.PDT"
  Position,    // the engine's "TK_DT_%02d.PDT"
  CheckList,   // the settlement program's "CHK00000.PDT"
  Prediction,  // the prediction program's "BR_PRD<station>.PDT"
};

// The program that started the viewer, told by its start-up argument: the
// two window programs share the program folder, and each shows and prints
// only the reports it makes (the settlement program those of its engine
// and its check list), never the other's, which may be left from an
// unrelated earlier project.
enum class ReportOwner {
  Any,         // no program named: every report of the folder
  Settlement,  // "/KOSMCALC": the condition and position reports, the check list
  Prediction,  // "/BRELPRED": the prediction reports
};

// The start-up argument that names owner ("/KOSMCALC", "/BRELPRED").
inline constexpr std::string_view kSettlementArgument = "/KOSMCALC";
inline constexpr std::string_view kPredictionArgument = "/BRELPRED";

// The owner named among the start-up arguments (letters compared without
// regard to case); Any when none names one.
ReportOwner OwnerOfArguments(const std::vector<std::string>& arguments);

// Whether owner shows reports of kind.
bool Owns(ReportOwner owner, ReportKind kind);

// A report file found in the folder, under the name it has there.
struct ReportFile {
  ReportKind kind = ReportKind::Conditions;
  int number = 0;  // position or station number; 0 for the others
  std::filesystem::path path;
};

// A file that could not be used: not found, or found but not readable as
// its format (line 0 when it could not be read at all).
struct LoadProblem {
  enum class Kind { Missing, Unreadable };
  Kind kind = Kind::Missing;
  std::string file;  // the name as the report gives it or the folder holds it
  int line = 0;
  bool operator==(const LoadProblem&) const = default;
};

struct FieldValue {
  int number = 0;
  std::string text;  // UTF-8, superscript markup as written
};

// One form block: a form laid out by one of the viewer's templates, or a
// check-list page file, and/or a plot.
struct ReportBlock {
  std::string form;
  std::string plot;
  std::vector<FieldValue> fields;
  // The lines the table starting with this block takes, from a reserve
  // record just ahead of it: the viewer keeps them on one sheet.
  std::optional<int> keep_lines;
  std::shared_ptr<const reportdata::PzkFile> plot_data;  // the plot, when it was read
  std::optional<LoadProblem> plot_problem;
  std::vector<std::string> page_lines;  // a check-list page file's text (UTF-8)
  std::optional<LoadProblem> page_problem;
};

struct ReportPage {
  std::vector<ReportBlock> blocks;
};

struct ReportDocument {
  ReportKind kind = ReportKind::Conditions;
  std::string file_name;  // as found in the folder
  std::string title;
  reportdata::StampTime stamp;
  std::string stamp_text;
  std::string heading;  // the check list's heading record
  std::vector<ReportPage> pages;
};

struct ReportBook {
  std::vector<ReportDocument> documents;
  std::vector<LoadProblem> problems;  // every problem met, in loading order
};

// The report files of the last runs in folder, names compared without
// regard to case, in reading order: the condition report, the position
// reports by number, the check list, then the prediction reports by station.
// Other files, and the reports that owner does not make, are left out.
std::vector<ReportFile> FindReportFiles(const std::filesystem::path& folder,
                                        ReportOwner owner = ReportOwner::Any);

// Splits the records into pages. A page record opens a page; a block record
// adds to the current one, except that in the check list every page file
// fills a page of its own. Records ahead of the first page record go to a
// first page; a field ahead of any form goes to a block without a form. A
// reserve record with a count goes to the block after it.
std::vector<ReportPage> BuildPages(const reportdata::PdtFile& pdt, ReportKind kind);

// Reads one report and the files it names; a problem is recorded in
// problems and the rest goes on. Nothing when the report itself is unusable.
// A plot that folder lacks is looked for in own_folder (when given), the
// viewer's folder, where its own plots ship beside its form templates.
std::optional<ReportDocument> LoadReportDocument(const std::filesystem::path& folder,
                                                 const ReportFile& file,
                                                 std::vector<LoadProblem>& problems,
                                                 const std::filesystem::path& own_folder = {});

// Every report of the folder that owner makes, as FindReportFiles orders
// them.
ReportBook LoadReportBook(const std::filesystem::path& folder,
                          const std::filesystem::path& own_folder = {},
                          ReportOwner owner = ReportOwner::Any);

// name with its ASCII letters in upper case: the folder's file names are
// compared without regard to case.
std::string UpperName(std::string_view name);

// A name of a file directly in a folder: the reports name the files the
// viewer reads, and a folder part ("../x.PZK") would reach outside the
// program folder, so such a name counts as a file that is not there.
bool IsPlainFileName(std::string_view name);

// text without the spaces around it, which the files write to align their
// values.
std::string_view TrimBlanks(std::string_view text);

// A field value for display: superscript markup ("$U" .. "$Z") turns digits
// into superscript digits and drops the marks ("m$U2$Z" gives "m²").
std::string DisplayText(std::string_view value);

// "26/01/05 09:07:30": the stamp as year/month/day and time.
std::string StampText(const reportdata::StampTime& stamp);

}  // namespace report_viewer
