#pragma once
// The text of a PDF as pdftotext (poppler-utils) lays it out, for tests that
// read back what the viewer printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/line_file.h"
#include "tests/support/run_program.h"

namespace test {

inline std::filesystem::path FindInPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  const std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::filesystem::path candidate =
        std::filesystem::path(dirs.substr(start, end - start)) / program;
    if (std::filesystem::exists(candidate)) return candidate;
    start = end + 1;
  }
  return {};
}

// The unified ideographs of the Kangxi radicals U+2F00 .. U+2FD5, in order.
// The CJK font draws a radical and its ideograph with one glyph, and the PDF
// writer names that glyph by the radical, so pdftotext gives "盛⼟" for
// "盛土"; the text is read back as a reader's search would (compatibility
// normalisation).
inline constexpr std::string_view kRadicalIdeographs =
    "一丨丶丿乙亅二亠人儿入八冂冖冫几凵刀力勹匕匚匸十卜卩厂厶又口囗土士夂夊夕大女子宀寸小尢尸屮"
    "山巛工己巾干幺广廴廾弋弓彐彡彳心戈戶手支攴文斗斤方无日曰月木欠止歹殳毋比毛氏气水火爪父爻爿"
    "片牙牛犬玄玉瓜瓦甘生用田疋疒癶白皮皿目矛矢石示禸禾穴立竹米糸缶网羊羽老而耒耳聿肉臣自至臼舌"
    "舛舟艮色艸虍虫血行衣襾見角言谷豆豕豸貝赤走足身車辛辰辵邑酉釆里金長門阜隶隹雨靑非面革韋韭音"
    "頁風飛食首香馬骨高髟鬥鬯鬲鬼魚鳥鹵鹿麥麻黃黍黑黹黽鼎鼓鼠鼻齊齒龍龜龠";

inline std::string WithoutRadicals(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    // U+2F00 .. U+2FD5 is E2 BC 80 .. E2 BF 95.
    if (i + 2 < text.size() && b(0) == 0xE2 && b(1) >= 0xBC && b(1) <= 0xBF) {
      const int radical = (b(1) - 0xBC) * 64 + (b(2) - 0x80);
      if (radical < 214) {
        out += kRadicalIdeographs.substr(static_cast<std::size_t>(radical) * 3, 3);
        i += 3;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

// The text of pdf, kept beside it as a ".txt" file.
inline std::string PdfText(const std::filesystem::path& pdf) {
  const std::filesystem::path pdftotext = FindInPath("pdftotext");
  EXPECT_FALSE(pdftotext.empty()) << "pdftotext (poppler-utils) is not installed";
  std::filesystem::path text = pdf;
  text.replace_extension(".txt");
  EXPECT_EQ(RunProgram(pdftotext, {"-layout", pdf.string(), text.string()}, pdf.parent_path()), 0);
  return WithoutRadicals(common::ReadFileBytes(text).value_or(""));
}

}  // namespace test
