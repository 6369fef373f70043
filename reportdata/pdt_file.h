#pragma once
// Report data (".PDT"): the report viewer lays out a report page by page
// from form blocks (its ".PFM" templates) and plot files (".PZK") that these
// records name, and fills each form's numbered fields.
//
//   line 1   title
//   line 2   stamp: six numbers of 4 columns each (year of two digits,
//            month, day, hour, minute, second), then a free text
//   line 3.. records, each a 4-column head and a body:
//            "$1  " page     form part: form name alone; or form name
//            "$0  " block               padded to 16 columns, then the plot
//                                       name; or 16 blanks and the plot name
//            "NN  " field    NN 00..99, the body is the value
//            "$R  " reserve  lines the next table takes; or nothing
//            "$N0 " heading  the body is the heading text
// Inside a field value "$U" starts and "$Z" ends superscript text.
#include <array>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reportdata {

inline constexpr std::size_t kRecordHeadLength = 4;
inline constexpr std::size_t kFormColumn = 16;  // width of the form name before a plot name
inline constexpr int kMaxFieldNumber = 99;      // field numbers are two digits
inline constexpr int kStampNumbers = 6;
inline constexpr int kStampColumns = 4;
inline constexpr std::string_view kSuperscriptStart = "$U";
inline constexpr std::string_view kSuperscriptEnd = "$Z";

enum class PdtRecordKind { Page, Block, Field, Reserve, Heading };

// Heads of the records that start with a fixed text; a field record starts
// with its two-digit number and two blanks instead.
struct PdtRecordHead {
  PdtRecordKind kind;
  std::string_view head;
};
inline constexpr std::array<PdtRecordHead, 4> kPdtRecordHeads{{
    {PdtRecordKind::Page, "$1  "},
    {PdtRecordKind::Block, "$0  "},
    {PdtRecordKind::Reserve, "$R  "},
    {PdtRecordKind::Heading, "$N0 "},
}};

// Date and time of a report as its stamp line holds them.
struct StampTime {
  int year = 0;  // last two digits, 0..99
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;

  static StampTime FromTm(const std::tm& t) {
    return {t.tm_year % 100, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
  }
  std::array<int, kStampNumbers> Numbers() const {
    return {year, month, day, hour, minute, second};
  }
  bool operator==(const StampTime&) const = default;
};

struct PdtRecord {
  PdtRecordKind kind = PdtRecordKind::Field;
  std::string form;          // Page, Block: "NAME.PFM" or empty
  std::string plot;          // Page, Block: "NAME.PZK" or empty
  int field = 0;             // Field: its number
  std::optional<int> lines;  // Reserve: the count, nothing for the bare form
  std::string text;          // Field: the value; Heading: the text (UTF-8)
  bool operator==(const PdtRecord&) const = default;
};

struct PdtFile {
  std::string title;  // UTF-8
  StampTime stamp;
  std::string stamp_text;  // what follows the six numbers (UTF-8)
  std::vector<PdtRecord> records;
  bool operator==(const PdtFile&) const = default;
};

}  // namespace reportdata
