// The graphics kernel's own state and the pixel operations its families share.
// Internal to src/platform/gfx.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/gfx/graphics.h"
#include "platform/machine/machine.h"

namespace gfx {

struct Renderer {
    int driver = VGA;
    int mode = VGAHI;
    int result = grOk;
    viewporttype viewport{0, 0, 639, 479, 1};
    int colour = 15;
    int background = 0;
    // The palette values the entries were given, so that setbkcolor(0) can bring back
    // entry 0's own value after another background colour replaced it.
    std::array<uint8_t, 16> palette_values{};
    unsigned line_pattern = 0xFFFF;
    int thickness = NORM_WIDTH;
    int fill_pattern = SOLID_FILL;
    int fill_colour = 15;
    textsettingstype text{DEFAULT_FONT, HORIZ_DIR, 1, LEFT_TEXT, TOP_TEXT};
    int x = 0, y = 0;  // the current position, relative to the viewport
};

Renderer& renderer();
pc::Display& screen();
// Resets what a mode change resets: viewport, position, colours, palette, styles.
void graph_defaults();
// The colour numbers of the current mode run from 0 to this.
int max_colour();

struct PixelRect {
    int left, top, right, bottom;  // inclusive screen pixels; empty when left > right
};

// The pixels drawing may touch: the viewport when clipping is on, within the screen.
PixelRect clip_rect();
// Viewport-relative to screen coordinates.
inline int screen_x(int x) {
    return renderer().viewport.left + x;
}
inline int screen_y(int y) {
    return renderer().viewport.top + y;
}

// Screen-coordinate pixel writes, clipped to clip_rect(). Callers touch() the display.
void plot(int x, int y, int colour);
void fill_rect(PixelRect rect, int colour);
// A solid one-pixel line; `pattern` bits (bit 15 first) choose the pixels drawn.
void raster_line(int x1, int y1, int x2, int y2, int colour, unsigned pattern = 0xFFFF);

struct PointF {
    double x, y;
};

// Fills a polygon's interior (pixel centres inside by the even-odd rule) in a colour.
void fill_polygon(const std::vector<PointF>& points, int colour);

}  // namespace gfx
