#include "ui/message_panel.h"

#include <optional>

#include "platform/gfx/graphics.h"
#include "ui/colours.h"
#include "ui/input.h"
#include "ui/saved_area.h"
#include "ui/widgets.h"

namespace ui {

namespace {

constexpr int LEFT = 220, TOP = 180, RIGHT = 420, BOTTOM = 300;

std::optional<SavedArea> saved_area;
gfx::textsettingstype saved_text{};

void show_pointer_unless_kept_hidden() {
    if (!keep_pointer_hidden) mouse.show();
}

void open_panel(const MessageLines& lines) {
    gfx::gettextsettings(saved_text);
    mouse.hide();
    saved_area = SavedArea::save(LEFT, TOP, RIGHT, BOTTOM);
    if (!saved_area) {  // no memory: no box, and closing restores nothing
        show_pointer_unless_kept_hidden();
        return;
    }
    draw_panel(LEFT, TOP, RIGHT, BOTTOM, panel_colour(BLACK, YELLOW));
    gfx::settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 5);
    gfx::setcolor(GREEN);
    gfx::outtextxy(240, 210, lines[0]);
    gfx::setcolor(LIGHT_RED);
    gfx::outtextxy(240, 225, lines[1]);
    gfx::outtextxy(240, 240, lines[2]);
    show_pointer_unless_kept_hidden();
}

void close_panel() {
    mouse.hide();
    if (saved_area) {
        saved_area->restore();
        saved_area.reset();
        gfx::settextstyle(saved_text.font, saved_text.direction, saved_text.charsize);
    }
    show_pointer_unless_kept_hidden();
}

}  // namespace

void message_panel(int mode, const MessageLines& lines) {
    if (mode == 1) open_panel(lines);
    if (mode == 2) close_panel();
}

}  // namespace ui
