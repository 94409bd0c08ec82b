// The plotter of the extended 256-colour screen: the video layer's pixel routine and
// line drawing of the mode that is set, in screen pixels.
#pragma once

#include "graph/plot.h"

namespace graph {

class PlotterExtended : public Plotter {
  public:
    void pixel(int x, int y, int colour) override;
    void line(int x1, int y1, int x2, int y2, int colour) override;
};

}  // namespace graph
