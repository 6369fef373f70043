/*
 * Turns a ProjectFileFault into the Japanese text the user sees. The cause sentence is chosen by
 * the fault kind, gets a "N 行目：" prefix when a line is known, and shows the found item through
 * Shown so binary or long input stays one short line. ProjectReadFailureMessage joins the refusal
 * naming the file, the full path and that cause with CR LF.
 */
#include "kosmcalc/model/project_file_failure.h"

#include <algorithm>

#include "common/read_failure.h"

namespace kosmcalc::model {

namespace {

// Characters of a found item shown before it is cut with "…": enough to
// recognise a word, short enough for a line of the message box.
constexpr std::size_t kShownCharacters = 20;

// The found item as the message shows it: control characters (a binary
// file's) as blanks, cut after kShownCharacters characters.
std::string Shown(std::string_view found) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < found.size();) {
    const auto lead = static_cast<unsigned char>(found[i]);
    std::size_t length = 1;
    // The lead byte gives the UTF-8 sequence length, so a multibyte character counts once. A
    // continuation byte seen as a lead counts as one character.
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    // A sequence cut off at the end of found is clamped so substr never reaches past it.
    length = std::min(length, found.size() - i);
    // Checked before the next character is added: exactly 20 characters show whole, while 25 show
    // the first 20 and "…".
    if (characters == kShownCharacters) return shown + "…";
    if (lead < 0x20 || lead == 0x7F) {
      shown += ' ';
    } else {
      shown.append(found.substr(i, length));
    }
    ++characters;
    i += length;
  }
  return shown;
}

std::string At(int line) {
  return std::to_string(line) + " 行目：";
}

}  // namespace

std::string ProjectReadFailureText(std::string_view file_name) {
  return "条件ﾌｧｲﾙ(" + std::string(file_name) + ")が読み込み出来ません。";
}

std::string ProjectWriteFailureText(std::string_view file_name) {
  return "条件ﾌｧｲﾙ(" + std::string(file_name) + ")に書き込み出来ません。";
}

std::string ProjectFaultText(const ProjectFileFault& f) {
  const std::string item = ItemNameText(f.item);
  const std::string where = f.line > 0 ? At(f.line) : std::string();
  switch (f.fault) {
    case ProjectFault::NotOpened:
      return common::ReadFailureCause(f.error) + "。";
    case ProjectFault::Empty:
      return "ファイルが空です。";
    case ProjectFault::EndsEarly:
      return "ファイルが " + std::to_string(f.line) + " 行目" + (f.mid_line ? "の途中" : "") +
             "で終わっています（" + item + "が続くはずです）。";
    case ProjectFault::Unterminated:
      return where + item + "の「\"」が行の中で閉じていません。";
    case ProjectFault::NotANumber: {
      const std::string expected = item + (f.integer ? "（整数）" : "（数値）");
      if (f.found.empty()) return where + expected + "が必要なところが空です。";
      return where + expected + "が必要なところに「" + Shown(f.found) + "」があります。";
    }
    case ProjectFault::BeyondField:
      return where + item + " " + Shown(f.found) + " が整数の範囲（-32768～32767）を超えています。";
    case ProjectFault::BeyondTable:
      // Only the bound that was crossed is named. For example, value 120 with lo 0 and hi 100
      // reports "上限 100".
      if (f.value > f.hi) {
        return where + item + " " + std::to_string(f.value) + " が上限 " + std::to_string(f.hi) +
               " を超えています。";
      }
      return where + item + " " + std::to_string(f.value) + " が下限 " + std::to_string(f.lo) +
             " を下回っています。";
  }
  // Reached only for a fault value outside the enumerators, giving an empty sentence.
  return {};
}

std::string ProjectReadFailureMessage(const std::filesystem::path& file,
                                      const ProjectFileFault& fault) {
  return ProjectReadFailureText(file.filename().string()) + "\r\n" + file.string() + "\r\n" +
         ProjectFaultText(fault);
}

}  // namespace kosmcalc::model
