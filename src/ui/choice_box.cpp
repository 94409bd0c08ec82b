#include "ui/choice_box.h"

#include "platform/gfx/graphics.h"
#include "ui/widgets.h"

namespace ui {

namespace {

constexpr int BOX_LEFT = 160, BOX_TOP = 140, BOX_RIGHT = 480, BOX_BOTTOM = 300;
constexpr int TEXT_X = 170;

}  // namespace

std::optional<SavedArea> save_under_choice_box() {
    return SavedArea::save(BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM);
}

void draw_choice_box(std::span<const ChoiceLine> lines) {
    gfx::settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 5);
    draw_panel(BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM, panel_colour(BLACK, MAGENTA));
    for (const ChoiceLine& line : lines) {
        gfx::setcolor(line.colour);
        gfx::outtextxy(TEXT_X, line.y, line.text);
    }
}

}  // namespace ui
