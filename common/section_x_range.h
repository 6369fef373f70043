#pragma once
// The x range of a section: from the least to the greatest x of the
// soil-layer blocks' vertices, as the condition file carries them (the
// section editor writes coordinates rounded to 0.001 m). The engine computes
// the settlement profile over it and refuses a calculation position outside
// it; the section editor's position table refuses a typed position by the
// same range, so that a position the table takes is one the engine takes.
// Both ends belong to the range: a position on the edge of the soil is a
// position of the section.
//
// Lengths in m.

namespace common {

class SectionXRange {
 public:
  // Widens the range to hold the x of one more soil-block vertex.
  void Add(double x);

  // No vertex was added (a section without soil-layer blocks): there is no
  // range, and no x lies in it.
  bool Empty() const { return empty_; }
  double Least() const { return least_; }        // 0 when empty
  double Greatest() const { return greatest_; }  // 0 when empty

  // Whether x lies in the range, both ends included.
  bool Contains(double x) const { return !empty_ && x >= least_ && x <= greatest_; }

 private:
  bool empty_ = true;
  double least_ = 0;
  double greatest_ = 0;
};

}  // namespace common
