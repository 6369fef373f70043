#include "kosmcalc/mainwin/mouse/add_ktn.h"

#include <algorithm>
#include <cmath>

namespace kosmcalc::mainwin::mouse {

using namespace model;

void add_ktn(Project& project, double x, double y, MessageBoxPort& messages) {
  const int count = std::clamp<int>(project.Counts.PointCount, 0, kPointSlots);
  for (int i = 0; i < count; ++i) {
    const BoundaryPoint& p = project.BoundaryPoints[i];
    if (std::abs(p.X - x) < kSamePointTolerance && std::abs(p.Y - y) < kSamePointTolerance) {
      messages.Show({kSamePointExists, MessageIcon::Warning, MessageButtons::Ok, ""});
      return;
    }
  }
  // The point table holds the points in use and one spare entry; the rest
  // of the program never has more than 500 points.
  if (count >= kMaxPoints) return;

  const Message question{kCreatePointQuestion, MessageIcon::Question, MessageButtons::OkCancel,
                         kCreatePointCaption};
  if (messages.Show(question) != MessageAnswer::Ok) return;

  BoundaryPoint& added = project.BoundaryPoints[count];
  added.X = x;
  added.Y = y;
  project.Counts.PointCount = static_cast<std::int16_t>(count + 1);
}

}  // namespace kosmcalc::mainwin::mouse
