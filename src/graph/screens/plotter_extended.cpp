#include "graph/screens/plotter_extended.h"

#include "ui/video/extended_screen.h"

namespace graph {

void PlotterExtended::pixel(int x, int y, int colour) {
    ui::video::put_pixel(x, y, uint8_t(colour));
}

void PlotterExtended::line(int x1, int y1, int x2, int y2, int colour) {
    ui::video::draw_line(x1, y1, x2, y2, uint8_t(colour));
}

}  // namespace graph
