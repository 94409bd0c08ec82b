// Pixels and lines on the 256-colour modes, by the mode's row table.
#pragma once

#include <cstdint>

namespace ui::video {

using PixelRoutine = void (*)(int x, int y, uint8_t colour);

// Chip and VESA modes: selects the pixel's bank when it is not the current one.
void put_pixel_banked(int x, int y, uint8_t colour);
// The 360 x 480 mode: the plane of x through the map mask.
void put_pixel_planar(int x, int y, uint8_t colour);
// Bresenham: max(|dx|, |dy|) + 1 points from (x1, y1) to (x2, y2), each through plot.
void draw_line(int x1, int y1, int x2, int y2, uint8_t colour, PixelRoutine plot);

}  // namespace ui::video
