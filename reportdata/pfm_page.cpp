/*
 * Writes and reads check-list page files: a name line, a line count, then the text lines kept as
 * raw CP932. The writer always declares kPfmPageLines and counts its lines so it never goes past
 * that number. The reader checks the declared count and then the text lines against it.
 */
#include "reportdata/pfm_page.h"

#include "common/cp932.h"
#include "common/line_file.h"
#include "common/replace_file.h"

namespace reportdata {
namespace {

PfmPage ParsePage(std::vector<std::string> lines, const std::string& file) {
  if (lines.size() < 2) throw ReadError(file, static_cast<int>(lines.size()) + 1, "line missing");
  std::int64_t capacity = 0;
  if (!ParseInt(lines[1], capacity) || capacity < 0 || capacity > kPfmPageLines) {
    throw ReadError(file, 2, "line count expected");
  }
  if (static_cast<std::int64_t>(lines.size()) - 2 > capacity) {
    throw ReadError(file, static_cast<int>(capacity) + 3, "more lines than the page holds");
  }
  PfmPage page;
  page.name = common::FromCp932(lines[0]);
  page.capacity = static_cast<int>(capacity);
  page.lines.assign(std::make_move_iterator(lines.begin() + 2),
                    std::make_move_iterator(lines.end()));
  return page;
}

}  // namespace

PfmPageWriter::PfmPageWriter(std::string_view name) {
  AppendText(bytes_, name);
  EndLine(bytes_);
  AppendInt(bytes_, kPfmPageLines);
  EndLine(bytes_);
}

bool PfmPageWriter::AddLine(Cp932Bytes line) {
  if (count_ == kPfmPageLines) return false;
  AppendText(bytes_, line);
  EndLine(bytes_);
  ++count_;
  return true;
}

bool PfmPageWriter::Save(const std::filesystem::path& path) const {
  // Only success or failure survives; the file and cause in the FileWrite are dropped.
  return static_cast<bool>(common::WriteFileAtomic(path, bytes_));
}

PfmPage ReadPfmPage(std::string_view bytes, const std::string& file) {
  return ParsePage(common::SplitLines(bytes), file);
}

PfmPage ReadPfmPageFile(const std::filesystem::path& path) {
  return ParsePage(ReadReportLines(path), path.string());
}

}  // namespace reportdata
