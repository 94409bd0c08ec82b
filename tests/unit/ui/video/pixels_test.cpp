/*
 * Tests which points draw_line visits and in what order, with no screen involved: the line goes
 * through a callback that collects its points instead of drawing them.
 */
#include "ui/video/pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using ui::video::draw_line;

// Kept outside the functions because record_point is passed as a plain function and can capture
// nothing; line() empties it before each use.
std::vector<std::pair<int, int>> points;
void record_point(int x, int y, uint8_t colour) {
    EXPECT_EQ(colour, 42);
    points.emplace_back(x, y);
}

std::vector<std::pair<int, int>> line(int x1, int y1, int x2, int y2) {
    points.clear();
    draw_line(x1, y1, x2, y2, 42, record_point);
    return points;
}

TEST(DrawLineTest, ALineHasMaxOfDxDyPlusOnePointsFromEndToEnd) {
    struct Case {
        int x1, y1, x2, y2;
    };
    for (Case c : {Case{0, 0, 0, 0},
                   {0, 0, 9, 0},
                   {3, 8, 3, -4},
                   {0, 0, 5, 5},
                   {10, 2, -7, 9},
                   {-3, -3, 4, 20},
                   {639, 479, 0, 0},
                   {5, 0, 0, 2}}) {
        auto p = line(c.x1, c.y1, c.x2, c.y2);
        // From (10, 2) to (-7, 9) the distances are 17 and 7, which makes 18 points.
        std::size_t expected =
            std::size_t(std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1))) + 1;
        // Fatal on failure, because front() and back() below need a point to refer to.
        ASSERT_EQ(p.size(), expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
        EXPECT_EQ(p.front(), std::pair(c.x1, c.y1));
        EXPECT_EQ(p.back(), std::pair(c.x2, c.y2));
        // Neighbours differ by at most one on each axis, so the line has no gaps.
        for (std::size_t i = 1; i < p.size(); ++i) {
            EXPECT_LE(std::abs(p[i].first - p[i - 1].first), 1);
            EXPECT_LE(std::abs(p[i].second - p[i - 1].second), 1);
        }
    }
}

TEST(DrawLineTest, TheShortAxisStepsWhenItsAccumulatorReachesTheLongOne) {
    using P = std::pair<int, int>;
    // Each step in x adds 2 to the accumulator. It reaches 4 at x = 2 and again at x = 4, and y
    // steps there.
    EXPECT_EQ(line(0, 0, 4, 2), (std::vector<P>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}));
    EXPECT_EQ(line(0, 0, -1, 3), (std::vector<P>{{0, 0}, {0, 1}, {0, 2}, {-1, 3}}));
}

}  // namespace
