// QUILLET_PRINT_SCALE: a saved graph's picture is enlarged by 1 to 4 whole pixels
// per screen pixel, for print.
#pragma once

#include "platform/machine/png.h"

namespace pc {

inline constexpr const char* PRINT_SCALE_VARIABLE = "QUILLET_PRINT_SCALE";

// A scale variable's setting (1 to 4), 1 when unset; a malformed one ends the program
// with 125.
int scale_setting(const char* variable);
// QUILLET_PRINT_SCALE's setting.
int print_scale();
// Each pixel as a scale x scale square.
RgbImage enlarged(const RgbImage& image, int scale);

}  // namespace pc
