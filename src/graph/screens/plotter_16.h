// The plotter of the calculator's 640 x 480 16-colour screen: the kernel's pixel
// and line operations inside the graph's frame.
#pragma once

#include "graph/plot.h"

namespace graph {

class Plotter16 : public Plotter {
  public:
    void pixel(int x, int y, int colour) override;
    void line(int x1, int y1, int x2, int y2, int colour) override;
};

}  // namespace graph
