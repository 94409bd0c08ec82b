// Where the picture goes in the window: integer-scaled, centred, and the way back
// from a window point to the picture pixel under it.
#pragma once

namespace pc::sdl {

inline constexpr int MAX_SCALE = 4;

struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Placement {
    int x = 0, y = 0;  // top-left corner of the picture in drawable pixels
    int scale = 1;     // drawable pixels per picture pixel
    friend bool operator==(const Placement&, const Placement&) = default;
};

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The largest factor up to MAX_SCALE at which the picture fits the area; at least 1.
int fitting_scale(Size picture, Size area);
// The picture at the largest integer scale that fits the drawable, centred.
Placement place_picture(Size picture, Size drawable);
// The picture pixel under a window point (window coordinates may differ from drawable
// pixels on HiDPI screens), clamped to the picture.
Point picture_pixel(Point window_point, Size window, Size drawable, Size picture);

}  // namespace pc::sdl
