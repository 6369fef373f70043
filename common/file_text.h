#pragma once
// Text a user types that goes into a CP932 file (a name, a job title, a
// remark). Every character the user can type on Linux reaches the program,
// but the files hold only what CP932 holds; a character it cannot hold would
// be written as "?" and the name lost. So typed text is checked where it is
// typed, and what the files cannot hold exactly is refused with a message
// that names it. Text read from a file is never checked: it came from CP932.
//
// The check, in order:
// - A combining voiced or semi-voiced sound mark (U+3099, U+309A), breve or
//   diaeresis (Й, Ё) or long stroke (≠) after its base is composed with it,
//   as canonical composition does, where CP932 holds the composed character
//   (か + U+3099 becomes が). Nothing else is normalised: a character the
//   files hold is never replaced, so the compatibility kanji of a name (塚
//   U+FA10) stays as typed.
// - The seven characters that CP932 holds only as the full-width form of
//   the same JIS character (〜 U+301C as ～, − U+2212 as －, ‖ as ∥, — as ―,
//   ¢ £ ¬ as ￠ ￡ ￢) are taken as that form: they look the same, and every
//   CP932 program stores them so.
// - Any other character whose CP932 bytes do not read back as itself is
//   refused: an emoji, a kanji beyond CP932 (𠀋), a combining mark left over,
//   a variation selector, and ¥ U+00A5 and ‾ U+203E, which CP932 would store
//   as "\" and "~".
// - The double quote is refused too: the files quote their texts with it,
//   so a text cannot hold one as typed (＂ is the character to type).
#include <string>
#include <string_view>
#include <vector>

namespace common {

struct FileText {
  // The text as the files will hold it: marks composed, the full-width
  // forms in place; what reading it back from the file gives. Meaningful
  // only when nothing was refused.
  std::string text;
  // Each character refused (UTF-8, once, in the order typed); a broken
  // UTF-8 sequence counts as U+FFFD.
  std::vector<std::string> refused;
};

FileText CheckFileText(std::string_view utf8);

// The message that refuses the characters: each shown with its code point
// ("「😀」(U+1F600)"), and the full-width form to type instead of ¥, ‾
// and ".
std::string RefusedCharactersMessage(const std::vector<std::string>& refused);

}  // namespace common
