#include "kosmcalc/mainwin/mouse/add_ktn.h"

#include <algorithm>
#include <cmath>

namespace kosmcalc::mainwin::mouse {

using namespace model;

void add_ktn(Project& project, double x, double y, ports::MessageBoxPort& messages) {
  const int count = std::clamp<int>(project.Counts.PointCount, 0, kPointSlots);
  for (int i = 0; i < count; ++i) {
    const BoundaryPoint& p = project.BoundaryPoints[i];
    if (std::abs(p.X - x) < kSamePointTolerance && std::abs(p.Y - y) < kSamePointTolerance) {
      messages.Show({kSamePointExists, ports::MessageIcon::Warning, ports::MessageButtons::Ok, ""});
      return;
    }
  }
  // The point table holds the points in use and one spare entry; the rest
  // of the program never has more than 500 points.
  if (count >= kMaxPoints) return;

  const ports::Message question{kCreatePointQuestion, ports::MessageIcon::Question,
                                ports::MessageButtons::OkCancel, kCreatePointCaption};
  if (messages.Show(question) != ports::MessageAnswer::Ok) return;

  BoundaryPoint& added = project.BoundaryPoints[count];
  added.X = x;
  added.Y = y;
  project.Counts.PointCount = static_cast<std::int16_t>(count + 1);
}

}  // namespace kosmcalc::mainwin::mouse
