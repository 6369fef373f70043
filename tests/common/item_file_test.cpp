/*
 * Checks the reader and writer of comma-separated item files. ItemReader hands out one item per
 * Int16, Number or Text call, treating a comma and a line end alike as the end of an item. On bad
 * input it throws ItemReadError with the file name, line, item number, fault kind and the text
 * found. ItemWriter chains items into lines that the reader takes back unchanged, writing numbers
 * in plain decimal with enough digits to come back as the same double.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/item_reader.h"
#include "common/item_writer.h"

namespace common {
namespace {

TEST(ItemReader, CommaAndLineEndBothEndAnItem) {
  // LF alone and CR LF both end a line, a quoted text keeps its comma, and blanks around an
  // unquoted number are dropped.
  ItemReader r("000006\r\n\"job, name\",12\n  3 , 1.5\r\n\"x\"\r\n");
  EXPECT_EQ(r.Int16(), 6);
  EXPECT_EQ(r.Text(), "job, name");
  EXPECT_EQ(r.Int16(), 12);
  EXPECT_EQ(r.Int16(), 3);
  EXPECT_DOUBLE_EQ(r.Number(), 1.5);
  EXPECT_EQ(r.Text(), "x");
  EXPECT_TRUE(r.AtEnd());
}

TEST(ItemReader, AcceptsNumberForms) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {{"0.5", 0.5}, {".5", 0.5}, {"-.5", -0.5}, {"1E-05", 1e-5}, {"1e+3", 1000},
                        {"+2", 2},    {"7.", 7},   {" 3 ", 3},    {"-0", 0}};
  for (const auto& c : cases) {
    ItemReader r(c.text);
    EXPECT_DOUBLE_EQ(r.Number(), c.value) << c.text;
  }
}

TEST(ItemReader, ReportsErrorsWithLineItemAndWhatWasFound) {
  struct Case {
    const char* text;
    int line;
    int item;
    ItemFault fault;
    const char* found;
  };
  const Case cases[] = {
      {"1,2\r\n\"3\"", 2, 3, ItemFault::NotANumber, "\"3\""},  // quoted number
      {"1\r\nabc", 2, 2, ItemFault::NotANumber, "abc"},
      {"1,", 1, 2, ItemFault::Missing, ""},       // missing item at the end
      {"1,,2", 1, 2, ItemFault::NotANumber, ""},  // empty item
      {"1,\"2\r\n3\"", 1, 2, ItemFault::Unterminated, ""},
      {"1.2.3", 1, 1, ItemFault::NotANumber, "1.2.3"},
      {"nan", 1, 1, ItemFault::NotANumber, "nan"},
      {"0x10", 1, 1, ItemFault::NotANumber, "0x10"},
      {"1e400", 1, 1, ItemFault::NotANumber, "1e400"},
  };
  for (const auto& c : cases) {
    ItemReader r(c.text, "f.KSM");
    try {
      // Every case's fault lies within its first three items, so three reads always reach it.
      for (int i = 0; i < 3; ++i) r.Number();
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const ItemReadError& e) {
      EXPECT_EQ(e.file, "f.KSM");
      EXPECT_EQ(e.line, c.line) << c.text;
      EXPECT_EQ(e.item, c.item) << c.text;
      EXPECT_EQ(e.fault, c.fault) << c.text;
      EXPECT_EQ(e.found, c.found) << c.text;
    }
  }
}

TEST(ItemReader, Int16RoundsHalfEvenAndChecksRange) {
  ItemReader r("2.5,3.5,-2.5,32767\r\n\r\n32768");
  EXPECT_EQ(r.Int16(), 2);
  EXPECT_EQ(r.Int16(), 4);
  EXPECT_EQ(r.Int16(), -2);
  EXPECT_EQ(r.Int16(), 32767);
  EXPECT_EQ(r.ItemLine(), 1);
  try {
    r.Int16();
    ADD_FAILURE() << "32768 read as a 16-bit number";
  } catch (const ItemReadError& e) {
    // The line of the number, past the blank line before it.
    EXPECT_EQ(e.line, 3);
    EXPECT_EQ(e.fault, ItemFault::OutOfRange);
    EXPECT_EQ(e.found, "32768");
  }
}

TEST(ItemReader, UnterminatedQuoteIsAnError) {
  ItemReader r("\"abc\r\n1");
  EXPECT_THROW(r.Text(), ItemReadError);
}

TEST(ItemReader, SkipLineDropsAWholeLine) {
  // A blank line and an unquoted header with commas are skipped whole; after
  // a comma only the rest of that line goes.
  ItemReader r("1\r\n\r\n\"a\",2\r\nx,y,z\r\n3,4,5\r\n6");
  EXPECT_EQ(r.Int16(), 1);
  r.SkipLine();
  EXPECT_EQ(r.Text(), "a");
  EXPECT_EQ(r.Int16(), 2);
  r.SkipLine();
  EXPECT_EQ(r.Line(), 5);
  EXPECT_EQ(r.Int16(), 3);
  // Skipped items are not counted: 3 is item 4 after 1, "a" and 2.
  EXPECT_EQ(r.Item(), 4);
  r.SkipLine();
  EXPECT_EQ(r.Int16(), 6);
  // Skipping with nothing left to read throws.
  EXPECT_THROW(r.SkipLine(), ItemReadError);
}

// Numbers are written in plain decimal notation, never with an exponent,
// and read back to the very same double, however small or large.
TEST(ItemWriter, WritesNumbersWithoutAnExponent) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0.0004, "0.0004"},
               {-1e-7, "-0.0000001"},
               {1e20, "100000000000000000000"},
               {0.1 + 0.2, "0.30000000000000004"},
               {-0.0, "0"}};
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText(c.value), c.text);
    // -0.0 is written as "0" and so reads back as plain zero.
    EXPECT_EQ(ItemReader(NumberText(c.value)).Number(), c.value == 0 ? 0 : c.value);
  }
  // The smallest subnormal and the largest double still come back exactly, and even the largest is
  // written without an exponent.
  const double tiny = std::numeric_limits<double>::denorm_min();
  const double huge = std::numeric_limits<double>::max();
  EXPECT_EQ(ItemReader(NumberText(tiny)).Number(), tiny);
  EXPECT_EQ(ItemReader(NumberText(huge)).Number(), huge);
  EXPECT_EQ(NumberText(huge).find_first_of("eE"), std::string::npos);
}

TEST(ItemWriter, WritesItemsAndReadsThemBack) {
  ItemWriter w;
  w.Bare("000006").EndLine();
  // In a text, a double quote is written as the full-width "＂" and CR and LF each as a blank, so
  // the item cannot end early or break its line.
  w.Text("粘土 \"A\"\r\n").Number(0.1).Int(-3).EndLine();
  // One third gets 16 significant digits, enough to read back as the same double.
  w.Number(1e-5).Number(-2.25).Number(1.0 / 3.0).EndLine();
  EXPECT_EQ(w.Utf8(), "000006\r\n\"粘土 ＂A＂  \",0.1,-3\r\n0.00001,-2.25,0.3333333333333333\r\n");
  ItemReader r(w.Utf8());
  EXPECT_EQ(r.Int16(), 6);
  EXPECT_EQ(r.Text(), "粘土 ＂A＂  ");
  EXPECT_EQ(r.Number(), 0.1);
  EXPECT_EQ(r.Int16(), -3);
  EXPECT_EQ(r.Number(), 1e-5);
  EXPECT_EQ(r.Number(), -2.25);
  EXPECT_EQ(r.Number(), 1.0 / 3.0);
}

}  // namespace
}  // namespace common
