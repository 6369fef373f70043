/*
 * Reads and shows numbers in the window's text boxes. ReadWholeBoxNumber turns typed text into a
 * range-checked whole number, or into a refusal that names the box. ShownBoxText widens a format
 * mask's decimals until the formatted text reads back as the stored value. Both use common's
 * box-number reader, so the text a box shows is text it accepts.
 */
#include "brelpred/window/box_number.h"

#include "common/format.h"
#include "common/typed_number.h"

namespace brelpred::window {
namespace {

std::string WholeText(double value) {
  // Truncates toward zero; it only prints the range ends in a refusal.
  return std::to_string(static_cast<long long>(value));
}

// mask with its decimals replaced by `decimals` zeros: "#0" and 1 give "#0.0".
std::string WithDecimals(std::string_view mask, int decimals) {
  // With no '.', find gives npos and substr keeps the whole mask.
  std::string widened(mask.substr(0, mask.find('.')));
  if (decimals > 0) widened += "." + std::string(static_cast<std::size_t>(decimals), '0');
  return widened;
}

int DecimalsOf(std::string_view mask) {
  const auto point = mask.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(mask.size() - point - 1);
}

bool ReadsAs(const std::string& text, double value) {
  const common::TypedNumber n = common::ReadBoxNumber(text);
  return n.value && *n.value == value;
}

}  // namespace

BoxNumber ReadWholeBoxNumber(std::string_view text, std::string_view box, WholeRange range,
                             bool empty_reads_zero) {
  const common::TypedNumber n =
      empty_reads_zero ? common::ReadBoxNumber(text, true) : common::ReadTypedWholeNumber(text);
  const std::string named = std::string(box) + "：";
  if (!n.value) return {std::nullopt, named + common::TypedNumberProblem(text, n.fault)};
  if (*n.value >= range.lowest && *n.value <= range.highest) return {n.value, {}};
  // A value outside the range is refused, not clamped; the message quotes the text as typed, not
  // the parsed number.
  const char* why = *n.value < range.lowest ? "」は小さすぎます。" : "」は大きすぎます。";
  return {std::nullopt, named + "「" + std::string(text) + why + WholeText(range.lowest) +
                            " から " + WholeText(range.highest) +
                            " までの整数を入力してください。"};
}

std::string ShownBoxText(double value, std::string_view mask) {
  // Starts at the mask's own decimals, so a value the mask already shows exactly keeps its text:
  // 92.5 under "#0" fails with "92" or "93" at 0 decimals and passes with "92.5" at 1.
  for (int decimals = DecimalsOf(mask); decimals <= 15; ++decimals) {
    const std::string text = common::FormatMask(value, WithDecimals(mask, decimals));
    if (ReadsAs(text, value)) return text;
  }
  // A value no 15 decimals give back (0.1 + 0.2): the mask's text; the
  // dialog keeps the value itself while the text is not changed.
  return common::FormatMask(value, mask);
}

}  // namespace brelpred::window
