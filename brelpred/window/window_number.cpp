/*
 * Turns the texts of boxes TS and TE into a station's Sa and SaEnd. ReadWindowNumber takes a text
 * that reads as the stored value as it stands; otherwise it requires a whole number within
 * kWindowNumbers or returns the refusal message. TakeWindowBoxes reads both boxes, reports the
 * first refusal and stores only when both pass, while WindowBoxesTakeable makes the same check
 * without a message.
 */
#include "brelpred/window/window_number.h"

#include "common/number_text.h"
#include "common/typed_number.h"

namespace brelpred::window {

// The boxes read a whole number; an empty box reads 0, as it always has.

std::optional<std::int16_t> WindowNumberToStore(std::string_view text) {
  const BoxNumber n = ReadWholeBoxNumber(text, {}, kWindowNumbers);
  if (!n.value) return std::nullopt;
  return common::ToInt16(*n.value);
}

std::string WholeNumberText(std::string_view text) {
  return common::TidiedBoxText(text, "0", true);
}

WindowNumber ReadWindowNumber(std::string_view text, const char* box, std::int16_t stored) {
  // A text equal to the stored number passes even outside kWindowNumbers, so a value read from a
  // file survives a fit or Save unchanged.
  if (const common::TypedNumber n = common::ReadBoxNumber(text, true); n.value == stored)
    return {stored, {}};
  const BoxNumber n = ReadWholeBoxNumber(text, box, kWindowNumbers);
  if (!n.value) return {std::nullopt, n.refusal};
  return {common::ToInt16(*n.value), {}};
}

namespace {

struct WindowTexts {
  WindowNumber sa, sa_end;
};

WindowTexts ReadWindowTexts(const MainWindowPort& window, const StationRec& station) {
  return {ReadWindowNumber(window.TsText(), kTsBoxName, station.Sa),
          ReadWindowNumber(window.TeText(), kTeBoxName, station.SaEnd)};
}

}  // namespace

bool TakeWindowBoxes(MainWindowPort& window, ports::MessageBoxPort& messages, StationRec& station) {
  const WindowTexts read = ReadWindowTexts(window, station);
  // TS is checked before TE, so only the first refusal is shown.
  for (const WindowNumber* box : {&read.sa, &read.sa_end}) {
    if (box->value) continue;
    ports::Message m;
    m.text = box->refusal;
    m.icon = ports::MessageIcon::Warning;
    messages.Show(m);
    // true hands back TE, false TS.
    window.ReturnToWindowBox(box == &read.sa_end);
    return false;
  }
  // Both fields are assigned only after both boxes pass, so a refusal leaves station untouched.
  station.Sa = *read.sa.value;
  station.SaEnd = *read.sa_end.value;
  return true;
}

bool WindowBoxesTakeable(const MainWindowPort& window, const StationRec& station) {
  const WindowTexts read = ReadWindowTexts(window, station);
  return read.sa.value && read.sa_end.value;
}

}  // namespace brelpred::window
