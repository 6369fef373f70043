/*
 * Reads a number typed into an entry box. NarrowTypedText first maps the full-width forms in
 * kWideForms to ASCII; ReadTypedNumber trims blanks and yields either a value or a
 * TypedNumberFault, which the whole-number and box readers narrow further. TypedNumberProblem
 * turns a fault into the message shown with the quoted text, and TidiedBoxText reformats box text
 * only when the new text reads back as the same value.
 */
#include "common/typed_number.h"

#include <cmath>

#include "common/format.h"
#include "common/item_reader.h"

namespace common {
namespace {

// The full-width forms an input method gives for the characters a number is
// written with, as UTF-8, and the ASCII character each shows.
struct WideForm {
  std::string_view utf8;
  char ascii;
};
constexpr WideForm kWideForms[] = {
    {"\xEF\xBC\x90", '0'}, {"\xEF\xBC\x91", '1'}, {"\xEF\xBC\x92", '2'}, {"\xEF\xBC\x93", '3'},
    {"\xEF\xBC\x94", '4'}, {"\xEF\xBC\x95", '5'}, {"\xEF\xBC\x96", '6'}, {"\xEF\xBC\x97", '7'},
    {"\xEF\xBC\x98", '8'}, {"\xEF\xBC\x99", '9'}, {"\xEF\xBC\x8E", '.'},  // ．
    {"\xEF\xBC\x8B", '+'},                                                // ＋
    {"\xEF\xBC\x8D", '-'},                                                // －
    {"\xE2\x88\x92", '-'},                                                // − (minus sign)
    {"\xEF\xBD\x85", 'e'},                                                // ｅ
    {"\xEF\xBC\xA5", 'E'},                                                // Ｅ
    {"\xEF\xBC\x8C", ','},                                                // ，
    {"\xE3\x80\x80", ' '},                                                // full-width blank
};

// Only ASCII blank and tab; a full-width blank has already become ' ' by then.
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

// Other characters stay as they are (and make the text no number).
std::string NarrowTypedText(std::string_view typed) {
  std::string text;
  text.reserve(typed.size());
  // Each step takes either one whole table entry or one byte, so a multibyte character not in the
  // table is copied unchanged, byte by byte.
  for (std::size_t i = 0; i < typed.size();) {
    bool wide = false;
    for (const WideForm& form : kWideForms) {
      // substr clips at the end of the text, so a partial sequence there matches no entry.
      if (typed.substr(i, form.utf8.size()) == form.utf8) {
        text += form.ascii;
        i += form.utf8.size();
        wide = true;
        break;
      }
    }
    if (!wide) text += typed[i++];
  }
  return text;
}

TypedNumber ReadTypedNumber(std::string_view typed) {
  const std::string text = NarrowTypedText(typed);
  // Blanks are trimmed from both ends only; a blank inside stays in the body handed to
  // ParseDecimal.
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  const std::string_view body = std::string_view(text).substr(b, e - b);
  // Nothing but blanks, full-width ones included, is kEmpty rather than kNotANumber, so that
  // ReadBoxNumber can read it as 0.
  if (body.empty()) return {std::nullopt, TypedNumberFault::kEmpty};
  // Refused before parsing, even in "1,5", because a comma could be either a decimal point or a
  // digit separator.
  if (body.find(',') != std::string_view::npos) return {std::nullopt, TypedNumberFault::kComma};
  // The file reader also takes a Fortran "D" exponent; nobody types one.
  if (body.find_first_of("Dd") != std::string_view::npos)
    return {std::nullopt, TypedNumberFault::kNotANumber};
  const std::optional<double> value = ParseDecimal(body);
  // A value ParseDecimal gives as infinite or NaN is refused like text it cannot read.
  if (!value || !std::isfinite(*value)) return {std::nullopt, TypedNumberFault::kNotANumber};
  return {*value + 0.0, TypedNumberFault::kNone};  // + 0.0: "-0" is 0
}

TypedNumber ReadTypedWholeNumber(std::string_view typed) {
  TypedNumber number = ReadTypedNumber(typed);
  // Checked on the value, so "3.0" and "3e2" count as whole while "2.5" gives kNotWhole; faults
  // from ReadTypedNumber pass through.
  if (number.value && std::trunc(*number.value) != *number.value)
    return {std::nullopt, TypedNumberFault::kNotWhole};
  return number;
}

TypedNumber ReadBoxNumber(std::string_view typed, bool whole) {
  TypedNumber number = whole ? ReadTypedWholeNumber(typed) : ReadTypedNumber(typed);
  // An empty box stands for 0 without a fault; every other fault still comes back.
  if (number.fault == TypedNumberFault::kEmpty) return {0.0, TypedNumberFault::kNone};
  return number;
}

std::string TypedNumberProblem(std::string_view typed, TypedNumberFault fault) {
  // The text as typed, not the narrowed one, is quoted, so the user sees what was entered.
  const std::string quoted = "「" + std::string(typed) + "」";
  switch (fault) {
    case TypedNumberFault::kNone:
      return {};
    case TypedNumberFault::kEmpty:
      return "数値が入力されていません。";
    case TypedNumberFault::kNotANumber:
      return quoted + "は数値ではありません。数値だけを入力してください。";
    case TypedNumberFault::kComma:
      return quoted +
             "にカンマ(,)があります。カンマは桁区切りにも小数点にも読めるため使えません。"
             "小数点はピリオド(.)で、桁区切りなしで入力してください。";
    case TypedNumberFault::kNotWhole:
      return quoted + "は整数ではありません。整数を入力してください。";
  }
  // Reached only for a value outside the enumerators, which gives no message, like kNone.
  return {};
}

std::string TidiedBoxText(std::string_view text, std::string_view mask, bool whole) {
  const TypedNumber n = ReadBoxNumber(text, whole);
  if (!n.value) return std::string(text);
  const std::string tidy = FormatMask(*n.value, mask);
  // The tidied text is kept only if it reads back as exactly the same value; if the mask drops
  // digits that change it, the text stays as typed. Text that is no number is likewise returned
  // unchanged.
  return ReadBoxNumber(tidy, whole).value == n.value ? tidy : std::string(text);
}

}  // namespace common
