// The grid and axes of the extended screen as lines handed to a plotter.
#include "graph/plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace graph {
namespace {

struct Line {
    int x1, y1, x2, y2, colour;
    // Compares all five fields, so a line with the right ends in the wrong colour does not match.
    friend bool operator==(const Line&, const Line&) = default;
};

class RecordingPlotter : public Plotter {
  public:
    // Kept in drawing order, which lets a test ask which line came first.
    std::vector<Line> lines;
    void pixel(int, int, int) override {}
    void line(int x1, int y1, int x2, int y2, int colour) override {
        lines.push_back({x1, y1, x2, y2, colour});
    }
};

std::vector<Line> extended_lines_of(int width, int height, bool grid) {
    // Everything but the grid switch stays at its default.
    Settings s;
    s.grid_lines = grid;
    RecordingPlotter plotter;
    draw_extended_grid_and_axes(world_for_screen(width, height), s, plotter);
    return plotter.lines;
}

// Columns of the vertical grid lines and of the x ticks, rows likewise.
struct Marks {
    // Sets drop repeated positions and sort the rest, so size() counts distinct marks and rbegin()
    // is the one furthest right or down.
    std::set<int> grid_columns, grid_rows, tick_columns, tick_rows;
};

Marks marks_of(const std::vector<Line>& lines) {
    Marks m;
    for (const Line& l : lines) {
        if (l.colour == COLOUR_EXTENDED_GRID && l.x1 == l.x2) m.grid_columns.insert(l.x1);
        if (l.colour == COLOUR_EXTENDED_GRID && l.y1 == l.y2) m.grid_rows.insert(l.y1);
        // A tick is told from the axis of the same colour by its length: it spans exactly 4 pixels
        // across the axis, while the axis runs over the whole screen. An x tick is vertical and is
        // recorded by its column.
        if (l.colour == COLOUR_EXTENDED_AXES && l.y2 - l.y1 == 4) m.tick_columns.insert(l.x1);
        if (l.colour == COLOUR_EXTENDED_AXES && l.x2 - l.x1 == 4) m.tick_rows.insert(l.y1);
    }
    return m;
}

TEST(ExtendedAxesTest, TicksStayOnTheGridAndOnTheAxesAtEveryScreen) {
    struct Case {
        int width, height;
    };
    for (const Case& c :
         {Case{640, 480}, Case{800, 600}, Case{1024, 768}, Case{1280, 1024}, Case{360, 480}}) {
        const Marks m = marks_of(extended_lines_of(c.width, c.height, true));
        const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
        // Integer division drops the part of a step that does not fit. Width 1024 gives 2 * 25 + 1
        // = 51 ticks, and width 360 gives 2 * 9 + 1 = 19.
        EXPECT_EQ(m.tick_columns.size(), std::size_t(2 * (c.width / 40) + 1)) << at;
        EXPECT_EQ(m.tick_rows.size(), std::size_t(2 * (c.height / 40) + 1)) << at;
        // Every tick but the one at the border (0) sits on a grid line, the middle
        // ones on the axes and the last at the screen's edge.
        for (int x : m.tick_columns) EXPECT_TRUE(x == 0 || m.grid_columns.count(x)) << at << x;
        for (int y : m.tick_rows) EXPECT_TRUE(y == 0 || m.grid_rows.count(y)) << at << y;
        EXPECT_TRUE(m.tick_columns.count(c.width / 2)) << at;
        EXPECT_TRUE(m.tick_rows.count(c.height / 2)) << at;
        // The sets are ordered, so the last element is the largest position; it has to equal the
        // full width, not width - 1.
        EXPECT_EQ(*m.tick_columns.rbegin(), c.width) << at;
        EXPECT_EQ(*m.tick_rows.rbegin(), c.height) << at;
    }
}

TEST(ExtendedAxesTest, BorderGridAxesInTheirColoursAndNoGridWhenOff) {
    const std::vector<Line> lines = extended_lines_of(1024, 768, true);
    ASSERT_GE(lines.size(), 4u);
    // The border's top edge is drawn before anything else, and its coordinates run from 1 up to
    // and including the width.
    EXPECT_EQ(lines.front(), (Line{1, 1, 1024, 1, COLOUR_EXTENDED_BORDER}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), Line{1, 1, 1, 768, COLOUR_EXTENDED_BORDER}),
              lines.end());
    // The vertical axis stands at half the width, 1024 / 2 = 512, and the horizontal one below at
    // 768 / 2 = 384.
    EXPECT_NE(std::find(lines.begin(), lines.end(), Line{512, 1, 512, 768, COLOUR_EXTENDED_AXES}),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), Line{1, 384, 1024, 384, COLOUR_EXTENDED_AXES}),
              lines.end());
    // Switching the grid off removes the border as well, so only lines in the axes' colour may be
    // left.
    for (const Line& l : extended_lines_of(1024, 768, false))
        EXPECT_EQ(l.colour, COLOUR_EXTENDED_AXES);
}

}  // namespace
}  // namespace graph
