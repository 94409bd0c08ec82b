// Lines, figures and single pixels in the drawing colour and line style.
#include <algorithm>

#include "platform/gfx/renderer.h"

namespace gfx {

namespace {

// Indexed by style number and read from bit 15 down, one bit per pixel: 0xCCCC draws two pixels
// and skips two.
constexpr unsigned STYLE_PATTERNS[] = {0xFFFF, 0xCCCC, 0xFC78,
                                       0xF8F8};  // solid dotted center dashed
constexpr int USERBIT_LINE = 4;

// A thick line is three one-pixel lines side by side across its major direction.
void styled_line(int x1, int y1, int x2, int y2) {
    const Renderer& r = renderer();
    int sx1 = screen_x(x1), sy1 = screen_y(y1), sx2 = screen_x(x2), sy2 = screen_y(y2);
    // The offset runs along the minor axis, so the three lines lie side by side instead of on top
    // of each other. An exact diagonal counts as not steep and is offset vertically.
    bool steep = std::abs(sy2 - sy1) > std::abs(sx2 - sx1);
    int half = r.thickness == THICK_WIDTH ? 1 : 0;
    for (int offset = -half; offset <= half; ++offset) {
        int dx = steep ? offset : 0, dy = steep ? 0 : offset;
        raster_line(sx1 + dx, sy1 + dy, sx2 + dx, sy2 + dy, r.colour, r.line_pattern);
    }
    screen().touch();
}

// Mirrors one computed point into all eight octants. Points on an axis or a diagonal come up
// twice, which does no harm because plot simply stores the colour.
void circle_points(int cx, int cy, int x, int y, int colour) {
    for (auto [px, py] :
         {std::pair{x, y}, {y, x}, {-x, y}, {-y, x}, {x, -y}, {y, -x}, {-x, -y}, {-y, -x}})
        plot(cx + px, cy + py, colour);
}

void raster_circle(int cx, int cy, int radius, int colour) {
    // Walks one octant with integers only; the sign of the error tells whether x must step
    // inwards. Radius 3 visits (3, 0), (3, 1) and (2, 2), then stops as y passes x. Radius 0 plots
    // just the centre, and a negative radius nothing.
    int x = radius, y = 0, error = 1 - radius;
    while (x >= y) {
        circle_points(cx, cy, x, y, colour);
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
}

}  // namespace

void setcolor(int colour) {
    renderer().colour = colour & max_colour();
}

int getcolor() {
    return renderer().colour;
}

void setlinestyle(int style, unsigned pattern, int thickness) {
    Renderer& r = renderer();
    // A bad style or thickness changes neither setting and only records the error. The caller's
    // pattern counts for USERBIT_LINE alone.
    if (style < SOLID_LINE || style > USERBIT_LINE ||
        (thickness != NORM_WIDTH && thickness != THICK_WIDTH)) {
        r.result = grError;
        return;
    }
    r.line_pattern = style == USERBIT_LINE ? pattern & 0xFFFF : STYLE_PATTERNS[style];
    r.thickness = thickness;
}

void line(int x1, int y1, int x2, int y2) {
    styled_line(x1, y1, x2, y2);
}

void moveto(int x, int y) {
    renderer().x = x;
    renderer().y = y;
}

// The position moves to the end point even if the line was clipped away, so a chain of calls stays
// connected.
void lineto(int x, int y) {
    styled_line(renderer().x, renderer().y, x, y);
    moveto(x, y);
}

void rectangle(int left, int top, int right, int bottom) {
    styled_line(left, top, right, top);
    styled_line(right, top, right, bottom);
    styled_line(right, bottom, left, bottom);
    styled_line(left, bottom, left, top);
}

void circle(int x, int y, int radius) {
    int half = renderer().thickness == THICK_WIDTH ? 1 : 0;
    // A thick circle is three rings, radius 9 to 11 for a radius of 10. The lower bound is held at
    // 0 for tiny circles. The line pattern plays no part here.
    for (int r = std::max(0, radius - half); r <= radius + half; ++r)
        raster_circle(screen_x(x), screen_y(y), r, renderer().colour);
    screen().touch();
}

void drawpoly(int num_points, const int* points) {
    // Joins neighbouring points only, so a closed figure must repeat its first point at the end.
    // Fewer than two points draw nothing.
    for (int i = 0; i + 1 < num_points; ++i)
        styled_line(points[2 * i], points[2 * i + 1], points[2 * i + 2], points[2 * i + 3]);
}

void putpixel(int x, int y, int colour) {
    plot(screen_x(x), screen_y(y), colour);
    screen().touch();
}

unsigned getpixel(int x, int y) {
    const pc::Display& display = screen();
    int sx = screen_x(x), sy = screen_y(y);
    // Reads are limited by the screen and not by the viewport's clipping. The size test covers a
    // display whose pixel buffer does not match its dimensions.
    if (sx < 0 || sy < 0 || sx >= display.width || sy >= display.height ||
        display.pixels.size() < std::size_t(display.width) * display.height)
        return 0;
    return display.pixels[std::size_t(sy) * display.width + sx];
}

}  // namespace gfx
