#include "graph/plot.h"

namespace graph {

void draw_grid_and_axes(const World& w, const Settings& s, Plotter& plotter) {
    const int width = w.width, height = w.height;
    if (s.grid_lines) {
        plotter.line(1, 1, width, 1, COLOUR_GRID);
        for (int y = 20; y <= height; y += 20) plotter.line(1, y, width, y, COLOUR_GRID);
        plotter.line(1, 1, 1, height, COLOUR_GRID);
        for (int x = 20; x <= width; x += 20) plotter.line(x, 1, x, height, COLOUR_GRID);
    }
    const int cx = w.centre_x(), cy = w.centre_y();
    plotter.line(cx, 1, cx, height, COLOUR_AXES);
    plotter.line(1, cy, width, cy, COLOUR_AXES);
    for (const Tick& tick : y_ticks(w, s))
        plotter.line(cx - 2, tick.position, cx + 2, tick.position, COLOUR_AXES);
    for (const Tick& tick : x_ticks(w, s))
        plotter.line(tick.position, cy - 2, tick.position, cy + 2, COLOUR_AXES);
}

void draw_extended_grid_and_axes(const World& w, const Settings& s, Plotter& plotter) {
    const int width = w.width, height = w.height;
    const std::vector<int> rows = extended_lines(height), columns = extended_lines(width);
    if (s.grid_lines) {
        plotter.line(1, 1, width, 1, COLOUR_EXTENDED_BORDER);
        for (std::size_t i = 1; i < rows.size(); ++i)
            plotter.line(1, rows[i], width, rows[i], COLOUR_EXTENDED_GRID);
        plotter.line(1, 1, 1, height, COLOUR_EXTENDED_BORDER);
        for (std::size_t i = 1; i < columns.size(); ++i)
            plotter.line(columns[i], 1, columns[i], height, COLOUR_EXTENDED_GRID);
    }
    const int cx = w.centre_x(), cy = w.centre_y();
    plotter.line(cx, 1, cx, height, COLOUR_EXTENDED_AXES);
    plotter.line(1, cy, width, cy, COLOUR_EXTENDED_AXES);
    for (const int x : columns) plotter.line(x, cy - 2, x, cy + 2, COLOUR_EXTENDED_AXES);
    for (const int y : rows) plotter.line(cx - 2, y, cx + 2, y, COLOUR_EXTENDED_AXES);
}

bool plot_function(const World& w, const Settings& s, std::span<const float> samples, int colour,
                   Plotter& plotter, Interrupt& interrupt) {
    const PixelMap map(w, s);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (interrupt.cancelled()) return false;
        if (const auto p = map.function_pixel(int(i), samples[i]))
            plotter.pixel(p->x, p->y, colour);
    }
    return true;
}

bool plot_inverse(const World& w, const Settings& s, std::span<const float> samples, int colour,
                  Plotter& plotter, Interrupt& interrupt) {
    const PixelMap map(w, s);
    for (std::size_t j = 0; j < samples.size(); ++j) {
        if (interrupt.cancelled()) return false;
        if (const auto p = map.inverse_pixel(int(j), samples[j])) plotter.pixel(p->x, p->y, colour);
    }
    return true;
}

}  // namespace graph
