// A condition file whose counts or slot numbers break the engine's tables,
// or that ends early, is refused before anything is written out of bounds.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <utility>

#include "setleng/input/condition_reader.h"
#include "setleng/input/notices.h"
#include "tests/setleng/input/condition_fixture.h"

namespace setleng {
namespace {

// The message of the refusal, or "" when the file was read.
std::string Refusal(const std::string& bytes) {
  auto m = std::make_unique<InputModel>();
  try {
    read_condition_text(bytes, *m);
  } catch (const FatalError& e) {
    EXPECT_EQ(e.caption, "error");
    return e.message;
  }
  return "";
}

// A line of the small condition file replaced, and the message it is
// refused with (without the file's name in front and the full stop).
struct LineCase {
  int line;
  const char* text;
  const char* message;
};

void ExpectRefusals(std::span<const LineCase> cases) {
  for (const auto& c : cases) {
    auto lines = test::SmallConditionLines();
    test::ReplaceLine(lines, c.line, {c.text});
    EXPECT_EQ(Refusal(test::JoinCrLf(lines)),
              std::string("条件ファイル(CAL_TNK.DAT)の") + c.message + "。")
        << c.line << ": " << c.text;
  }
}

TEST(ConditionRefusal, OutOfRangeCountsAndNumbersAreRefusedWithTheirLine) {
  const LineCase cases[] = {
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
  ExpectRefusals(cases);
}

// Values no section can have: coordinates beyond 1000 km, day counts beyond
// the 16-bit range the settlement program keeps them in, numbers too large
// for a double, and a vertex line that names no point.
TEST(ConditionRefusal, ValuesNoSectionCanHaveAreRefusedWithTheirLineAndItem) {
  const LineCase cases[] = {
      {2, "2147483648", "2行目：放置期間 2147483648 が範囲外です（-32768～32767）"},
      {2, "-32769", "2行目：放置期間 -32769 が範囲外です（-32768～32767）"},
      {3, "1e400", "3行目：1番目の数値が大きすぎます"},
      {14, "1,2e6,\"計算位置座標\"",
       "14行目：計算位置のX座標 2000000 が範囲外です（-1000000～1000000）"},
      {19, "1,1e9,0,\"境界点座標\"",
       "19行目：境界点のX座標 1000000000 が範囲外です（-1000000～1000000）"},
      {19, "1,5,-1000000.5,\"境界点座標\"",
       "19行目：境界点のY座標 -1000000.5 が範囲外です（-1000000～1000000）"},
      {19, "1,5,-1e999,\"境界点座標\"", "19行目：3番目の数値が大きすぎます"},
      {37, "2,\"土層構成点番号\"", "37行目：土層構成点番号が読み取れません"},
      {37, "2", "37行目：土層構成点番号が読み取れません"},
      {47, "25,1e7,\"ブロック中心\"",
       "47行目：ブロック中心のY座標 10000000 が範囲外です（-1000000～1000000）"},
      {50, "1e400,2,\"有効重量,Ｎ値\"", "50行目：1番目の数値が大きすぎます"},
      {55, "1.2,.05,1,3,0,0,1e309,\"工法詳細\"", "55行目：7番目の数値が大きすぎます"},
      {75, "1,\"盛土構成点番号\"", "75行目：盛土構成点番号が読み取れません"},
      {82, "1,2147483648,30", "82行目：施工開始日 2147483648 が範囲外です（-32768～32767）"},
      {82, "1,0,-40000", "82行目：施工日数 -40000 が範囲外です（-32768～32767）"},
      {86, "2", "86行目：切土構成点番号が読み取れません"},
      {88, "-3e6,2,\"ブロック中心\"",
       "88行目：ブロック中心のX座標 -3000000 が範囲外です（-1000000～1000000）"},
      {93, "1,1,1e400,\"e-LogP\"", "93行目：3番目の数値が大きすぎます"},
      {93, "1,1e308,2.5,\"e-LogP\"", "93行目：2番目の数値が大きすぎます"},  // x 10 kN/m2
      {128, "20,3e6,\"位置\"",
       "128行目：荷重位置のY座標 3000000 が範囲外です（-1000000～1000000）"},
      {129, "2,32768,10", "129行目：施工開始日 32768 が範囲外です（-32768～32767）"},
      {133, "-1e300,3,\"開始位置\"",
       "133行目：帯状荷重の左端X座標 -1e+300 が範囲外です（-1000000～1000000）"},
      {134, "32,7e6,\"終了位置\"",
       "134行目：帯状荷重の右端Y座標 7000000 が範囲外です（-1000000～1000000）"},
      {135, "2,60,4294967306", "135行目：施工日数 4294967306 が範囲外です（-32768～32767）"},
      {137, "12,0,-2e6", "137行目：矢板の下端標高 -2000000 が範囲外です（-1000000～1000000）"},
  };
  ExpectRefusals(cases);
}

TEST(ConditionRefusal, TheUnchangedFileAndItsBoundsAreAccepted) {
  auto lines = test::SmallConditionLines();
  EXPECT_EQ(Refusal(test::JoinCrLf(lines)), "");
  test::ReplaceLine(lines, 19, {"500,5,0"});  // the last point slot
  EXPECT_EQ(Refusal(test::JoinCrLf(lines)), "");

  const std::pair<int, const char*> bounds[] = {
      {2, "-32768"},
      {2, "32767"},
      {19, "1,-1000000,1000000"},
      {82, "1,-32768,32767"},
      {55, "1.2,.05,1,3,0,0,1e308"},  // finite: any trouble it makes shows in the results
      {93, "1,1e306,2.5"},
  };
  for (const auto& [line, text] : bounds) {
    auto edited = test::SmallConditionLines();
    test::ReplaceLine(edited, line, {text});
    EXPECT_EQ(Refusal(test::JoinCrLf(edited)), "") << line << ": " << text;
  }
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
  EXPECT_EQ(Refusal(whole.substr(0, whole.size() - 2)), "");
}

}  // namespace
}  // namespace setleng
