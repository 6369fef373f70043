#pragma once
// A new boundary point at a computed intersection, after a duplicate check
// and the user's confirmation.
#include "kosmcalc/model/project.h"
#include "ports/message_box.h"

namespace kosmcalc::mainwin::mouse {

// Two points closer than this in both coordinates are the same point, m.
inline constexpr double kSamePointTolerance = 0.0001;

inline constexpr const char* kSamePointExists = "同一座標の境界点が存在します。";
inline constexpr const char* kCreatePointQuestion = "交点を作成します";
inline constexpr const char* kCreatePointCaption = "交点追加";

// Appends (x, y) m as boundary point Counts.PointCount (only X and Y are
// written) when the user answers OK. Refused with a message when a point in
// use lies within 0.0001 m in both coordinates; refused silently, without
// asking, when 500 points are in use. Does not paint; the callers do.
void add_ktn(model::Project& project, double x, double y, ports::MessageBoxPort& messages);

}  // namespace kosmcalc::mainwin::mouse
