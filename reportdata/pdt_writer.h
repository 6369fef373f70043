#pragma once
// Writer of report data (".PDT", see pdt_file.h). It collects the whole file
// in memory and Save writes it in one go, so the viewer never meets a
// half-written report.
#include <filesystem>
#include <string>
#include <string_view>

#include "common/replace_file.h"
#include "reportdata/pdt_file.h"
#include "reportdata/report_text.h"

namespace reportdata {

// The stamp line in each program's form (line 2 of every report).
// The engine: "%4d" six times, then its empty stamp text as "%15s" (39 columns).
std::string EngineStampLine(const StampTime& t);
// The check list: six numbers right-aligned in 4 columns, 8 blanks, the
// project's file title.
std::string CheckListStampLine(const StampTime& t, std::string_view file_title);
// The prediction program: six numbers of two digits with a leading zero, each
// after two blanks, then "test".
std::string PredictionStampLine(const StampTime& t);

class PdtWriter {
 public:
  // Starts the file with its title line and a stamp line from above (UTF-8).
  PdtWriter(std::string_view title, std::string_view stamp_line);

  // A new page, or a block appended to the current page, of a form and/or a
  // plot; an empty name leaves that part out. Throws std::invalid_argument
  // for a form name wider than kFormColumn, which the line could not hold.
  void Page(std::string_view form, std::string_view plot = {});
  void Block(std::string_view form, std::string_view plot = {});

  // Field number (0..kMaxFieldNumber, otherwise std::out_of_range) of the
  // last page or block, with its value written as it stands.
  void Field(int number, std::string_view value);
  void Field(int number, Cp932Bytes value);

  // The lines the following table takes; BareReserve writes the form
  // without a count.
  void Reserve(int lines);
  void BareReserve();

  void Heading(std::string_view text);

  // The file so far, CP932 with CR LF.
  const std::string& Bytes() const { return bytes_; }
  // The file, leaving the writer empty.
  std::string TakeBytes() { return std::move(bytes_); }

  // Writes the file whole (common::WriteFileAtomic: the old file or the
  // whole new one, never a part); a failure carries the file and the cause.
  common::FileWrite Save(const std::filesystem::path& path) const;

 private:
  void FormRecord(PdtRecordKind kind, std::string_view form, std::string_view plot);

  std::string bytes_;
};

// "$U" text "$Z": text written as superscript, as in "(m" + Superscript("2") + "/kN)".
std::string Superscript(std::string_view text);

}  // namespace reportdata
