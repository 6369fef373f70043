#include "reportdata/pdt_reader.h"

#include <limits>

#include "common/cp932.h"
#include "common/line_file.h"

namespace reportdata {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

class PdtParser {
 public:
  explicit PdtParser(const std::string& file) : file_(file) {}

  PdtFile Parse(const std::vector<std::string>& lines) {
    if (lines.size() < 2) Fail(static_cast<int>(lines.size()) + 1, "title or stamp line missing");
    PdtFile pdt;
    pdt.title = common::FromCp932(lines[0]);
    ParseStamp(lines[1], pdt);
    for (std::size_t i = 2; i < lines.size(); ++i) {
      pdt.records.push_back(ParseRecord(lines[i], static_cast<int>(i) + 1));
    }
    return pdt;
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw ReadError(file_, line, what);
  }

  // Six numbers of kStampColumns columns each, then the free text.
  void ParseStamp(std::string_view line, PdtFile& pdt) const {
    constexpr std::size_t kWidth = kStampNumbers * kStampColumns;
    if (line.size() < kWidth) Fail(2, "stamp line too short");
    std::array<int, kStampNumbers> n{};
    for (int i = 0; i < kStampNumbers; ++i) {
      std::int64_t value = 0;
      if (!ParseInt(line.substr(i * kStampColumns, kStampColumns), value)) {
        Fail(2, "stamp number expected");
      }
      n[i] = static_cast<int>(value);
    }
    pdt.stamp = {n[0], n[1], n[2], n[3], n[4], n[5]};
    pdt.stamp_text = common::FromCp932(line.substr(kWidth));
  }

  PdtRecord ParseRecord(std::string_view line, int number) const {
    PdtRecord r;
    std::string_view head = line.substr(0, kRecordHeadLength);
    std::string_view body = line.substr(head.size());
    // A field head needs all four bytes: "07  12.5" gives field 7 with value "12.5". A line
    // shorter than four bytes equals no fixed head either, so it fails as an unknown record.
    if (head.size() == kRecordHeadLength && IsDigit(head[0]) && IsDigit(head[1]) &&
        head.substr(2) == "  ") {
      r.kind = PdtRecordKind::Field;
      r.field = (head[0] - '0') * 10 + (head[1] - '0');
      r.text = common::FromCp932(body);
      return r;
    }
    const PdtRecordHead* match = nullptr;
    for (const auto& h : kPdtRecordHeads) {
      if (head == h.head) match = &h;
    }
    if (!match) Fail(number, "unknown record");
    r.kind = match->kind;
    switch (r.kind) {
      case PdtRecordKind::Page:
      case PdtRecordKind::Block:
        ParseFormPart(body, r);
        break;
      case PdtRecordKind::Reserve:
        // A head with nothing after it is the bare reserve and leaves lines empty. A count outside
        // the int range fails instead of being truncated.
        if (!body.empty()) {
          std::int64_t lines = 0;
          if (!ParseInt(body, lines) || lines < std::numeric_limits<int>::min() ||
              lines > std::numeric_limits<int>::max()) {
            Fail(number, "reserve count expected");
          }
          r.lines = static_cast<int>(lines);
        }
        break;
      case PdtRecordKind::Heading:
        r.text = common::FromCp932(body);
        break;
      // Never reached through the table, which has no field head; it is listed so the switch
      // covers every kind.
      case PdtRecordKind::Field:
        break;
    }
    return r;
  }

  // A form name alone; or the form column (a form name padded with blanks,
  // or blanks only) followed by a plot name.
  static void ParseFormPart(std::string_view body, PdtRecord& r) {
    std::string_view form = body;
    // Only a body longer than the 16-column form column holds a plot. For example "A.PFM", 11
    // blanks and "B.PZK" give form "A.PFM" and plot "B.PZK". A column of blanks only gives an
    // empty form.
    if (body.size() > kFormColumn) {
      form = body.substr(0, kFormColumn);
      r.plot = common::FromCp932(body.substr(kFormColumn));
    }
    std::size_t end = form.find_last_not_of(' ');
    form = end == std::string_view::npos ? std::string_view() : form.substr(0, end + 1);
    r.form = common::FromCp932(form);
  }

  std::string file_;
};

}  // namespace

PdtFile ReadPdt(std::string_view bytes, const std::string& file) {
  return PdtParser(file).Parse(common::SplitLines(bytes));
}

PdtFile ReadPdtFile(const std::filesystem::path& path) {
  return PdtParser(path.string()).Parse(ReadReportLines(path));
}

}  // namespace reportdata
