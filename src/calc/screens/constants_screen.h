// The CNST key: a constant recalled by number, or the two-page reference screen
// of the constants listing and the standard angles' trigonometric values.
#pragma once

#include <string_view>

namespace calc {

inline constexpr std::string_view CONSTANTS_FILE = "Constant.Dbs";
inline constexpr std::string_view CONSTANTS_FILE_MISSING = "ERROR  :Can't find file Constant.Dbs";
// Milliseconds each panel of the opening animation stays before the next.
inline constexpr int ANIMATION_PANEL_MS = 4;

void constants_key();
// The panels sliding and growing over the screen; a break ends them at once.
void open_animation();
// Returns when the user leaves the screen (pointer hidden).
void show_constants_table();

}  // namespace calc
