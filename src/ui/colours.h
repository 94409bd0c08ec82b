// The 16 colours of the graphics screens by what they show once the grey palette
// is loaded (services::load_palette), and the byte that colours a panel or button.
#pragma once

#include <cstdint>

namespace ui {

enum Colour : uint8_t {
    BLUE = 1,
    GREEN = 2,
    CYAN = 3,
    RED = 4,
    MAGENTA = 5,
    DIM_GREY = 6,  // 25/63
    SILVER = 7,    // the standard light grey, 42/63
    GREY = 8,      // 30/63
    LIGHT_BLUE = 9,
    DARK_GREY = 10,  // 16/63
    BLACK = 11,      // 0
    LIGHT_RED = 12,
    LIGHT_GREY = 13,  // 53/63
    YELLOW = 14,
    WHITE = 15,
};

// A panel's or button's colour byte: the face in the low nibble, the text in the high.
constexpr uint8_t panel_colour(Colour face, Colour text) {
    return static_cast<uint8_t>(text << 4 | face);
}

}  // namespace ui
