#pragma once
// Hand-written "custom.dxf" texts for the import tests: one word per line,
// so "0 LINE 10 0 20 1" is the pairs 0/LINE, 10/0, 20/1, each line ended by
// CR LF as the converter writes them.
#include <charconv>
#include <sstream>
#include <string>
#include <string_view>

namespace test {

inline std::string DxfLines(std::string_view words) {
  std::istringstream in{std::string(words)};
  std::string text;
  for (std::string word; in >> word;) text += word + "\r\n";
  return text;
}

// A file of one ENTITIES section holding body.
inline std::string EntitiesFile(std::string_view body) {
  return DxfLines("0 SECTION 2 ENTITIES " + std::string(body) + " 0 ENDSEC 0 EOF");
}

// The shortest text that reads back as value.
inline std::string NumberText(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

}  // namespace test
