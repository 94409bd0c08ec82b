// Filled bars and polygons in the fill style, outlined where the operation says so.
#include <algorithm>
#include <vector>

#include "platform/gfx/renderer.h"
#include "platform/shown/shown_text.h"

namespace gfx {

namespace {

// EMPTY_FILL paints the background colour, colour 0.
int fill_paint() {
    const Renderer& r = renderer();
    return r.fill_pattern == EMPTY_FILL ? 0 : r.fill_colour;
}

}  // namespace

void setfillstyle(int pattern, int colour) {
    Renderer& r = renderer();
    if (pattern != EMPTY_FILL && pattern != SOLID_FILL) {
        r.result = grError;
        return;
    }
    r.fill_pattern = pattern;
    r.fill_colour = colour & max_colour();
}

void bar(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    fill_rect({screen_x(left), screen_y(top), screen_x(right), screen_y(bottom)}, fill_paint());
    pc::note_area_filled(screen_x(left), screen_y(top), screen_x(right), screen_y(bottom));
    screen().touch();
}

// The front face is always outlined; depth adds the right side and, with top_flag,
// the top, receding up and to the right.
void bar3d(int left, int top, int right, int bottom, int depth, int top_flag) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    bar(left, top, right, bottom);
    rectangle(left, top, right, bottom);
    if (depth <= 0) return;
    line(right, bottom, right + depth, bottom - depth);
    line(right + depth, bottom - depth, right + depth, top - depth);
    if (top_flag) {
        line(right + depth, top - depth, left + depth, top - depth);
        line(left + depth, top - depth, left, top);
        line(right, top, right + depth, top - depth);
    }
}

void fillpoly(int num_points, const int* points) {
    if (num_points < 2) return;
    std::vector<PointF> corners;
    for (int i = 0; i < num_points; ++i)
        corners.push_back({double(screen_x(points[2 * i])), double(screen_y(points[2 * i + 1]))});
    fill_polygon(corners, fill_paint());
    drawpoly(num_points, points);
    line(points[2 * num_points - 2], points[2 * num_points - 1], points[0], points[1]);
}

}  // namespace gfx
