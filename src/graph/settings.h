// The graph settings that live for the whole program run, the resolution table and
// the world the graphs are drawn in.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace graph {

struct Settings {
    int16_t grid_lines = 1;
    int16_t show_cursor = 1;
    int16_t show_fixed_cursor = 1;
    int16_t show_names = 1;
    int16_t show_resolution = 1;
    int16_t x_factor = 1;  // units of x per grid unit, 1 .. 10000
    int16_t y_factor = 1;
    int16_t level = 40;  // 10 SUPER, 20 HIGH, 30 MEDIUM, 40 LOW
    double x_samples = 640;
    double y_samples = 480;
};

inline constexpr int16_t FACTOR_MIN = 1;
inline constexpr int16_t FACTOR_MAX = 10000;

struct Resolution {
    std::string_view name;
    int x_samples;
    int y_samples;
    int16_t level;
};

// By the choice typed in the resolution dialog, 1 .. 4.
inline constexpr std::array<Resolution, 4> RESOLUTIONS = {{
    {"LOW", 640, 480, 40},
    {"MEDIUM", 1280, 960, 30},
    {"HIGH", 2560, 1920, 20},
    {"SUPER", 10240, 7680, 10},
}};

// The largest sample counts, which the sample arrays hold.
inline constexpr int MAX_X_SAMPLES = 10240;
inline constexpr int MAX_Y_SAMPLES = 7680;

void apply_resolution(Settings& s, int choice);
// "LOW" for any level that is not one of the other three.
std::string_view resolution_name(int16_t level);

// The screen and the x and y ranges in grid units.
struct World {
    int width = 640;
    int height = 480;
    double xmin = -16, xmax = 16;
    double ymin = -12, ymax = 12;

    int centre_x() const { return width / 2; }
    int centre_y() const { return height / 2; }
    int xcount() const;  // grid units across: 32 on the 640-wide screen
    int ycount() const;  // 24 on the 480-high screen
};

// The world of an extended screen of the given size.
World world_for_screen(int width, int height);

}  // namespace graph
