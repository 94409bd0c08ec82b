/*
 * Opening a screen sets a video mode and picks the pixel routine that fits its memory layout,
 * banked or planar. Points and lines then go through that one pointer, while the size is read
 * afresh from the shared mode geometry.
 */
#include "ui/video/extended_screen.h"

#include "ui/video/adapter.h"
#include "ui/video/modes.h"
#include "ui/video/pixels.h"

namespace ui::video {

namespace {

PixelRoutine pixel_routine = put_pixel_banked;

}  // namespace

ScreenSize open_extended_screen(int width) {
    if (detect_adapter() == 1) {
        set_extended_mode(width);
        pixel_routine = put_pixel_banked;
    } else {
        set_360x480_mode();
        pixel_routine = put_pixel_planar;
    }
    return screen_size();
}

ScreenSize screen_size() {
    return {geometry().width, geometry().rows};
}

void put_pixel(int x, int y, uint8_t colour) {
    pixel_routine(x, y, colour);
}

void draw_line(int x1, int y1, int x2, int y2, uint8_t colour) {
    draw_line(x1, y1, x2, y2, colour, pixel_routine);
}

void close_extended_screen() {
    return_to_text_mode();
}

}  // namespace ui::video
