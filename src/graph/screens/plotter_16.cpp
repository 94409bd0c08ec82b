#include "graph/screens/plotter_16.h"

#include "platform/gfx/graphics.h"

namespace graph {

void Plotter16::pixel(int x, int y, int colour) {
    gfx::putpixel(x, y, colour);
}

void Plotter16::line(int x1, int y1, int x2, int y2, int colour) {
    gfx::setcolor(colour);
    gfx::line(x1, y1, x2, y2);
}

}  // namespace graph
