#include "graph/grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace graph {

SampleGrid sample_grid(const World& w, const Settings& s) {
    SampleGrid g;
    g.nx = int(s.x_samples);
    g.ny = int(s.y_samples);
    const long double fx = s.x_factor, fy = s.y_factor;
    g.x0 = fx * w.xmin;
    g.dx = (std::fabs(std::trunc(fx * w.xmin)) + fx * w.xmax) / s.x_samples;
    g.y0 = fy * w.ymax;
    g.dy = (std::fabs(std::trunc(fy * w.ymin)) + fy * w.ymax) / s.y_samples;
    return g;
}

PixelMap::PixelMap(const World& w, const Settings& s)
    : samples_per_column_(s.x_samples / w.width),
      samples_per_row_(s.y_samples / w.height),
      top_(double(s.y_factor) * w.ymax),
      // Pixels per unit: the samples per unit over the samples per row (or column),
      // reduced so that whole units land on whole pixels. By rows, not columns, so
      // that screens other than 4:3 keep the curve on its axes.
      y_scale_(double(w.height) / (w.ycount() * s.y_factor)),
      right_(double(s.x_factor) * w.xmax),
      x_scale_(double(w.width) / (w.xcount() * s.x_factor)),
      width_(w.width),
      height_(w.height) {}

std::optional<Point> PixelMap::function_point(int i, float value) const {
    const double py = (top_ - value) * y_scale_;
    if (!(py >= 0 && py <= height_)) return std::nullopt;  // NaN too
    return Point{i / samples_per_column_, py};
}

std::optional<Point> PixelMap::inverse_point(int j, float value) const {
    const double px = width_ - (right_ - value) * x_scale_;
    if (!(px >= 0 && px <= width_)) return std::nullopt;
    return Point{px, j / samples_per_row_};
}

namespace {

std::optional<Pixel> truncated(std::optional<Point> p) {
    if (!p) return std::nullopt;
    return Pixel{int(std::trunc(p->x)), int(std::trunc(p->y))};
}

}  // namespace

std::optional<Pixel> PixelMap::function_pixel(int i, float value) const {
    return truncated(function_point(i, value));
}

std::optional<Pixel> PixelMap::inverse_pixel(int j, float value) const {
    return truncated(inverse_point(j, value));
}

std::vector<Tick> y_ticks(const World& w, const Settings& s) {
    std::vector<Tick> ticks;
    for (int i = 0; i <= w.ycount(); ++i) {
        const double unit = w.ymax - i;
        std::string label;
        if (unit != 0) label = std::to_string(long(std::trunc(unit * s.y_factor)));
        ticks.push_back({i * (w.height / 24), label});
    }
    return ticks;
}

std::vector<Tick> x_ticks(const World& w, const Settings& s) {
    std::vector<Tick> ticks;
    for (int i = 0; i <= w.xcount(); ++i)
        ticks.push_back(
            {i * (w.width / 32), std::to_string(long(std::trunc((i + w.xmin) * s.x_factor)))});
    return ticks;
}

std::vector<int> extended_lines(int size) {
    const int units = 2 * (size / 40);
    std::vector<int> lines;
    // The whole product first: an integer step would drift off the curve's units where
    // the side is no multiple of the unit count (1024 over 50).
    for (int i = 0; i <= units && units > 0; ++i) lines.push_back(i * size / units);
    return lines;
}

CursorPoint cursor_point(const World& w, const Settings& s, int mx, int my) {
    const double x_unit = double(w.width) / (w.xcount() * s.x_factor);
    const double y_unit = double(w.height) / (w.ycount() * s.y_factor);
    return {((mx - 1) - w.centre_x()) / x_unit, (w.centre_y() - (my - 1)) / y_unit};
}

std::string ReadoutLine::next(const std::string& text) {
    widest_ = std::max(widest_, text.size());
    return text + std::string(widest_ - text.size(), ' ');
}

std::string cursor_text(CursorPoint p) {
    // A zero shows without a sign.
    char text[96];
    std::snprintf(text, sizeof text, "X = %0.4f, Y = %0.4f     ", p.x == 0 ? 0.0 : p.x,
                  p.y == 0 ? 0.0 : p.y);
    return text;
}

}  // namespace graph
