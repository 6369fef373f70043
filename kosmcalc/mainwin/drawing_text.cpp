/*
 * Formats a number for drawing labels, followed by one trailing space.
 */
#include "common/format.h"
#include "kosmcalc/mainwin/drawing_layers.h"

namespace kosmcalc::mainwin {

std::string NumberText(double value) {
  return common::GeneralNumberText(value) + " ";
}

}  // namespace kosmcalc::mainwin
