/*
 * Checks how text typed into input boxes becomes a number. The readers trim blanks, including the
 * full-width one, and fold full-width digits, signs and points. They accept text only when all of
 * it is one decimal number; otherwise they return no value and a fault that says why. The
 * whole-number reading adds one more refusal, for fractions. An empty box counts as 0, and a box's
 * text is tidied only when it still reads as the same number.
 */
#include "common/typed_number.h"

#include <gtest/gtest.h>

#include <optional>

namespace common {
namespace {

using F = TypedNumberFault;

// Each text carries two expectations: the value and fault from ReadTypedNumber, and the fault from
// ReadTypedWholeNumber, whose value is checked only for presence.
struct Case {
  const char* typed;
  std::optional<double> number;  // ReadTypedNumber
  F fault;
  F whole_fault;  // ReadTypedWholeNumber
};

// A trailing point or ".0" still counts as whole, while "+.5" is a number but not whole. "1e999"
// overflows and is refused like inf, nan and hex.
const Case kCases[] = {
    {"15", 15, F::kNone, F::kNone},
    {"  -1.5e2\t", -150, F::kNone, F::kNone},
    {"+.5", 0.5, F::kNone, F::kNotWhole},
    {"1.", 1, F::kNone, F::kNone},
    {"3.0", 3, F::kNone, F::kNone},
    {"1E3", 1000, F::kNone, F::kNone},
    {"-0", 0, F::kNone, F::kNone},
    // What an input method gives: full-width digits, point, signs, blank.
    {"１５", 15, F::kNone, F::kNone},
    {"\xE3\x80\x80－２．５", -2.5, F::kNone, F::kNotWhole},
    {"−３", -3, F::kNone, F::kNone},
    {"１ｅ２", 100, F::kNone, F::kNone},
    // Never a prefix of the text, never 0 for no number.
    {"12abc", std::nullopt, F::kNotANumber, F::kNotANumber},
    {"1 2 3", std::nullopt, F::kNotANumber, F::kNotANumber},
    {"1.5m", std::nullopt, F::kNotANumber, F::kNotANumber},
    {"-", std::nullopt, F::kNotANumber, F::kNotANumber},
    {".", std::nullopt, F::kNotANumber, F::kNotANumber},
    {"1.2.3", std::nullopt, F::kNotANumber, F::kNotANumber},
    {"2e", std::nullopt, F::kNotANumber, F::kNotANumber},
    {"1D3", std::nullopt, F::kNotANumber, F::kNotANumber},
    {"1e999", std::nullopt, F::kNotANumber, F::kNotANumber},
    {"inf", std::nullopt, F::kNotANumber, F::kNotANumber},
    {"nan", std::nullopt, F::kNotANumber, F::kNotANumber},
    {"0x10", std::nullopt, F::kNotANumber, F::kNotANumber},
    {"１５Ａ", std::nullopt, F::kNotANumber, F::kNotANumber},
    // A comma has no one meaning: refused with its own reason.
    {"1,5", std::nullopt, F::kComma, F::kComma},
    {"0,760", std::nullopt, F::kComma, F::kComma},
    {"1,000", std::nullopt, F::kComma, F::kComma},
    {"１，０００", std::nullopt, F::kComma, F::kComma},
    {"", std::nullopt, F::kEmpty, F::kEmpty},
    {" \xE3\x80\x80 ", std::nullopt, F::kEmpty, F::kEmpty},
};

TEST(TypedNumber, IsWhollyANumberOrRefusedWithItsReason) {
  for (const Case& c : kCases) {
    const TypedNumber n = ReadTypedNumber(c.typed);
    EXPECT_EQ(n.value, c.number) << '"' << c.typed << '"';
    EXPECT_EQ(n.fault, c.fault) << '"' << c.typed << '"';
    const TypedNumber w = ReadTypedWholeNumber(c.typed);
    EXPECT_EQ(w.fault, c.whole_fault) << '"' << c.typed << '"';
    // The whole reader gives a value exactly when it reports no fault.
    EXPECT_EQ(w.value.has_value(), c.whole_fault == F::kNone) << '"' << c.typed << '"';
  }
}

// The second argument asks for a whole number, as the kNotWhole fault for ".5" shows.
TEST(TypedNumber, AnEmptyBoxReadsZeroAndAnyOtherTextAsTyped) {
  EXPECT_EQ(ReadBoxNumber("").value, 0.0);
  EXPECT_EQ(ReadBoxNumber(" \xE3\x80\x80 ", true).value, 0.0);
  EXPECT_EQ(ReadBoxNumber(" 2.5 ").value, 2.5);
  EXPECT_EQ(ReadBoxNumber("12abc").fault, F::kNotANumber);
  EXPECT_EQ(ReadBoxNumber("1,5").fault, F::kComma);
  EXPECT_EQ(ReadBoxNumber(".5", true).fault, F::kNotWhole);
  EXPECT_EQ(ReadBoxNumber("3", true).value, 3.0);
}

// The kNone fault gives an empty message.
TEST(TypedNumber, ProblemQuotesTheTextAndSaysWhy) {
  EXPECT_EQ(TypedNumberProblem("12abc", F::kNotANumber),
            "「12abc」は数値ではありません。数値だけを入力してください。");
  EXPECT_NE(TypedNumberProblem("1,000", F::kComma).find("「1,000」にカンマ"), std::string::npos);
  EXPECT_NE(TypedNumberProblem(".5", F::kNotWhole).find("整数"), std::string::npos);
  EXPECT_EQ(TypedNumberProblem("1", F::kNone), "");
}

// Leaving a box tidies its text only where the tidy text reads as the same
// number; otherwise the typing stays.
TEST(TidiedBoxText, NeverChangesTheNumberTyped) {
  // mask is the display pattern; shown is the text the box keeps after tidying.
  struct Case {
    const char* typed;
    const char* mask;
    bool whole;
    const char* shown;
  } cases[] = {
      {"92.5", "0", false, "92.5"},
      {"99.5", "#0", false, "99.5"},
      {".5", "0", false, ".5"},
      {"90.0", "0", false, "90"},
      {"９０", "#0", false, "90"},
      {"0.1234", "0.000", false, "0.1234"},
      {"0.0004", "0.000", false, "0.0004"},
      {"0.15", "0.000", false, "0.150"},
      {"", "0", false, "0"},
      {"abc", "0", false, "abc"},
      {"12.0", "0", true, "12"},
      {"12.5", "0", true, "12.5"},
  };
  // "0.15" under "0.000" is padded to "0.150", but "0.1234" is not cut to three places, since that
  // would change the number. "12.5" keeps its fraction when whole is asked.
  for (const Case& c : cases)
    EXPECT_EQ(TidiedBoxText(c.typed, c.mask, c.whole), c.shown) << c.typed << " " << c.mask;
}

}  // namespace
}  // namespace common
