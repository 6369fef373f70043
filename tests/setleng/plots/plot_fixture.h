#pragma once
// The small project of the plot tests and helpers to look at plot files.
//
// Section 1 .. 109 m along x: a clay layer S1 from 0 down to -6 m over a
// sand layer S2 down to -15 m, an embankment M1 7.5 m high between x 30 and
// 80, a cut block K1 1.5 m high between x 90 and 105, a 300 kN point load at
// x 15, a 20 kN/m line load at x 22, a 25 kN/m2 strip load from (84, 0) to
// (88, 0.5), and the positions "No.1" at x 35 and "中央" at x 55.
// The drawing extents are x 0 .. 110 and y -16 .. 8.5, so sx = 50 and
// sy = 100 plot units per m, and with one scale both are 50.
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/cp932.h"
#include "reportdata/pzk_reader.h"
#include "setleng/input/input_model.h"
#include "setleng/plots/settlement_plot.h"

namespace test {

// Adds the vertices "x y; x y; ..." (m, clockwise with y up) as new
// boundary points and numbers them in the block.
template <class Block>
void SetOutline(setleng::InputModel& model, Block& block, std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c == ';') c = ' ';
  std::istringstream in(s);
  double x = 0, y = 0;
  int n = 0;
  while (in >> x >> y) {
    const int number = ++model.point_count;
    model.points[number] = {x, y};
    block.vertices[n++] = number;
  }
  block.vertex_count = static_cast<std::int16_t>(n);
}

// The model is about a megabyte: kept on the heap.
inline std::unique_ptr<setleng::InputModel> FixtureModel() {
  auto model = std::make_unique<setleng::InputModel>();
  setleng::InputModel& m = *model;
  m.opt_cut_preload = 1;

  m.soil_count = 2;
  auto& clay = m.soil_blocks[0];
  SetOutline(m, clay, "1 0; 109 0; 109 -6; 1 -6");
  clay.soil_type = 0;
  clay.centre_x = 55;
  clay.centre_y = -3;
  clay.name = common::ToCp932("粘土");
  auto& sand = m.soil_blocks[1];
  SetOutline(m, sand, "1 -6; 109 -6; 109 -15; 1 -15");
  sand.soil_type = 1;
  sand.centre_x = 55;
  sand.centre_y = -10.5;
  sand.name = "As";

  m.emb_count = 1;
  auto& emb = m.emb_blocks[0];
  SetOutline(m, emb, "30 0; 40 7.5; 70 7.5; 80 0");
  emb.centre_x = 55;
  emb.centre_y = 3.75;
  emb.name = common::ToCp932("盛土");
  emb.stage = 1;

  m.cut_count = 1;
  auto& cut = m.cut_blocks[0];
  SetOutline(m, cut, "90 0; 92 1.5; 105 1.5; 105 0");
  cut.centre_x = 98;
  cut.centre_y = 0.75;
  cut.name = "Cut";

  m.point_load_count = 1;
  m.point_loads[0] = {15, 0, 300, 1, 0, 0};
  m.line_load_count = 1;
  m.line_loads[0] = {22, 0, 20, 1, 0, 0};
  m.strip_load_count = 1;
  m.strip_loads[0] = {84, 0, 88, 0.5, 25, 1, 0, 0};

  m.position_count = 2;
  m.positions[0].name = "No.1";
  m.positions[0].x = 35;
  m.positions[1].name = common::ToCp932("中央");
  m.positions[1].x = 55;
  m.x_min = 1;
  m.x_max = 109;
  return model;
}

// A profile of 1000 rows over x 1 .. 109 as the driver spaces them: the
// ground follows the embankment, the settlement rises linearly to 0.45 m at
// row 500 (x 55) and falls off 0.0009 m per row on either side.
struct FixtureProfile {
  std::array<double, 1000> x{};
  std::array<double, 1000> ground_level{};
  std::array<double, 1000> settlement{};

  FixtureProfile() {
    for (int i = 0; i < 1000; ++i) {
      const double xi = i == 0 ? 1 + 0.001 : 1 + (109.0 - 1) * 0.001 * i;
      x[i] = xi;
      double g = 0;
      if (xi > 30 && xi < 40) g = 0.75 * (xi - 30);
      if (xi >= 40 && xi <= 70) g = 7.5;
      if (xi > 70 && xi < 80) g = 0.75 * (80 - xi);
      ground_level[i] = g;
      const double s = 0.45 - 0.0009 * (i > 500 ? i - 500 : 500 - i);
      settlement[i] = s > 0 ? s : 0;
    }
  }
  setleng::ProfileView View() const {
    return {x.data(), ground_level.data(), settlement.data(), 1000};
  }
};

// A command as one line with single blanks, a text command followed by
// its text: "L 2050 5250 1900 5300 0 2", "K 1900 5407 70 70 90 2 300.000kN".
inline std::string CommandText(const reportdata::PlotCommand& c) {
  const auto& shape = reportdata::ShapeOf(c.kind);
  std::string s(1, shape.letter);
  for (int i = 0; i < shape.aligned + shape.plain; ++i) s += ' ' + std::to_string(c.numbers[i]);
  if (shape.text_line) s += ' ' + c.text;
  return s;
}

inline std::vector<std::string> CommandTexts(const reportdata::PzkFile& pzk) {
  std::vector<std::string> out;
  for (const auto& c : pzk.commands) out.push_back(CommandText(c));
  return out;
}

// How many commands begin with prefix ("Q ", "K 1900 ").
inline int CountStarting(const std::vector<std::string>& commands, std::string_view prefix) {
  int n = 0;
  for (const auto& c : commands)
    if (std::string_view(c).substr(0, prefix.size()) == prefix) ++n;
  return n;
}

}  // namespace test
