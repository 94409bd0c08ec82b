// The box over the middle of the screen in which a menu screen asks for a numbered
// choice.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "ui/colours.h"
#include "ui/saved_area.h"

namespace ui {

struct ChoiceLine {
    int y;
    Colour colour;
    std::string_view text;
};

// A read-only list of what the numbers typed on a selector stand for: a title, a
// header, an empty line and the choices.
using ChoiceList = std::array<std::string_view, 10>;

// What the box covers; nothing when no block can be had for it.
std::optional<SavedArea> save_under_choice_box();
// The panel, and each line in its colour in the small font.
void draw_choice_box(std::span<const ChoiceLine> lines);

}  // namespace ui
