// Where samples are taken and where they land on the screen: the sample grid, the
// pixel of each sample, the axes' ticks and labels and the cursor's coordinates.
// Pixels are relative to the drawing area inside the frame, whose (0,0) is screen
// pixel (1,1).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graph/settings.h"

namespace graph {

struct SampleGrid {
    long double x0 = 0, dx = 0;  // x_k = x0 + k dx
    long double y0 = 0, dy = 0;  // y_n = y0 - n dy, the top row first
    int nx = 0, ny = 0;

    long double x(int k) const { return x0 + k * dx; }
    long double y(int n) const { return y0 - n * dy; }
};

SampleGrid sample_grid(const World& w, const Settings& s);

struct Pixel {
    int x, y;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// A place on the drawing area between pixels: a pixel is the point truncated.
struct Point {
    double x, y;
};

// The pixel of a sample of F or of the inverse; nothing above, below or beside the
// screen.
class PixelMap {
  public:
    PixelMap(const World& w, const Settings& s);
    std::optional<Pixel> function_pixel(int i, float value) const;
    std::optional<Pixel> inverse_pixel(int j, float value) const;
    // The same places unrounded, for a drawing in vectors.
    std::optional<Point> function_point(int i, float value) const;
    std::optional<Point> inverse_point(int j, float value) const;

  private:
    double samples_per_column_, samples_per_row_;
    double top_, y_scale_;
    double right_, x_scale_;
    int width_, height_;
};

struct Tick {
    int position;       // row of a y tick, column of an x tick
    std::string label;  // empty where none is written
};

std::vector<Tick> y_ticks(const World& w, const Settings& s);
std::vector<Tick> x_ticks(const World& w, const Settings& s);

// The grid lines and ticks of the extended screen across a side of size pixels:
// 2 x (size / 40) grid units of size / (2 x (size / 40)) pixels each, the position of
// line i (0 .. 2 x (size / 40)) being that real product truncated. Empty below 40.
std::vector<int> extended_lines(int size);

struct CursorPoint {
    double x, y;
};

// The world point under screen pixel (mx, my).
CursorPoint cursor_point(const World& w, const Settings& s, int mx, int my);
std::string cursor_text(CursorPoint p);

// One line of the readout, written over and over in the same place: each text
// is padded with blanks to the widest one written before, so that no digit of a
// longer text stays behind a shorter one.
class ReadoutLine {
  public:
    std::string next(const std::string& text);

  private:
    std::size_t widest_ = 0;
};

}  // namespace graph
