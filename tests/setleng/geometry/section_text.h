#pragma once
// Builds engine input for the geometry tests from short text: an outline is
// "x y; x y; ..." in m, clockwise with y up, without the closing vertex.
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "setleng/geometry/block_outline.h"
#include "setleng/input/input_model.h"

namespace test {

inline std::vector<setleng::Point> ParsePoints(std::string_view text) {
  std::vector<setleng::Point> points;
  std::string s(text);
  for (char& c : s)
    if (c == ';') c = ' ';
  std::istringstream in(s);
  setleng::Point p;
  while (in >> p.x >> p.y) points.push_back(p);
  return points;
}

inline std::string PointsText(const std::vector<setleng::Point>& points) {
  std::ostringstream out;
  for (std::size_t i = 0; i < points.size(); ++i)
    out << (i ? "; " : "") << points[i].x << ' ' << points[i].y;
  return out.str();
}

inline setleng::block_outline_t OutlineOf(const std::vector<setleng::Point>& points) {
  setleng::block_outline_t outline;
  outline.count = static_cast<int>(points.size());
  for (int i = 0; i < outline.count; ++i) {
    outline.x[i] = points[i].x;
    outline.y[i] = points[i].y;
  }
  return outline;
}

inline setleng::block_outline_t OutlineOf(std::string_view text) {
  return OutlineOf(ParsePoints(text));
}

// A fresh model on the heap (it is about a megabyte).
inline std::unique_ptr<setleng::InputModel> NewModel() {
  return std::make_unique<setleng::InputModel>();
}

// Adds the outline's vertices as new boundary points and stores their
// numbers in the block's vertex table.
template <class Block>
void SetOutline(setleng::InputModel& model, Block& block, std::string_view text) {
  const auto points = ParsePoints(text);
  block.vertex_count = static_cast<std::int16_t>(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    const int number = ++model.point_count;
    model.points[number] = {points[k].x, points[k].y};
    block.vertices[k] = number;
  }
}

inline int AddSoilBlock(setleng::InputModel& model, std::string_view outline, double unit_weight) {
  const int index = model.soil_count++;
  auto& block = model.soil_blocks[index];
  block.unit_weight = unit_weight;
  SetOutline(model, block, outline);
  return index;
}

inline int AddEmbBlock(setleng::InputModel& model, std::string_view outline, double unit_weight) {
  const int index = model.emb_count++;
  auto& block = model.emb_blocks[index];
  block.unit_weight = unit_weight;
  SetOutline(model, block, outline);
  return index;
}

inline int AddCutBlock(setleng::InputModel& model, std::string_view outline, double unit_weight) {
  const int index = model.cut_count++;
  auto& block = model.cut_blocks[index];
  block.unit_weight = unit_weight;
  SetOutline(model, block, outline);
  return index;
}

// "x0 y0; x1 y0; x1 y1; x0 y1" as a clockwise rectangle from left to right
// and top to bottom.
inline std::string Rectangle(double left, double right, double top, double bottom) {
  std::ostringstream out;
  out << left << ' ' << bottom << "; " << left << ' ' << top << "; " << right << ' ' << top << "; "
      << right << ' ' << bottom;
  return out.str();
}

}  // namespace test
