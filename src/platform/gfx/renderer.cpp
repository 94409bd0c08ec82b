/*
 * Keeps the single drawing state and the single route to the display, and does the pixel work that
 * lines, figures and text are built on. Callers convert viewport coordinates to screen coordinates
 * first; the writers here then limit themselves to clip_rect and mask colours with max_colour.
 * Polygons are cut into one-row rectangles and go through fill_rect. The state's defaults are
 * derived from the display, so a mode has to be set before graph_defaults is called.
 */
#include "platform/gfx/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gfx {

Renderer& renderer() {
    static Renderer state;
    return state;
}

pc::Display& screen() {
    return pc::machine().display;
}

int max_colour() {
    // Both values are all ones in binary, which lets callers use the result as a bit mask as well
    // as a maximum.
    return screen().direct_colour ? 255 : 15;
}

void graph_defaults() {
    pc::Display& display = screen();
    Renderer& r = renderer();
    int top_colour = max_colour();
    // Every field not named here falls back to its initial value; driver, mode and the pending
    // result survive. The fields that depend on the display are filled in afterwards, or this
    // assignment would wipe them.
    r = Renderer{.driver = r.driver, .mode = r.mode, .result = r.result};
    r.viewport = {0, 0, display.width - 1, display.height - 1, 1};
    r.colour = r.fill_colour = top_colour;
    r.palette_values = display.palette;
}

PixelRect clip_rect() {
    const pc::Display& display = screen();
    PixelRect rect{0, 0, display.width - 1, display.height - 1};
    // With too few pixels for the stated size, an empty rectangle makes every clipped write a
    // no-op, so nothing indexes past the buffer.
    if (display.pixels.size() < std::size_t(display.width) * display.height) return {0, 0, -1, -1};
    const viewporttype& v = renderer().viewport;
    if (v.clip) {
        rect.left = std::max(rect.left, v.left);
        rect.top = std::max(rect.top, v.top);
        rect.right = std::min(rect.right, v.right);
        rect.bottom = std::min(rect.bottom, v.bottom);
    }
    return rect;
}

void plot(int x, int y, int colour) {
    PixelRect clip = clip_rect();
    if (x < clip.left || x > clip.right || y < clip.top || y > clip.bottom) return;
    pc::Display& display = screen();
    display.pixels[std::size_t(y) * display.width + x] = uint8_t(colour & max_colour());
}

void fill_rect(PixelRect rect, int colour) {
    PixelRect clip = clip_rect();
    rect = {std::max(rect.left, clip.left), std::max(rect.top, clip.top),
            std::min(rect.right, clip.right), std::min(rect.bottom, clip.bottom)};
    // A reversed column range must not reach std::fill. Reversed rows need no test, as the loop
    // then does not run.
    if (rect.left > rect.right) return;
    pc::Display& display = screen();
    for (int y = rect.top; y <= rect.bottom; ++y) {
        auto row = display.pixels.begin() + std::ptrdiff_t(y) * display.width;
        std::fill(row + rect.left, row + rect.right + 1, uint8_t(colour & max_colour()));
    }
}

void raster_line(int x1, int y1, int x2, int y2, int colour, unsigned pattern) {
    PixelRect clip = clip_rect();
    pc::Display& display = screen();
    uint8_t value = uint8_t(colour & max_colour());
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    // The error term decides at each step whether to move in x, in y or both. From (0, 0) to (3,
    // 1) it starts at 3 - 1 = 2 and visits (0, 0), (1, 0), (2, 1) and (3, 1). Both end points are
    // included, and equal ones give a single pixel.
    int error = dx + dy;
    for (int step = 0;; ++step) {
        // The step counter also runs over clipped pixels, so clipping does not shift the pattern
        // along the line.
        if ((pattern & (0x8000u >> (step & 15))) && x1 >= clip.left && x1 <= clip.right &&
            y1 >= clip.top && y1 <= clip.bottom)
            display.pixels[std::size_t(y1) * display.width + x1] = value;
        if (x1 == x2 && y1 == y2) break;
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

void fill_polygon(const std::vector<PointF>& points, int colour) {
    if (points.size() < 3) return;
    auto [low, high] = std::minmax_element(
        points.begin(), points.end(), [](const PointF& a, const PointF& b) { return a.y < b.y; });
    PixelRect clip = clip_rect();
    int first = std::max(int(std::ceil(low->y)), clip.top);
    int last = std::min(int(std::floor(high->y)), clip.bottom);
    std::vector<double> crossings;
    for (int y = first; y <= last; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const PointF& a = points[i];
            const PointF& b = points[(i + 1) % points.size()];
            // Counting an end on the row as one fixed side keeps a shared corner from being
            // counted wrongly, so crossings come in pairs. It also skips horizontal edges, which
            // would divide by zero below. The edge (0, 0) to (8, 4) crosses row 1 at x = 2.
            if ((a.y <= y) == (b.y <= y)) continue;
            crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            fill_rect({int(std::ceil(crossings[i])), y, int(std::floor(crossings[i + 1])), y},
                      colour);
    }
}

}  // namespace gfx
