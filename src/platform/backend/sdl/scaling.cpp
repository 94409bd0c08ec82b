#include "platform/backend/sdl/scaling.h"

#include <algorithm>

namespace pc::sdl {

namespace {

int floor_div(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

int fitting_scale(Size picture, Size area) {
    if (picture.width <= 0 || picture.height <= 0) return 1;
    int scale = std::min(area.width / picture.width, area.height / picture.height);
    return std::clamp(scale, 1, MAX_SCALE);
}

Placement place_picture(Size picture, Size drawable) {
    Placement placement;
    if (picture.width > 0 && picture.height > 0) {
        placement.scale =
            std::max(1, std::min(drawable.width / picture.width, drawable.height / picture.height));
    }
    placement.x = (drawable.width - picture.width * placement.scale) / 2;
    placement.y = (drawable.height - picture.height * placement.scale) / 2;
    return placement;
}

Point picture_pixel(Point window_point, Size window, Size drawable, Size picture) {
    int x = window.width > 0 ? window_point.x * drawable.width / window.width : window_point.x;
    int y = window.height > 0 ? window_point.y * drawable.height / window.height : window_point.y;
    Placement placement = place_picture(picture, drawable);
    return {std::clamp(floor_div(x - placement.x, placement.scale), 0, picture.width - 1),
            std::clamp(floor_div(y - placement.y, placement.scale), 0, picture.height - 1)};
}

}  // namespace pc::sdl
