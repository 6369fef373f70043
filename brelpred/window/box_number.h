#pragma once
// Numbers in the text boxes of the prediction window and its options
// dialog: a box shows what it stores, or says why not. A typed whole number
// outside what its field holds is refused by the box's name, quoting the
// text as typed, never clamped; leaving a box tidies its text only where
// the tidy text reads as the same number (common::TidiedBoxText).
#include <optional>
#include <string>
#include <string_view>

namespace brelpred::window {

// The whole numbers a box's field can hold, both ends included.
struct WholeRange {
  double lowest;
  double highest;
};

// A box's text read as a number, or the message that refuses it.
struct BoxNumber {
  std::optional<double> value;
  std::string refusal;  // "<box>：..." naming the text; empty when value is set
};

// The text as a whole number within range, named box in the refusal:
// "Sa：「40000」は大きすぎます。0 から 500 までの整数を入力してください。"
// An empty box reads 0 where empty_reads_zero (a box that always read so);
// elsewhere it is refused.
BoxNumber ReadWholeBoxNumber(std::string_view text, std::string_view box, WholeRange range,
                             bool empty_reads_zero = true);

// What a box shows for a stored value: the value in mask ("#0", "#0.000")
// where that text reads as the value, else with as many more decimals as
// it needs ("92.5" for 92.5 under "#0"), up to 15.
std::string ShownBoxText(double value, std::string_view mask);

}  // namespace brelpred::window
