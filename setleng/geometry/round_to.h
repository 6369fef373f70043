#pragma once
// The engine rounds nearly every intermediate result with common::round_to,
// which the section editor shares to check drain rows as the engine takes
// them.
#include "common/round_to.h"

namespace setleng {

using common::round_to;

}  // namespace setleng
