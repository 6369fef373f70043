#include "common/file_text.h"

#include <algorithm>
#include <cstdio>

#include "common/cp932.h"

namespace common {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kVoicedMark = 0x3099;
constexpr char32_t kSemiVoicedMark = 0x309A;

// Kana whose voiced form CP932 holds; the voiced form is the next code
// point (か U+304B, が U+304C).
constexpr std::u32string_view kVoicedBases =
    U"かきくけこさしすせそたちつてとはひふへほゝカキクケコサシスセソタチツテトハヒフヘホヽ";
// Kana whose semi-voiced form CP932 holds, two code points on (は, ぱ).
constexpr std::u32string_view kSemiVoicedBases = U"はひふへほハヒフヘホ";

struct Composition {
  char32_t base;
  char32_t mark;
  char32_t composed;
};

// The other compositions whose result CP932 holds.
constexpr Composition kOtherCompositions[] = {
    {U'ウ', kVoicedMark, U'ヴ'}, {U'Е', 0x0308, U'Ё'}, {U'е', 0x0308, U'ё'},
    {U'И', 0x0306, U'Й'},        {U'и', 0x0306, U'й'}, {U'=', 0x0338, U'≠'},
};

// CP932 holds these as the full-width form of the same JIS character.
constexpr char32_t kFullWidthForms[] = {0x301C, 0x2016, 0x2212, 0x2014, 0x00A2, 0x00A3, 0x00AC};

struct Hint {
  char32_t refused;
  const char* text;
};

// Characters CP932 would store as a half-width one that looks different,
// and the double quote, which the files' quoted items cannot hold (their
// writer would change it).
constexpr char32_t kDoubleQuote = 0x22;
constexpr Hint kHints[] = {
    {0x00A5, "「¥」は全角の「￥」で入力してください。"},
    {0x203E, "「‾」は全角の「￣」で入力してください。"},
    {kDoubleQuote, "「\"」は全角の「＂」で入力してください。"},
};

// UTF-8 to code points; a broken sequence (a stray byte, an overlong form,
// a surrogate, a value past U+10FFFF, a sequence cut short) is U+FFFD.
std::u32string Decode(std::string_view utf8) {
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  std::u32string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    std::size_t extra = 0;
    char32_t cp = b;
    if (b >= 0xF0 && b < 0xF5) {
      extra = 3;
      cp = b & 0x07;
    } else if (b >= 0xE0 && b < 0xF0) {
      extra = 2;
      cp = b & 0x0F;
    } else if (b >= 0xC2 && b < 0xE0) {
      extra = 1;
      cp = b & 0x1F;
    }
    bool good = b < 0x80 || extra > 0;
    for (std::size_t k = 1; good && k <= extra; ++k) {
      good = i + k < utf8.size() && (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
      if (good) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    good = good && cp >= kLeast[extra] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    out.push_back(good ? cp : kReplacement);
    i += good ? extra + 1 : 1;
  }
  return out;
}

std::string Encode(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

// The character base and mark compose to where CP932 holds it, else 0.
char32_t Composed(char32_t base, char32_t mark) {
  if (mark == kVoicedMark && kVoicedBases.find(base) != std::u32string_view::npos) return base + 1;
  if (mark == kSemiVoicedMark && kSemiVoicedBases.find(base) != std::u32string_view::npos)
    return base + 2;
  for (const Composition& c : kOtherCompositions)
    if (c.base == base && c.mark == mark) return c.composed;
  return 0;
}

std::u32string Compose(const std::u32string& text) {
  std::u32string out;
  for (const char32_t cp : text) {
    const char32_t composed = out.empty() ? 0 : Composed(out.back(), cp);
    if (composed != 0) {
      out.back() = composed;
    } else {
      out.push_back(cp);
    }
  }
  return out;
}

bool HeldByCp932(char32_t cp) {
  if (cp == kReplacement) return false;
  if (std::find(std::begin(kFullWidthForms), std::end(kFullWidthForms), cp) !=
      std::end(kFullWidthForms))
    return true;
  const std::string utf8 = Encode(cp);
  return FromCp932(ToCp932(utf8)) == utf8;
}

bool IsCombiningMark(char32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
         (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
         (cp >= 0xFE20 && cp <= 0xFE2F) || cp == kVoicedMark || cp == kSemiVoicedMark;
}

// Characters that show nothing of their own: joiners, direction marks,
// variation selectors, tags.
bool IsInvisible(char32_t cp) {
  return (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2060 && cp <= 0x2064) ||
         (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xE0000 && cp <= 0xE01EF) || cp == 0xFEFF;
}

std::string Named(char32_t cp) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
  if (IsInvisible(cp)) return code;
  const std::string shown = IsCombiningMark(cp) ? "◌" + Encode(cp) : Encode(cp);
  return "「" + shown + "」(" + code + ")";
}

}  // namespace

FileText CheckFileText(std::string_view utf8) {
  FileText result;
  const std::u32string composed = Compose(Decode(utf8));
  std::u32string refused;
  for (const char32_t cp : composed) {
    if (refused.find(cp) != std::u32string::npos) continue;
    if (cp == kDoubleQuote || (cp >= 0x80 && !HeldByCp932(cp))) refused.push_back(cp);
  }
  for (const char32_t cp : refused) result.refused.push_back(Encode(cp));
  std::string text;
  for (const char32_t cp : composed) text += Encode(cp);
  result.text = refused.empty() ? FromCp932(ToCp932(text)) : text;
  return result;
}

std::string RefusedCharactersMessage(const std::vector<std::string>& refused) {
  std::string message = "次の文字はファイルに保存できないため、入力できません。\n";
  std::u32string codes;
  for (std::size_t i = 0; i < refused.size(); ++i) {
    const std::u32string cps = Decode(refused[i]);
    const char32_t cp = cps.empty() ? kReplacement : cps.front();
    codes.push_back(cp);
    if (i > 0) message += "　";
    message += Named(cp);
  }
  for (const Hint& hint : kHints) {
    if (codes.find(hint.refused) != std::u32string::npos) {
      message += "\n";
      message += hint.text;
    }
  }
  return message;
}

}  // namespace common
