#include "shell/message_panel.h"

#include <vector>

#include "platform/gfx/graphics.h"
#include "ui/input.h"
#include "ui/widgets.h"

namespace shell {

namespace {

constexpr int LEFT = 220, TOP = 180, RIGHT = 420, BOTTOM = 300;

std::vector<uint8_t> saved_image;
gfx::textsettingstype saved_text{};

void show_pointer_unless_kept_hidden() {
    if (!ui::keep_pointer_hidden) ui::mouse.show();
}

void open_panel(const MessageLines& lines) {
    saved_image.resize(gfx::imagesize(LEFT, TOP, RIGHT, BOTTOM));
    gfx::gettextsettings(saved_text);
    ui::mouse.hide();
    gfx::getimage(LEFT, TOP, RIGHT, BOTTOM, saved_image.data());
    ui::draw_panel(LEFT, TOP, RIGHT, BOTTOM, 0xEB);
    gfx::settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 5);
    gfx::setcolor(2);
    gfx::outtextxy(240, 210, lines[0]);
    gfx::setcolor(12);
    gfx::outtextxy(240, 225, lines[1]);
    gfx::outtextxy(240, 240, lines[2]);
    show_pointer_unless_kept_hidden();
}

void close_panel() {
    ui::mouse.hide();
    if (!saved_image.empty()) gfx::putimage(LEFT, TOP, saved_image.data(), gfx::COPY_PUT);
    saved_image.clear();
    gfx::settextstyle(saved_text.font, saved_text.direction, saved_text.charsize);
    show_pointer_unless_kept_hidden();
}

}  // namespace

void message_panel(int mode, const MessageLines& lines) {
    if (mode == 1) open_panel(lines);
    if (mode == 2) close_panel();
}

}  // namespace shell
