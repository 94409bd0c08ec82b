// The sample grid, the pixel of each sample, the axes' labels and the cursor's
// coordinates on the 640 x 480 screen, and the mapping and grid of the extended ones.
#include "graph/grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace graph {
namespace {

// Checks the arithmetic that links world units, sample indices and screen pixels. World gives the
// visible range, Settings the axis factors and sample counts, and sample_grid, PixelMap, the tick
// functions and cursor_point combine the two. The helper here builds Settings with the given
// factors and leaves the rest at the defaults, which give 640 by 480 samples. Tests that need
// another resolution call apply_resolution before they build a grid or map from the settings.
Settings factors(int x, int y) {
    Settings s;
    s.x_factor = int16_t(x);
    s.y_factor = int16_t(y);
    return s;
}

// Each half axis has one unit per 40 pixels of the full size, rounded down: 1024 / 40 = 25.6 gives
// 25 and 768 / 40 = 19.2 gives 19. The count is both halves together, so 50 for the width.
TEST(WorldTest, DefaultAndExtendedRanges) {
    const World w;
    EXPECT_EQ(w.xcount(), 32);
    EXPECT_EQ(w.ycount(), 24);
    EXPECT_EQ(w.centre_x(), 320);
    EXPECT_EQ(w.centre_y(), 240);
    const World wide = world_for_screen(1024, 768);
    EXPECT_EQ(wide.xmin, -25);
    EXPECT_EQ(wide.xmax, 25);
    EXPECT_EQ(wide.ymax, 19);
    EXPECT_EQ(wide.xcount(), 50);
}

// A step is the factored range over the sample count: with factor 10, 320 / 640 = 0.5. Resolution
// 4 with y factor 2 gives 48 / 7680. Rows start at the top, so y0 is the positive end, 12 times
// the factor.
TEST(SampleGridTest, SpansTheFactoredRangeFromTheLeftAndTheTop) {
    struct Case {
        int fx, fy, resolution;
        long double x0, dx, y0, dy;
    };
    for (const Case& c :
         {Case{1, 1, 1, -16, 0.05L, 12, 0.05L}, Case{10, 1, 1, -160, 0.5L, 12, 0.05L},
          Case{1, 2, 4, -16, 32.0L / 10240, 24, 48.0L / 7680}}) {
        Settings s = factors(c.fx, c.fy);
        // Sets the sample counts in s, so it has to come before sample_grid reads them.
        apply_resolution(s, c.resolution);
        const SampleGrid g = sample_grid(World{}, s);
        EXPECT_EQ(g.x0, c.x0);
        // The steps are compared as doubles, which lets the last long double bits differ; the
        // starting points must match exactly.
        EXPECT_DOUBLE_EQ(double(g.dx), double(c.dx));
        EXPECT_EQ(g.y0, c.y0);
        EXPECT_DOUBLE_EQ(double(g.dy), double(c.dy));
        EXPECT_EQ(g.nx, s.x_samples);
    }
}

TEST(PixelMapTest, TheDiagonalRunsThroughTheCentreTwentyPixelsAUnit) {
    const Settings s = factors(1, 1);
    const SampleGrid g = sample_grid(World{}, s);
    const PixelMap map(World{}, s);
    // F(x) = x: the origin and x = 1.
    EXPECT_EQ(map.function_pixel(320, float(g.x(320))), (Pixel{320, 240}));
    EXPECT_NEAR(double(g.x(340)), 1.0, 1e-12);
    // One unit is 20 pixels and rows grow downwards, so the value 1 lies at 240 - 20 = 220.
    EXPECT_EQ(map.function_pixel(340, float(g.x(340))), (Pixel{340, 220}));
}

// A function value is limited by the half height of 12 and an inverse value by the half width of
// 16. Infinities and nan have no pixel either, so a caller has to test the optional before using
// it.
TEST(PixelMapTest, SamplesOffTheScreenOrNotANumberAreNotDrawn) {
    Settings s = factors(1, 1);
    const PixelMap map(World{}, s);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float v : {12.01f, -12.01f, 1e10f, inf, -inf, nan})
        EXPECT_FALSE(map.function_pixel(0, v)) << v;
    for (float v : {16.01f, -16.01f, 1e10f, inf, -inf, nan})
        EXPECT_FALSE(map.inverse_pixel(0, v)) << v;
    // The limits themselves are still drawn. An inverse value of 16 lands on x = 640, one past
    // column 639.
    EXPECT_EQ(map.function_pixel(0, 12), (Pixel{0, 0}));
    EXPECT_EQ(map.inverse_pixel(479, -16), (Pixel{0, 479}));
    EXPECT_EQ(map.inverse_pixel(0, 16), (Pixel{640, 0}));
}

// 10240 samples over 640 columns is 16 a column, rounded down: 15 / 16 is column 0 and 10239 / 16
// is column 639. The row of a value does not depend on the resolution, so 1 stays on row 220.
TEST(PixelMapTest, SuperPutsSixteenSamplesOnAColumn) {
    Settings s = factors(1, 1);
    apply_resolution(s, 4);
    const PixelMap map(World{}, s);
    EXPECT_EQ(map.function_pixel(15, 0)->x, 0);
    EXPECT_EQ(map.function_pixel(16, 0)->x, 1);
    EXPECT_EQ(map.function_pixel(10239, 0)->x, 639);
    EXPECT_EQ(map.inverse_pixel(7679, 0)->y, 479);
    EXPECT_EQ(map.function_pixel(0, 1)->y, 220);
}

// On screens of other shapes than 4:3 the curve stays on its own axes: the origin
// lands on the centre and a unit is the screen's own pixels per grid unit both ways.
TEST(PixelMapTest, FunctionAndInverseStayOnTheAxesOfEveryScreenShape) {
    struct Case {
        int width, height, resolution;
        Pixel origin;
        int unit_row;    // row of the value 1
        int bottom_row;  // row of the last inverse sample
    };
    // For 1280 by 1024 a vertical unit is 1024 / 50 = 20.48 pixels, so the value 1 is at 512 -
    // 20.48, cut to 491. The last of 480 inverse samples is at 479 * 1024 / 480, cut to 1021; with
    // 7680 samples the same edge reaches 1023.
    for (const Case& c :
         {Case{1280, 1024, 1, {640, 512}, 491, 1021}, Case{1280, 1024, 4, {640, 512}, 491, 1023},
          Case{360, 480, 1, {180, 240}, 220, 479}, Case{1024, 768, 2, {512, 384}, 363, 767},
          Case{800, 600, 3, {400, 300}, 280, 599}}) {
        const World w = world_for_screen(c.width, c.height);
        Settings s = factors(1, 1);
        apply_resolution(s, c.resolution);
        const SampleGrid g = sample_grid(w, s);
        const PixelMap map(w, s);
        const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height) +
                               " resolution " + std::to_string(c.resolution);
        // F(x) = x at x = 0, and the inverse of y = 0 at row y = 0.
        const int k0 = g.nx / 2, n0 = g.ny / 2;
        // The ranges are symmetric and the counts even, so the middle index is zero up to
        // rounding.
        EXPECT_NEAR(double(g.x(k0)), 0, 1e-12) << at;
        EXPECT_NEAR(double(g.y(n0)), 0, 1e-12) << at;
        EXPECT_EQ(map.function_pixel(k0, 0), c.origin) << at;
        EXPECT_EQ(map.inverse_pixel(n0, 0), c.origin) << at;
        EXPECT_EQ(map.function_pixel(k0, 1)->y, c.unit_row) << at;
        EXPECT_EQ(map.inverse_pixel(g.ny - 1, 0)->y, c.bottom_row) << at;
    }
}

// There is a line at both ends, hence one more than the units: 1024 pixels hold 50 units and 51
// lines.
TEST(ExtendedLinesTest, StepsByTheRealUnitSoTheLastLineIsTheEdge) {
    struct Case {
        int size;
        std::vector<int> some;  // lines 0, 1, the middle one and the last
    };
    for (const Case& c : {Case{640, {0, 20, 320, 640}}, Case{600, {0, 20, 300, 600}},
                          Case{1024, {0, 20, 512, 1024}}, Case{768, {0, 20, 384, 768}},
                          Case{360, {0, 20, 180, 360}}}) {
        const std::vector<int> lines = extended_lines(c.size);
        // The count must hold before the lines are indexed below.
        ASSERT_EQ(lines.size(), std::size_t(2 * (c.size / 40) + 1)) << c.size;
        EXPECT_EQ((std::vector<int>{lines[0], lines[1], lines[lines.size() / 2], lines.back()}),
                  c.some)
            << c.size;
    }
    // 1024 over 50 units: 20.48 pixels a unit, truncated.
    EXPECT_EQ(extended_lines(1024)[3], 61);
    // Each line is cut from its own product, 49 * 20.48 = 1003.52. Adding up steps of 20 would
    // give 980 and miss the edge.
    EXPECT_EQ(extended_lines(1024)[49], 1003);
    EXPECT_TRUE(extended_lines(0).empty());
    // Under 40 pixels there is no whole unit, and the result is empty rather than a single line.
    EXPECT_TRUE(extended_lines(39).empty());
}

// The zero tick on the y axis stays in the list with an empty label, so index 12 is still position
// 240. Labels are units times the factor: 12 * 3 = 36 at the top, and steps of 10 from -160 on the
// x axis.
TEST(AxesTest, YLabelsLeaveOutZeroAndXLabelsKeepIt) {
    const auto y = y_ticks(World{}, factors(1, 3));
    ASSERT_EQ(y.size(), 25u);
    EXPECT_EQ(y[0].label, "36");
    EXPECT_EQ(y[0].position, 0);
    EXPECT_EQ(y[12].label, "");
    EXPECT_EQ(y[12].position, 240);
    EXPECT_EQ(y[24].label, "-36");
    const auto x = x_ticks(World{}, factors(10, 1));
    ASSERT_EQ(x.size(), 33u);
    EXPECT_EQ(x[0].label, "-160");
    EXPECT_EQ(x[1].label, "-150");
    EXPECT_EQ(x[16].label, "0");
    EXPECT_EQ(x[16].position, 320);
    EXPECT_EQ(x[32].label, "160");
}

// The mouse position is one more than the pixel, so 321, 241 is the origin. World x is (mx - 1 -
// 320) / 20 times the factor: 322 at factor 25 gives 1.25. The five spaces at the end belong to
// the expected text.
TEST(CursorTest, ReadsWorldCoordinatesAtEveryFactor) {
    struct Case {
        int fx, fy, mx, my;
        double x, y;
        const char* text;
    };
    for (const Case& c : {
             Case{1, 1, 321, 241, 0, 0, "X = 0.0000, Y = 0.0000     "},
             Case{1, 1, 341, 221, 1, 1, "X = 1.0000, Y = 1.0000     "},
             // From X factor 25 on a unit is less than a pixel.
             Case{25, 1, 322, 241, 1.25, 0, "X = 1.2500, Y = 0.0000     "},
             Case{10000, 10000, 1, 1, -160000, 120000, "X = -160000.0000, Y = 120000.0000     "},
         }) {
        const CursorPoint p = cursor_point(World{}, factors(c.fx, c.fy), c.mx, c.my);
        EXPECT_DOUBLE_EQ(p.x, c.x);
        EXPECT_DOUBLE_EQ(p.y, c.y);
        EXPECT_EQ(cursor_text(p), c.text);
    }
}

}  // namespace
}  // namespace graph
