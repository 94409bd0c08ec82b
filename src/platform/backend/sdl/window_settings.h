// The window's settings from the environment.
//
// QUILLET_SCALE = 1..4: the integer scale of the picture when the window opens
// (unset: the largest up to 4 that fits the desktop).
//
// QUILLET_WINDOW_POS = X,Y,SCALE[,full]: set by a program in a window for the child
// program it starts, so the child's window opens where the parent's was (desktop
// coordinates of its top-left corner), at the same scale, in full screen when "full"
// is given. A program started with it opens its window at once, in text mode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pc::sdl {

inline constexpr const char* SCALE_VARIABLE = "QUILLET_SCALE";
inline constexpr const char* WINDOW_POS_VARIABLE = "QUILLET_WINDOW_POS";

struct WindowPlace {
    int x = 0, y = 0;
    int scale = 1;
    bool full_screen = false;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

std::optional<int> parse_scale(std::string_view text);
std::optional<WindowPlace> parse_window_place(std::string_view text);
std::string format_window_place(const WindowPlace& place);

}  // namespace pc::sdl
