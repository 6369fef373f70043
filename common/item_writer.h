#pragma once
// Writer of the sequential item files: quoted texts, bare numbers, items of
// one line separated by ",", lines ended by CR LF. Text is UTF-8 in memory
// and CP932 on disk.
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

class ItemWriter {
 public:
  ItemWriter& Text(std::string_view utf8);        // "text" (see SafeItemText)
  ItemWriter& Number(double value);               // shortest text that reads back exactly
  ItemWriter& Int(std::int64_t value);            // plain integer
  ItemWriter& Bare(std::string_view utf8);        // as it stands, without quotes
  ItemWriter& EndLine();                          // CR LF

  const std::string& Utf8() const { return text_; }
  std::string Cp932() const;

 private:
  void Separator();
  std::string text_;
  bool line_has_item_ = false;
};

// A text item cannot hold a double quote or a line break: a double quote
// becomes the full-width "＂" and CR, LF and other control characters a blank.
std::string SafeItemText(std::string_view utf8);

// The decimal text of a double, "." as decimal point, in plain decimal
// notation, the shortest that reads back to the same double ("0.5",
// "-1.25", "0.00001", "12").
std::string NumberText(double value);

}  // namespace common
