// The calculator's display panel, indicators, beeps, waits and prompts on the
// graphics screen.
#pragma once

#include "calc/display.h"

namespace calc {

extern const Frontend SCREEN_FRONTEND;

}  // namespace calc
