// Drawing a graph through a plotter: the grid, the axes and their ticks, and one
// pixel per sample. A plotter is the pixel routine and the line drawing of one
// kind of screen; coordinates are relative to the drawing area.
#pragma once

#include <span>

#include "graph/grid.h"
#include "graph/interrupt.h"
#include "graph/settings.h"

namespace graph {

class Plotter {
  public:
    virtual ~Plotter() = default;
    // Points outside the drawing area are dropped.
    virtual void pixel(int x, int y, int colour) = 0;
    virtual void line(int x1, int y1, int x2, int y2, int colour) = 0;
};

enum Colour {
    COLOUR_F = 9,
    COLOUR_F_INVERSE = 12,
    COLOUR_G = 2,
    COLOUR_G_INVERSE = 3,
    COLOUR_AXES = 15,
    COLOUR_AXIS_LETTERS = 14,
    COLOUR_GRID = 6,
    COLOUR_BACKGROUND = 11,
    COLOUR_EXTENDED_BORDER = 220,  // the grid's top and left lines
    COLOUR_EXTENDED_GRID = 130,
    COLOUR_EXTENDED_AXES = 4,
};

// The grid (when on), the axes and the ticks of the 16-colour screen.
void draw_grid_and_axes(const World& w, const Settings& s, Plotter& plotter);
// The same on the extended screen, whose plotter takes screen pixels.
void draw_extended_grid_and_axes(const World& w, const Settings& s, Plotter& plotter);

// One pixel per sample; false when the break check cancelled.
bool plot_function(const World& w, const Settings& s, std::span<const float> samples, int colour,
                   Plotter& plotter, Interrupt& interrupt);
bool plot_inverse(const World& w, const Settings& s, std::span<const float> samples, int colour,
                  Plotter& plotter, Interrupt& interrupt);

}  // namespace graph
