// Stroke glyphs as the generator builds them, in half units of the Hershey grid.
#pragma once

#include <vector>

namespace fontgen {

struct Point {
    int x = 0;
    int y = 0;
};

struct Stroke {
    std::vector<Point> points;
    bool fill = false;
};

struct Glyph {
    int left = 0;
    int right = 0;
    std::vector<Stroke> strokes;

    bool empty() const { return strokes.empty(); }
    int width() const { return right - left; }
};

// The glyph moved by (dx, dy); its advance box moves with it.
Glyph translated(Glyph glyph, int dx, int dy);
// The glyph scaled by num/den about the point (0, centre_y), rounding to the grid.
Glyph scaled(Glyph glyph, int num, int den, int centre_y);
// The glyph turned by half a turn about its advance box's centre and the capital
// height's middle (¿ from ?, ¡ from !).
Glyph turned(Glyph glyph);
// `extra` drawn over `base`, centred on the base's advance box; the advance is the base's.
Glyph overlaid(Glyph base, const Glyph& extra);
// `first` followed by `second`.
Glyph joined(Glyph first, const Glyph& second);

}  // namespace fontgen
