#pragma once
// Reader of the sequential item files (project, snapshot and condition files,
// "BKHough1.CSV"): items are separated by commas and line ends alike, a
// quoted item runs to its closing quote, numbers are bare decimal text.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace common {

// What was wrong where a read stopped.
enum class ItemFault {
  Missing,       // the text ended before the item
  Unterminated,  // a quoted item without its closing quote on its line
  NotANumber,    // a number was to come; found holds the item as it stands
                 // (a quoted one with its quotes, an empty one empty)
  OutOfRange,    // a number beyond the field it is read into; found holds it
  Other,         // a format's own check, which what describes
};

// A read failure, with where it happened and what was found there. The
// caller turns it into the user's message.
struct ItemReadError : std::runtime_error {
  ItemReadError(std::string file, int line, int item, const std::string& what,
                ItemFault fault = ItemFault::Other, std::string found = {})
      : std::runtime_error(what),
        file(std::move(file)),
        line(line),
        item(item),
        fault(fault),
        found(std::move(found)) {}
  std::string file;  // as given to the reader
  int line;          // 1-based line of the item
  int item;          // 1-based item number in the file
  ItemFault fault;
  std::string found;
};

class ItemReader {
 public:
  // text is UTF-8 (the caller decodes CP932); file only labels errors.
  explicit ItemReader(std::string text, std::string file = "");

  // Reads a file from disk and decodes it from CP932; nothing when the file
  // cannot be read.
  static std::optional<ItemReader> Open(const std::string& path);

  // Each reads the next item or throws ItemReadError.
  std::string Text();    // quoted or bare text
  double Number();       // bare decimal number: "0.5", ".5", "-.5", "1E-05"
  std::int16_t Int16();  // a number rounded half to even, within -32768..32767
  std::int32_t Int32();  // as Int16 for a 32-bit field

  bool AtEnd();  // no item left (only blanks and line ends)
  int Line() const { return line_; }
  int Item() const { return item_; }  // number of items taken so far
  // The 1-based line of the last item taken (0 before the first): where a
  // value read whole but refused by its format stands.
  int ItemLine() const { return item_line_; }

  // Takes the rest of the current line with its line end and drops it, for a
  // format that has a line read whole and never looked at (a blank line, a
  // column header). Right after an item that ended its line this is the whole
  // next line. Throws ItemReadError at the end of the text.
  void SkipLine();

 private:
  struct RawItem {
    std::string text;
    bool quoted = false;
    int line = 0;
  };
  RawItem Next();
  // The next item as a number, with the item for a range check's error.
  double NumberOf(RawItem& item);
  [[noreturn]] void Fail(const RawItem& item, const std::string& what, ItemFault fault,
                         std::string found = {}) const;

  std::string text_;
  std::string file_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int item_ = 0;
  int item_line_ = 0;
};

// Parses a whole item as a decimal number (sign, digits with at most one
// point, optional exponent, blanks around it allowed); nothing when it is not
// exactly that.
std::optional<double> ParseDecimal(std::string_view text);

// Rounds to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double value);

}  // namespace common
