// Print Graph's samples file: the curves shown, their names, and empty cells for
// samples the display does not draw.
#include "graph/screens/graph_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "graph/settings.h"

namespace graph {
namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// F(x) = x on the LOW grid of 640 x 480 samples over x -16..16 and y -12..12.
GraphState line_state() {
    GraphState state;
    for (int k = 0; k < 640; ++k) state.samples.function.push_back(-16.0f + k * 0.05f);
    for (int n = 0; n < 480; ++n) state.samples.inverse.push_back(12.0f - n * 0.05f);
    state.labels.f = "F(x) = 1x";
    state.labels.f_inverse = "F'(x) = 1x";
    return state;
}

TEST(GraphFilesTest, OnlyTheCurvesShownHeadedByTheirNames) {
    const Settings settings;
    const World world;
    GraphState state = line_state();
    std::vector<std::string> rows = split(graph_csv({state, settings, world}), '\n');
    EXPECT_EQ(rows[0], "F(x) = 1x: x,F(x) = 1x: y");
    state.skip_inverse = false;
    state.overlay_mode = true;
    state.overlay = state.samples;
    state.labels.g = "G(x) = \"a\", b";  // a name that needs quoting
    rows = split(graph_csv({state, settings, world}), '\n');
    EXPECT_EQ(rows[0],
              "F(x) = 1x: x,F(x) = 1x: y,F'(x) = 1x: x,F'(x) = 1x: y,"
              "\"G(x) = \"\"a\"\", b: x\",\"G(x) = \"\"a\"\", b: y\",G'(x): x,G'(x): y");
    // A row per sample of the longer curves, and a last empty line.
    EXPECT_EQ(rows.size(), 1 + 640 + 1u);
    EXPECT_EQ(rows.back(), "");
    // Past the inverse's 480 samples its cells are empty.
    EXPECT_EQ(split(rows[1 + 500], ',').size(), 8u);
    EXPECT_EQ(split(rows[1 + 500], ',')[2], "");
    EXPECT_EQ(split(rows[1 + 500], ',')[3], "");
}

TEST(GraphFilesTest, UnknownAndOffScreenSamplesAreEmptyCells) {
    const Settings settings;
    const World world;
    GraphState state = line_state();
    state.samples.function[10] = std::numeric_limits<float>::quiet_NaN();
    state.samples.function[11] = 13.0f;   // above the top
    state.samples.function[12] = -12.5f;  // below the bottom
    state.samples.function[13] = std::numeric_limits<float>::infinity();
    const std::vector<std::string> rows = split(graph_csv({state, settings, world}), '\n');
    for (int k = 10; k <= 13; ++k) {
        const std::vector<std::string> cells = split(rows[1 + k], ',');
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_EQ(std::stod(cells[0]), -16 + k * 0.05) << k;  // the x sampled is known
        EXPECT_EQ(cells[1], "") << k;
    }
    // The others are the samples themselves.
    const std::vector<std::string> cells = split(rows[1 + 400], ',');
    EXPECT_FLOAT_EQ(std::stof(cells[0]), 4.0f);
    EXPECT_EQ(std::stof(cells[1]), state.samples.function[400]);
}

}  // namespace
}  // namespace graph
