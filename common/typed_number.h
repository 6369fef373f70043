#pragma once
// Reading a number the user typed into a cell or a box. A typed number is
// wholly a number or it is refused with a reason: reading up to the first odd
// character would store "12abc" as 12 and "1,5" as 1 without a word. Numbers
// read from files keep their own readers (item_reader.h): this is for typing.
#include <optional>
#include <string>
#include <string_view>

namespace common {

enum class TypedNumberFault {
  kNone,
  kEmpty,       // nothing but blanks: what that means is the caller's rule
  kNotANumber,  // "12abc", "1 2 3", "-", "1e999"
  kComma,       // "1,000" is a thousand to some users, "0,760" a decimal to others
  kNotWhole,    // ".5" where only a whole number has a meaning
};

struct TypedNumber {
  std::optional<double> value;  // set exactly when fault is kNone
  TypedNumberFault fault = TypedNumberFault::kEmpty;
};

// The text with the full-width forms an input method gives for digits, the
// point, signs, "Ｅ", the comma and the blank replaced by the ASCII
// characters they show; every other character as it stands.
std::string NarrowTypedText(std::string_view typed);

// Blanks around the number (ASCII, tab, the full-width blank), a sign, digits
// with at most one decimal point and an exponent. Full-width digits, point,
// signs and "Ｅ" (what an input method gives) read as the characters they
// show. A value that does not fit a double is not a number.
TypedNumber ReadTypedNumber(std::string_view typed);

// As ReadTypedNumber, and the value must be a whole number ("3", "3.0",
// "1e3"; not ".5").
TypedNumber ReadTypedWholeNumber(std::string_view typed);

// A number box's text, where an empty box has always read 0: a text of
// blanks reads 0, any other as ReadTypedNumber (whole: ReadTypedWholeNumber).
TypedNumber ReadBoxNumber(std::string_view typed, bool whole = false);

// A number box's text after the box is left: the number typed formatted
// by mask ("0.000", "#0") where that text reads as the same number ("９０"
// gives "90", "0.15" under "0.000" gives "0.150"); any other text, one that
// is no number or whose number the mask would change ("92.5" under "0",
// "0.1234" under "0.000"), stays as typed, so that what the box shows is
// what is stored. An empty box reads 0 and shows it; whole as in
// ReadBoxNumber.
std::string TidiedBoxText(std::string_view text, std::string_view mask, bool whole = false);

// The Japanese sentence that says why `typed` was refused, quoting it; the
// caller puts the name of the place (table, row, column or box) before it.
// Empty for kNone.
std::string TypedNumberProblem(std::string_view typed, TypedNumberFault fault);

}  // namespace common
