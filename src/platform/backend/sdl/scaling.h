// Where the picture goes in the window: integer-scaled and centred where the window
// holds it, made smaller (its aspect kept, letterboxed) where it does not; the way
// back from a window point to the picture pixel under it; the window's size for a
// picture on a screen.
#pragma once

namespace pc::sdl {

inline constexpr int MAX_SCALE = 4;

struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Placement {
    int x = 0, y = 0;           // top-left corner of the picture in drawable pixels
    int width = 0, height = 0;  // its size there
    int scale = 1;              // drawable pixels per picture pixel; 0 when made smaller
    friend bool operator==(const Placement&, const Placement&) = default;
};

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The largest factor up to MAX_SCALE at which the picture fits the area; at least 1.
int fitting_scale(Size picture, Size area);
// The window for a picture at scale, within area: a smaller integer scale where the
// area does not hold it, and below 1 (the aspect kept) where even scale 1 does not.
Size window_size_for(Size picture, int scale, Size area);
// The picture at the largest integer scale that fits the drawable, centred; smaller
// than itself where the drawable is.
Placement place_picture(Size picture, Size drawable);
// The picture pixel under a window point (window coordinates may differ from drawable
// pixels on HiDPI screens), clamped to the picture.
Point picture_pixel(Point window_point, Size window, Size drawable, Size picture);

}  // namespace pc::sdl
