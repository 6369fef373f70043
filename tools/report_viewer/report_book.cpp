/*
 * Finds report files in a folder by their case-insensitive names and sorts them by kind and
 * number. It then reads each one's data file and splits its records into pages of blocks with
 * fields. For each block it also reads the plot file and, for the check list, the page file.
 * Missing or unreadable files become LoadProblems collected alongside the documents, and nothing
 * is thrown. Small text helpers upper-case names, check plain file names, trim blanks, render
 * superscript digits and format stamps.
 */
#include "tools/report_viewer/report_book.h"

#include <algorithm>
#include <array>
#include <exception>
#include <system_error>
#include <tuple>
#include <utility>

#include "common/app_dir.h"
#include "common/cp932.h"
#include "common/format.h"
#include "exchange/report_files.h"
#include "reportdata/pdt_reader.h"
#include "reportdata/pfm_page.h"
#include "reportdata/pzk_reader.h"
#include "reportdata/report_text.h"

namespace report_viewer {
namespace {

// The report files each kind is found by: a fixed name, or a numbered one
// (prefix, decimal number, extension).
struct FixedReport {
  ReportKind kind;
  std::string_view name;
};
// Fixed names are tried before numbered ones in Classify.
constexpr std::array<FixedReport, 2> kFixedReports{{
    {ReportKind::Conditions, exchange::kConditionReport},
    {ReportKind::CheckList, exchange::kCheckListReport},
}};
struct NumberedReport {
  ReportKind kind;
  exchange::NumberedFile file;
};
constexpr std::array<NumberedReport, 2> kNumberedReports{{
    {ReportKind::Position, exchange::kPositionReport},
    {ReportKind::Prediction, exchange::kPredictionReport},
}};

// Matching is case-insensitive because both sides go through UpperName. A numbered name must be
// strictly longer than prefix plus extension, so at least one character is left between them. For
// example, a two-letter prefix and a four-character extension on a nine-character name leave three
// characters, which must all be digits.
std::optional<ReportFile> Classify(const std::filesystem::path& path) {
  const std::string name = UpperName(path.filename().string());
  for (const FixedReport& r : kFixedReports) {
    if (name == UpperName(r.name)) return ReportFile{r.kind, 0, path};
  }
  for (const NumberedReport& r : kNumberedReports) {
    const std::string prefix = UpperName(r.file.prefix);
    const std::string extension = UpperName(r.file.extension);
    if (name.size() <= prefix.size() + extension.size() || !name.starts_with(prefix) ||
        !name.ends_with(extension)) {
      continue;
    }
    const std::string_view digits = std::string_view(name).substr(
        prefix.size(), name.size() - prefix.size() - extension.size());
    // Positions run to 40 and stations to 20; more digits are no report of ours.
    if (digits.size() > 4) continue;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      continue;
    }
    // Leading zeros are dropped by stoi, so "007" gives number 7.
    return ReportFile{r.kind, std::stoi(std::string(digits)), path};
  }
  return std::nullopt;
}

LoadProblem ProblemOf(const reportdata::ReadError& e, const std::string& name) {
  return {LoadProblem::Kind::Unreadable, name, e.line};
}

// Reads the file named name in folder with read; a missing or unreadable
// file becomes a problem.
template <typename Read>
auto ReadNamed(const std::filesystem::path& folder, const std::string& name, Read read,
               std::optional<LoadProblem>& problem) -> std::optional<decltype(read({}))> {
  const auto path = IsPlainFileName(name) ? common::FindFileNoCase(folder, name) : std::nullopt;
  if (!path) {
    // An empty name, ".", "..", or any name with a slash or backslash is treated as missing
    // without a lookup, so only a file directly in folder is ever read. The lookup itself ignores
    // case.
    problem = LoadProblem{LoadProblem::Kind::Missing, name, 0};
    return std::nullopt;
  }
  try {
    return read(*path);
  } catch (const reportdata::ReadError& e) {
    problem = ProblemOf(e, name);
  } catch (const std::exception&) {
    problem = LoadProblem{LoadProblem::Kind::Unreadable, name, 0};
  }
  return std::nullopt;
}

// The plot is read from own_folder only when own_folder is given, the name is plain, and the file
// is absent from folder but present in own_folder. Otherwise folder is used, and a missing plot is
// reported against it. Each problem is stored both on the block and in problems.
void LoadNamedFiles(const std::filesystem::path& folder, const std::filesystem::path& own_folder,
                    ReportKind kind, ReportBlock& block, std::vector<LoadProblem>& problems) {
  if (!block.plot.empty()) {
    const bool own = !own_folder.empty() && IsPlainFileName(block.plot) &&
                     !common::FindFileNoCase(folder, block.plot) &&
                     common::FindFileNoCase(own_folder, block.plot);
    auto plot = ReadNamed(
        own ? own_folder : folder, block.plot,
        [](const std::filesystem::path& p) { return reportdata::ReadPzkFile(p); },
        block.plot_problem);
    if (plot) block.plot_data = std::make_shared<const reportdata::PzkFile>(std::move(*plot));
    if (block.plot_problem) problems.push_back(*block.plot_problem);
  }
  // The check list's forms are its own page files; the other reports name
  // the viewer's templates, which the layout reads.
  if (kind == ReportKind::CheckList && !block.form.empty()) {
    // The page file's lines are converted from CP932 one by one; on failure page_lines stays as it
    // was.
    auto page = ReadNamed(
        folder, block.form,
        [](const std::filesystem::path& p) { return reportdata::ReadPfmPageFile(p); },
        block.page_problem);
    if (page) {
      for (const std::string& line : page->lines) {
        block.page_lines.push_back(common::FromCp932(line));
      }
    }
    if (block.page_problem) problems.push_back(*block.page_problem);
  }
}

// Only form and plot are copied; fields and keep_lines are added by BuildPages.
ReportBlock FormBlock(const reportdata::PdtRecord& r) {
  ReportBlock block;
  block.form = r.form;
  block.plot = r.plot;
  return block;
}

}  // namespace

// The first argument matching either keyword, after upper-casing, decides; with none the owner is
// Any.
ReportOwner OwnerOfArguments(const std::vector<std::string>& arguments) {
  for (const std::string& a : arguments) {
    const std::string upper = UpperName(a);
    if (upper == kSettlementArgument) return ReportOwner::Settlement;
    if (upper == kPredictionArgument) return ReportOwner::Prediction;
  }
  return ReportOwner::Any;
}

// Settlement owns every kind except Prediction, and Prediction owns only Prediction.
bool Owns(ReportOwner owner, ReportKind kind) {
  switch (owner) {
    case ReportOwner::Any:
      return true;
    case ReportOwner::Settlement:
      return kind != ReportKind::Prediction;
    case ReportOwner::Prediction:
      return kind == ReportKind::Prediction;
  }
  return true;
}

// Any error opening or stepping through the folder ends the scan quietly and keeps what was found
// so far. An unreadable folder therefore gives an empty list, and entries whose type check fails
// are skipped.
std::vector<ReportFile> FindReportFiles(const std::filesystem::path& folder, ReportOwner owner) {
  std::vector<ReportFile> found;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    auto file = Classify(it->path());
    if (file && Owns(owner, file->kind)) found.push_back(*file);
  }
  // Sorted by kind in enum order, then number, with the file name as a tie-break so names
  // differing only in case keep a fixed order.
  std::sort(found.begin(), found.end(), [](const ReportFile& a, const ReportFile& b) {
    return std::tuple(a.kind, a.number, a.path.filename().string()) <
           std::tuple(b.kind, b.number, b.path.filename().string());
  });
  return found;
}

// A Page record always opens a new page with one block. A Block record does the same for the check
// list when the current page already has a block, and otherwise joins the current page. For
// example, Block, Field, Block gives the check list two pages of one block each, but any other
// kind one page of two blocks. A Reserve's lines go to the next Page or Block only, and a pending
// Reserve at the end is dropped.
std::vector<ReportPage> BuildPages(const reportdata::PdtFile& pdt, ReportKind kind) {
  using reportdata::PdtRecordKind;
  std::vector<ReportPage> pages;
  std::optional<int> keep_lines;
  // Creates the first page on demand, so blocks and fields before any Page record still have
  // somewhere to go.
  auto current = [&pages]() -> ReportPage& {
    if (pages.empty()) pages.emplace_back();
    return pages.back();
  };
  for (const reportdata::PdtRecord& r : pdt.records) {
    switch (r.kind) {
      case PdtRecordKind::Page:
        pages.emplace_back().blocks.push_back(FormBlock(r));
        pages.back().blocks.back().keep_lines = std::exchange(keep_lines, std::nullopt);
        break;
      case PdtRecordKind::Block:
        if (kind == ReportKind::CheckList && !current().blocks.empty()) pages.emplace_back();
        current().blocks.push_back(FormBlock(r));
        current().blocks.back().keep_lines = std::exchange(keep_lines, std::nullopt);
        break;
      case PdtRecordKind::Field: {
        ReportPage& page = current();
        // A field before any block gets an empty block to hold it.
        if (page.blocks.empty()) page.blocks.emplace_back();
        page.blocks.back().fields.push_back({r.field, r.text});
        break;
      }
      case PdtRecordKind::Reserve:  // the bare form only closes a table
        keep_lines = r.lines;
        break;
      case PdtRecordKind::Heading:  // a heading of the whole report, kept with the document
        break;
    }
  }
  return pages;
}

std::optional<ReportDocument> LoadReportDocument(const std::filesystem::path& folder,
                                                 const ReportFile& file,
                                                 std::vector<LoadProblem>& problems,
                                                 const std::filesystem::path& own_folder) {
  std::optional<LoadProblem> problem;
  const std::string name = file.path.filename().string();
  // The file is looked up again by name in folder, case-insensitively, rather than opened through
  // file.path.
  auto pdt = ReadNamed(
      folder, name, [](const std::filesystem::path& p) { return reportdata::ReadPdtFile(p); },
      problem);
  if (!pdt) {
    // ReadNamed sets problem on every path that returns nothing, so it always holds a value here.
    problems.push_back(*problem);
    return std::nullopt;
  }
  ReportDocument doc;
  doc.kind = file.kind;
  doc.file_name = name;
  doc.title = pdt->title;
  doc.stamp = pdt->stamp;
  doc.stamp_text = pdt->stamp_text;
  for (const reportdata::PdtRecord& r : pdt->records) {
    // With several Heading records, the last one wins.
    if (r.kind == reportdata::PdtRecordKind::Heading) doc.heading = r.text;
  }
  doc.pages = BuildPages(*pdt, file.kind);
  for (ReportPage& page : doc.pages) {
    for (ReportBlock& block : page.blocks) {
      // Problems with plot or page files are only recorded; the document is still returned.
      LoadNamedFiles(folder, own_folder, file.kind, block, problems);
    }
  }
  return doc;
}

ReportBook LoadReportBook(const std::filesystem::path& folder,
                          const std::filesystem::path& own_folder, ReportOwner owner) {
  ReportBook book;
  for (const ReportFile& file : FindReportFiles(folder, owner)) {
    // A report whose data file cannot be read is left out of documents, and its problem stays in
    // book.problems.
    if (auto doc = LoadReportDocument(folder, file, book.problems, own_folder)) {
      book.documents.push_back(std::move(*doc));
    }
  }
  return book;
}

// Only ASCII letters change; every other byte, including multibyte text, is copied unchanged.
std::string UpperName(std::string_view name) {
  std::string s(name);
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string_view::npos;
}

// Only the space character is trimmed, not tabs or other blanks.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Inside a start/end marker pair each ASCII digit becomes its superscript form, and every other
// byte is copied unchanged. For example, "m", start, "2", end gives "m²". Each marker passes over
// two bytes, one here and one by the loop, and an unclosed start lasts to the end of the string.
std::string DisplayText(std::string_view value) {
  static constexpr std::array<std::string_view, 10> kSuperDigits{"⁰", "¹", "²", "³", "⁴",
                                                                 "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string out;
  bool super = false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::string_view rest = value.substr(i);
    if (rest.starts_with(reportdata::kSuperscriptStart)) {
      super = true;
      ++i;
    } else if (rest.starts_with(reportdata::kSuperscriptEnd)) {
      super = false;
      ++i;
    } else if (super && value[i] >= '0' && value[i] <= '9') {
      out += kSuperDigits[value[i] - '0'];
    } else {
      out += value[i];
    }
  }
  return out;
}

// Each field is padded to at least two digits with zeros, so 5 becomes "05", while wider values
// print in full.
std::string StampText(const reportdata::StampTime& s) {
  return common::Format("%02d/%02d/%02d %02d:%02d:%02d", s.year, s.month, s.day, s.hour, s.minute,
                        s.second);
}

}  // namespace report_viewer
