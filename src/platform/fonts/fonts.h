// Glyph tables generated at build time from Debian's font packages.
#pragma once

#include <array>
#include <cstdint>

namespace fonts {

// 8 x 8 glyphs of the 256 CP437 codes, 8 row bytes each, bit 7 the leftmost pixel.
extern const std::array<uint8_t, 256 * 8> BITMAP_8X8;
// 8 x 16 glyphs of the 256 CP437 codes for the text screen in a window.
extern const std::array<uint8_t, 256 * 16> BITMAP_8X16;

// Stroked fonts. Coordinates are in half units of the Hershey design grid, x to the
// right of the glyph's origin, y downwards: capitals stand from CAP_TOP to BASELINE,
// descenders reach DESCENT_BOTTOM. A line of text is LINE_UNITS high.
inline constexpr int CAP_TOP = -24;
inline constexpr int BASELINE = 18;
inline constexpr int DESCENT_BOTTOM = 32;
inline constexpr int LINE_UNITS = DESCENT_BOTTOM - CAP_TOP;

enum StrokeFlag : uint8_t {
    STROKE_START = 1,  // the pen is lifted before this point
    STROKE_FILL = 2,   // on a start point: the stroke is a closed polygon to fill
};

struct StrokePoint {
    int8_t x;
    int8_t y;
    uint8_t flags;
};

// A glyph advances by right - left; its points are points[first, first + count).
struct StrokeGlyph {
    int8_t left;
    int8_t right;
    uint16_t first;
    uint16_t count;
};

struct StrokeFont {
    const StrokeGlyph* glyphs;  // 256, by CP437 code
    const StrokePoint* points;
};

extern const StrokeFont TRIPLEX;     // Hershey roman triplex
extern const StrokeFont SMALL;       // Hershey roman simplex
extern const StrokeFont SANS_SERIF;  // Hershey futura light
extern const StrokeFont SCRIPT;      // Hershey script complex

}  // namespace fonts
