#include "reportdata/pdt_writer.h"

#include <stdexcept>

#include "common/cp932.h"
#include "common/replace_file.h"

namespace reportdata {
namespace {

// Only kinds with a fixed head are found; Field has none, and asking for it throws a logic error.
std::string_view HeadOf(PdtRecordKind kind) {
  for (const auto& h : kPdtRecordHeads) {
    if (h.kind == kind) return h.head;
  }
  throw std::logic_error("record without a fixed head");
}

}  // namespace

std::string EngineStampLine(const StampTime& t) {
  std::string line;
  for (int n : t.Numbers()) AppendInt(line, n, kStampColumns);
  // Six numbers of four columns make 24, and 15 blanks bring the line to 39 columns.
  line.append(15, ' ');
  return line;
}

std::string CheckListStampLine(const StampTime& t, std::string_view file_title) {
  std::string line;
  for (int n : t.Numbers()) AppendInt(line, n, kStampColumns);
  line.append(8, ' ');
  line.append(file_title);
  return line;
}

std::string PredictionStampLine(const StampTime& t) {
  std::string line;
  for (int n : t.Numbers()) {
    line.append("  ");
    // Pads a one-digit value to two digits: 5 gives "  05" and 12 gives "  12". Negative values
    // get no zero.
    if (n >= 0 && n < 10) line.push_back('0');
    AppendInt(line, n);
  }
  line.append("test");
  return line;
}

PdtWriter::PdtWriter(std::string_view title, std::string_view stamp_line) {
  AppendText(bytes_, title);
  EndLine(bytes_);
  AppendText(bytes_, stamp_line);
  EndLine(bytes_);
}

void PdtWriter::FormRecord(PdtRecordKind kind, std::string_view form, std::string_view plot) {
  // Width counts CP932 bytes, the unit the reader splits on. "A.PFM" with a plot gets 11 blanks;
  // without a plot there is no padding, so the line stays the form name alone.
  std::size_t width = common::Cp932Length(form);
  if (width > kFormColumn) throw std::invalid_argument("form name too long");
  bytes_.append(HeadOf(kind));
  AppendText(bytes_, form);
  if (!plot.empty()) {
    bytes_.append(kFormColumn - width, ' ');
    AppendText(bytes_, plot);
  }
  EndLine(bytes_);
}

void PdtWriter::Page(std::string_view form, std::string_view plot) {
  FormRecord(PdtRecordKind::Page, form, plot);
}

void PdtWriter::Block(std::string_view form, std::string_view plot) {
  FormRecord(PdtRecordKind::Block, form, plot);
}

void PdtWriter::Field(int number, std::string_view value) {
  Field(number, Cp932Bytes{common::ToCp932(value)});
}

void PdtWriter::Field(int number, Cp932Bytes value) {
  if (number < 0 || number > kMaxFieldNumber) throw std::out_of_range("field number");
  // Two digits with a leading zero: 7 is written "07".
  AppendInt(bytes_, number / 10);
  AppendInt(bytes_, number % 10);
  bytes_.append("  ");
  AppendText(bytes_, value);
  EndLine(bytes_);
}

void PdtWriter::Reserve(int lines) {
  bytes_.append(HeadOf(PdtRecordKind::Reserve));
  AppendInt(bytes_, lines);
  EndLine(bytes_);
}

void PdtWriter::BareReserve() {
  bytes_.append(HeadOf(PdtRecordKind::Reserve));
  EndLine(bytes_);
}

void PdtWriter::Heading(std::string_view text) {
  bytes_.append(HeadOf(PdtRecordKind::Heading));
  AppendText(bytes_, text);
  EndLine(bytes_);
}

common::FileWrite PdtWriter::Save(const std::filesystem::path& path) const {
  return common::WriteFileAtomic(path, bytes_);
}

std::string Superscript(std::string_view text) {
  std::string s(kSuperscriptStart);
  s.append(text);
  s.append(kSuperscriptEnd);
  return s;
}

}  // namespace reportdata
