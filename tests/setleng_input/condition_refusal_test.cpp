// A condition file whose counts or slot numbers break the engine's tables,
// or that ends early, is refused before anything is written out of bounds.
#include <gtest/gtest.h>

#include <memory>

#include "setleng/condition_reader.h"
#include "setleng/notices.h"
#include "tests/setleng_input/condition_fixture.h"

namespace setleng {
namespace {

// The message of the refusal, or "" when the file was read.
std::string Refusal(const std::string& bytes) {
  // A fresh model for each call, so a partial read left by one case cannot carry into the next.
  auto m = std::make_unique<InputModel>();
  try {
    read_condition_text(bytes, *m);
  } catch (const FatalError& e) {
    // Every refusal must carry the caption "error". A FatalError with any other caption fails the
    // case but still returns its message, so the message check runs as well.
    EXPECT_EQ(e.caption, "error");
    return e.message;
  }
  // An empty string stands for acceptance, so a case that expects "" means the whole file must
  // read through without a refusal.
  return "";
}

TEST(ConditionRefusal, OutOfRangeCountsAndNumbersAreRefusedWithTheirLine) {
  struct Case {
    int line;
    const char* text;
    const char* message;
  };
  // Each case gives the line it replaces, the replacement text, and the message that must cite
  // that same line. The 65535 count is expected to be named as -1, the value it wraps to in 16
  // bits.
  const Case cases[] = {
      {13, "41,\"計算位置数\"", "13行目：計算位置数 41 が範囲外です（0～40）"},
      {13, "-1,\"計算位置数\"", "13行目：計算位置数 -1 が範囲外です（0～40）"},
      {18, "501,\"境界点数\"", "18行目：境界点数 501 が範囲外です（0～500）"},
      {19, "0,5,0,\"境界点座標\"", "19行目：境界点番号 0 が範囲外です（1～500）"},
      {19, "501,5,0,\"境界点座標\"", "19行目：境界点番号 501 が範囲外です（1～500）"},
      {19, "\"境界点座標\"", "19行目：境界点番号が読み取れません"},
      {34, "100,\"土層数\"", "34行目：土層数 100 が範囲外です（0～99）"},
      {35, "1,592,\"土層構成点数\"", "35行目：土層構成点数 592 が範囲外です（0～591）"},
      {35, "1,65535,\"土層構成点数\"", "35行目：土層構成点数 -1 が範囲外です（0～591）"},
      {37, "2,501,\"土層構成点番号\"", "37行目：土層構成点番号 501 が範囲外です（1～500）"},
      {37, "2,0,\"土層構成点番号\"", "37行目：土層構成点番号 0 が範囲外です（1～500）"},
      {73, "101,\"盛土数\"", "73行目：盛土数 101 が範囲外です（0～100）"},
      {74, "1,119,\"盛土構成点数\"", "74行目：盛土構成点数 119 が範囲外です（0～118）"},
      {75, "1,-3,\"盛土構成点番号\"", "75行目：盛土構成点番号 -3 が範囲外です（1～500）"},
      {83, "101,\"切土数\"", "83行目：切土数 101 が範囲外です（0～100）"},
      {84, "1,594,\"切土構成点数\"", "84行目：切土構成点数 594 が範囲外です（0～593）"},
      {92, "100,3,\"e-LogP曲線要素数\"", "92行目：曲線番号 100 が範囲外です（1～99）"},
      {92, "0,3,\"e-LogP曲線要素数\"", "92行目：曲線番号 0 が範囲外です（1～99）"},
      {92, "1,51,\"e-LogP曲線要素数\"", "92行目：曲線要素数 51 が範囲外です（0～50）"},
      {96, "1,-2,\"LogMv-LogP曲線要素数\"", "96行目：曲線要素数 -2 が範囲外です（0～50）"},
      {104, "x", "104行目：曲線番号が読み取れません"},
      {106, "6,2,\"BKHough曲線要素数\"", "106行目：BKHough曲線番号 6 が範囲外です（1～5）"},
      {106, "0,2,\"BKHough曲線要素数\"", "106行目：BKHough曲線番号 0 が範囲外です（1～5）"},
      {106, "1,51,\"BKHough曲線要素数\"", "106行目：曲線要素数 51 が範囲外です（0～50）"},
      {126, "6,\"集中荷重数\"", "126行目：集中荷重数 6 が範囲外です（0～5）"},
      {130, "6,\"線荷重数\"", "130行目：線荷重数 6 が範囲外です（0～5）"},
      {131, "6,\"帯状荷重数\"", "131行目：帯状荷重数 6 が範囲外です（0～5）"},
      {136, "5,\"矢板の数\"", "136行目：矢板の数 5 が範囲外です（0～4）"},
  };
  // Each case starts again from the unchanged small file and replaces only its own line, so no
  // other line can cause the refusal.
  for (const auto& c : cases) {
    auto lines = test::SmallConditionLines();
    test::ReplaceLine(lines, c.line, {c.text});
    EXPECT_EQ(Refusal(test::JoinCrLf(lines)),
              std::string("条件ファイル(CAL_TNK.DAT)の") + c.message + "。")
        << c.line << ": " << c.text;
  }
}

TEST(ConditionRefusal, TheUnchangedFileAndItsBoundsAreAccepted) {
  auto lines = test::SmallConditionLines();
  EXPECT_EQ(Refusal(test::JoinCrLf(lines)), "");
  // Slot 500 is the highest point number; with 501 refused above, this pins the upper bound as
  // inclusive.
  test::ReplaceLine(lines, 19, {"500,5,0"});  // the last point slot
  EXPECT_EQ(Refusal(test::JoinCrLf(lines)), "");
}

TEST(ConditionRefusal, AFileThatEndsEarlyIsRefused) {
  struct Case {
    std::size_t keep;  // lines kept
    const char* message;
  };
  const Case cases[] = {
      {0, "条件ファイル(CAL_TNK.DAT)が途中で終わっています（1行目がありません）。"},
      {50, "条件ファイル(CAL_TNK.DAT)が途中で終わっています（51行目がありません）。"},
      {136, "条件ファイル(CAL_TNK.DAT)が途中で終わっています（137行目がありません）。"},
  };
  for (const auto& c : cases) {
    auto lines = test::SmallConditionLines();
    lines.resize(c.keep);
    EXPECT_EQ(Refusal(test::JoinCrLf(lines)), c.message) << c.keep;
  }
  // The last line may lack its line end.
  std::string whole = test::JoinCrLf(test::SmallConditionLines());
  // JoinCrLf ends every line with CR LF, so cutting two bytes leaves the last line without its
  // line end.
  EXPECT_EQ(Refusal(whole.substr(0, whole.size() - 2)), "");
}

}  // namespace
}  // namespace setleng
