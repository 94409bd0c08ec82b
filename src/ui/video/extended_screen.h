// The extended 256-colour graph screen as the graph module uses it ("/S:0" to
// "/S:3"): opened for a width, drawn by pixels and lines in palette indices, closed
// back to text mode. The graph module sets its own graphics mode again afterwards.
//
//   ui::video::ScreenSize size = ui::video::open_extended_screen(800);
//   ui::video::load_palette_block(ui::video::build_palette(), 0, 256);
//   ui::video::draw_line(1, 1, size.width, 1, 220);
//   ui::video::put_pixel(x, y, 9);
//   ...
//   ui::video::close_extended_screen();
#pragma once

#include <cstdint>

#include "ui/video/palette.h"

namespace ui::video {

struct ScreenSize {
    int width = 0;
    int height = 0;  // 0 when the detected chip has no mode of its own: nothing is drawn
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// Detects the adapter (the first time only) and sets its 256-colour mode of the width
// (640, 800, 1024 or 1280), or the 360 x 480 mode when no chip or VESA BIOS was
// found. Each call sets the mode again, which also loads the BIOS's default DAC.
ScreenSize open_extended_screen(int width);
// The size of the mode the last open set.
ScreenSize screen_size();
// A pixel, or a line of max(|dx|, |dy|) + 1 pixels, through the open mode's pixel
// routine; what falls outside the mode is dropped.
void put_pixel(int x, int y, uint8_t colour);
void draw_line(int x1, int y1, int x2, int y2, uint8_t colour);
// BIOS mode 3.
void close_extended_screen();

}  // namespace ui::video
