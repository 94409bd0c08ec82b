#include "platform/backend/sdl/scaling.h"

#include <algorithm>
#include <cstdint>

namespace pc::sdl {

namespace {

int floor_div(int64_t a, int64_t b) {
    return int(a >= 0 ? a / b : -((-a + b - 1) / b));
}

// How many times the picture fits the area, in both directions (0: not even once).
int times_fitting(Size picture, Size area) {
    if (picture.width <= 0 || picture.height <= 0) return 1;
    return std::max(0, std::min(area.width / picture.width, area.height / picture.height));
}

// The largest size of the picture's aspect within the area.
Size shrunk_to(Size picture, Size area) {
    if (int64_t(area.width) * picture.height <= int64_t(area.height) * picture.width) {
        return {area.width, int(int64_t(picture.height) * area.width / picture.width)};
    }
    return {int(int64_t(picture.width) * area.height / picture.height), area.height};
}

}  // namespace

int fitting_scale(Size picture, Size area) {
    return std::clamp(times_fitting(picture, area), 1, MAX_SCALE);
}

Size window_size_for(Size picture, int scale, Size area) {
    int fitting = std::min(scale, times_fitting(picture, area));
    if (fitting >= 1) return {picture.width * fitting, picture.height * fitting};
    return shrunk_to(picture, area);
}

Placement place_picture(Size picture, Size drawable) {
    int scale = times_fitting(picture, drawable);
    Size size = scale >= 1 ? Size{picture.width * scale, picture.height * scale}
                           : shrunk_to(picture, drawable);
    return {(drawable.width - size.width) / 2, (drawable.height - size.height) / 2, size.width,
            size.height, scale};
}

Point picture_pixel(Point window_point, Size window, Size drawable, Size picture) {
    int x = window.width > 0 ? window_point.x * drawable.width / window.width : window_point.x;
    int y = window.height > 0 ? window_point.y * drawable.height / window.height : window_point.y;
    Placement placement = place_picture(picture, drawable);
    auto along = [](int offset, int length, int placed) {
        return std::clamp(placed > 0 ? floor_div(int64_t(offset) * length, placed) : 0, 0,
                          length - 1);
    };
    return {along(x - placement.x, picture.width, placement.width),
            along(y - placement.y, picture.height, placement.height)};
}

}  // namespace pc::sdl
