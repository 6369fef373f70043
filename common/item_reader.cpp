/*
 * Reads items one at a time from UTF-8 text held whole in memory, keeping a byte position, the
 * current line and a count of the items taken. Next finds the bounds of one item, quoted or bare,
 * and consumes the separator after it. Text, Number, Int16 and Int32 are built on Next, the number
 * readers through NumberOf, ParseDecimal and RoundHalfEven. Every failure goes through Fail, which
 * throws ItemReadError with the file label, the item's line and the item count.
 */
#include "common/item_reader.h"

#include <charconv>
#include <cmath>

#include "common/cp932.h"
#include "common/line_file.h"

namespace common {

ItemReader::ItemReader(std::string text, std::string file)
    : text_(std::move(text)), file_(std::move(file)) {}

// The cause of a failed read is not kept; the path doubles as the label in errors.
std::optional<ItemReader> ItemReader::Open(const std::string& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return ItemReader(FromCp932(*bytes), path);
}

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
}  // namespace

// Scans ahead on a copy of the position, so it consumes nothing and counts no line.
bool ItemReader::AtEnd() {
  std::size_t p = pos_;
  while (p < text_.size() && (IsBlank(text_[p]) || text_[p] == '\r' || text_[p] == '\n')) ++p;
  return p >= text_.size();
}

// Skipping line ends as well as blanks makes a line end act like a comma: after a comma that ends
// a line the item is taken from the next line, not read as empty, while two commas in a row do
// give an empty item.
ItemReader::RawItem ItemReader::Next() {
  // Skip blanks and empty lines before the item.
  while (pos_ < text_.size() &&
         (IsBlank(text_[pos_]) || text_[pos_] == '\r' || text_[pos_] == '\n')) {
    if (text_[pos_] == '\n') ++line_;
    ++pos_;
  }
  // Counted before the end check, so a missing item is reported with the number it would have had.
  ++item_;
  RawItem item;
  item.line = line_;
  if (pos_ >= text_.size()) Fail(item, "missing item at end of file", ItemFault::Missing);

  // A closing quote beyond the line end counts as none, so one stray quote cannot swallow the
  // lines after it. Between the quotes, blanks and commas stay as they are: "a,b" x gives a,b and
  // drops x.
  if (text_[pos_] == '"') {
    item.quoted = true;
    std::size_t close = text_.find('"', pos_ + 1);
    std::size_t line_end = text_.find('\n', pos_ + 1);
    if (close == std::string::npos || (line_end != std::string::npos && line_end < close)) {
      Fail(item, "unterminated quoted item", ItemFault::Unterminated);
    }
    item.text = text_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    // Anything between the closing quote and the separator is ignored.
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n') ++pos_;
  } else {
    std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n') ++pos_;
    std::size_t stop = pos_;
    while (stop > start && (IsBlank(text_[stop - 1]) || text_[stop - 1] == '\r')) --stop;
    item.text = text_.substr(start, stop - start);
  }
  // Consume the separator: a comma, or a line end (CR LF or LF).
  if (pos_ < text_.size() && text_[pos_] == ',') {
    ++pos_;
  } else if (pos_ < text_.size() && text_[pos_] == '\n') {
    ++pos_;
    ++line_;
  }
  item_line_ = item.line;
  return item;
}

// Unlike Next, nothing is skipped first, so right after a comma it drops only the rest of that
// line; no item is counted.
void ItemReader::SkipLine() {
  if (pos_ >= text_.size()) {
    throw ItemReadError(file_, line_, item_, "missing line at end of file", ItemFault::Missing);
  }
  std::size_t end = text_.find('\n', pos_);
  if (end == std::string::npos) {
    pos_ = text_.size();
  } else {
    pos_ = end + 1;
    ++line_;
  }
}

void ItemReader::Fail(const RawItem& item, const std::string& what, ItemFault fault,
                      std::string found) const {
  // item_ is the number Next has just counted, so the error names the item that was refused.
  throw ItemReadError(file_, item.line, item_, what, fault, std::move(found));
}

std::string ItemReader::Text() {
  return Next().text;
}

double ItemReader::NumberOf(RawItem& item) {
  item = Next();
  // A quoted item is refused even when its text is a number; found then keeps the quotes.
  if (item.quoted) {
    Fail(item, "quoted text where a number is expected", ItemFault::NotANumber,
         '"' + item.text + '"');
  }
  auto value = ParseDecimal(item.text);
  if (!value) Fail(item, "not a number: \"" + item.text + "\"", ItemFault::NotANumber, item.text);
  return *value;
}

double ItemReader::Number() {
  RawItem item;
  return NumberOf(item);
}

std::int16_t ItemReader::Int16() {
  RawItem item;
  // Rounded before the range check: 32767.4 gives 32767, while 32767.5 rounds to the even 32768
  // and is refused.
  const double v = RoundHalfEven(NumberOf(item));
  if (!(v >= -32768.0 && v <= 32767.0)) {
    Fail(item, "number out of the 16-bit range", ItemFault::OutOfRange, item.text);
  }
  return static_cast<std::int16_t>(v);
}

std::int32_t ItemReader::Int32() {
  RawItem item;
  const double v = RoundHalfEven(NumberOf(item));
  if (!(v >= -2147483648.0 && v <= 2147483647.0)) {
    Fail(item, "number out of the 32-bit range", ItemFault::OutOfRange, item.text);
  }
  return static_cast<std::int32_t>(v);
}

// The shape is checked by hand before from_chars: the sign is taken off and applied afterwards,
// the digits may hold one point anywhere, and an exponent may be marked with D, which is changed
// to e. Example: "-1.5D+02" gives the body "1.5e+02", 150, and then -150. A value from_chars
// reports out of range gives nothing.
std::optional<double> ParseDecimal(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  text = text.substr(b, e - b);
  if (text.empty()) return std::nullopt;
  // Validate the shape ourselves: from_chars takes no leading "+" and we
  // want "1.", ".5" and "1E-05" but not "inf", "nan" or hex.
  std::size_t i = 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
  }
  std::size_t digits = 0, points = 0;
  std::size_t mantissa_start = i;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      break;
    }
  }
  // "." alone has no digit and "1.2.3" two points; ".5" and "5." both pass.
  if (digits == 0 || points > 1) return std::nullopt;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t exp_digits = 0;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
      ++j;
      ++exp_digits;
    }
    if (exp_digits == 0) return std::nullopt;
    i = j;
  }
  if (i != text.size()) return std::nullopt;
  std::string body(text.substr(mantissa_start));
  for (char& c : body) {
    if (c == 'D' || c == 'd') c = 'e';
  }
  double value = 0;
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (ec == std::errc::result_out_of_range) {
    return std::nullopt;
  }
  if (ec != std::errc() || ptr != body.data() + body.size()) return std::nullopt;
  return negative ? -value : value;
}

double RoundHalfEven(double value) {
  // In the default rounding mode nearbyint rounds halves to even: 2.5 gives 2, 3.5 gives 4.
  return std::nearbyint(value);
}

}  // namespace common
