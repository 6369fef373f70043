#pragma once
// Plot files (".PZK"): drawings for the report viewer in integer plot units.
//
//   line 1   the file's own name
//   line 2   the viewer's page size, two integers "x,y"
//   line 3   the comment "# 枠＆軸"
//   line 4.. commands: a letter and numbers, each number after one blank,
//            the first ones right-aligned in 4 columns ("%4d"), the last
//            ones plain ("%d"); a text command is followed by its text line.
//            L x1 y1 x2 y2 | type pen          line
//            K x y width height angle | pen    text (next line: the text)
//            Q x1 y1 x2 y2 | type pen          box by two opposite corners
//            P x-r y-r x y x-r y-r | style     marker (prediction program)
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reportdata {

inline constexpr std::string_view kPzkComment = "# 枠＆軸";

enum class PlotCommandKind { Line, Text, Box, Marker };

struct PlotCommandShape {
  PlotCommandKind kind;
  char letter;
  int aligned;  // numbers written "%4d"
  int plain;    // numbers written "%d" after them
  bool text_line;
};
inline constexpr std::array<PlotCommandShape, 4> kPlotCommandShapes{{
    {PlotCommandKind::Line, 'L', 4, 2, false},
    {PlotCommandKind::Text, 'K', 5, 1, true},
    {PlotCommandKind::Box, 'Q', 4, 2, false},
    {PlotCommandKind::Marker, 'P', 6, 1, false},
}};
inline constexpr int kMaxPlotNumbers = 7;
inline constexpr int kPlotColumns = 4;

constexpr const PlotCommandShape& ShapeOf(PlotCommandKind kind) {
  return kPlotCommandShapes[static_cast<std::size_t>(kind)];
}

struct PlotCommand {
  PlotCommandKind kind = PlotCommandKind::Line;
  std::array<std::int64_t, kMaxPlotNumbers> numbers{};  // in file order, unused ones 0
  std::string text;                                     // Text: the text line (UTF-8)
  bool operator==(const PlotCommand&) const = default;
};

struct PzkFile {
  std::string name;  // UTF-8
  int size_x = 0;
  int size_y = 0;
  std::string comment;  // UTF-8
  std::vector<PlotCommand> commands;
  bool operator==(const PzkFile&) const = default;
};

}  // namespace reportdata
