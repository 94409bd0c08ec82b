// Print Graph writes beside graph-NNN.png the same picture as SVG and the curves'
// samples as CSV, and enlarges the picture by QUILLET_PRINT_SCALE.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "graph/graph_run.h"

namespace graph_test {
namespace {

// F(x) = 2x + 1 on LOW at factors 1: 20 pixels a unit, the origin at pixel
// (320, 240) of the drawing area, which starts at screen pixel (1, 1).
const std::string PRINT_LINE =
    choose(1, {"2", "1"}) + set_up(1, 1, 1) + item(8) + "key space\n" + item(12) + "key Esc\n";

harness::RunResult print(const std::string& script, const std::string& print_scale = "") {
    harness::Options options;
    options.env = {{"XDG_PICTURES_DIR", "."}};
    if (!print_scale.empty()) options.env.push_back({"QUILLET_PRINT_SCALE", print_scale});
    return calc_screens_test::run_calculator(script, options);
}

std::vector<std::string> cells_of(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    if (!row.empty() && row.back() == ',') cells.push_back("");
    return cells;
}

struct Sample {
    double x, y;
};

// The samples with a value, read back from the CSV's first pair of columns.
std::vector<Sample> drawn_samples(const std::string& csv, std::size_t& rows) {
    std::vector<std::string> lines = harness::split_lines(csv);
    rows = lines.size() - 1;
    std::vector<Sample> samples;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = cells_of(lines[i]);
        EXPECT_EQ(cells.size(), 2u) << lines[i];
        if (cells.size() == 2 && !cells[1].empty())
            samples.push_back({std::stod(cells[0]), std::stod(cells[1])});
    }
    return samples;
}

TEST(PrintFilesTest, TheCsvHoldsEverySampleOfTheLineAndNothingOffTheScreen) {
    const auto run = print(PRINT_LINE);
    ASSERT_TRUE(run.has_file("graph-001.png"));
    const std::string csv = run.file("graph-001.csv");
    EXPECT_EQ(harness::split_lines(csv).front(), "F(x) = 2x +1: x,F(x) = 2x +1: y");
    std::size_t rows = 0;
    const std::vector<Sample> samples = drawn_samples(csv, rows);
    EXPECT_EQ(rows, 640u);  // LOW samples x 640 times
    // y = 2x + 1 is on the screen (-12 .. 12) for x from -6.5 to 5.5: a quarter and a
    // bit of 32 units.
    EXPECT_NEAR(double(samples.size()), 640 * 12.0 / 32, 2);
    for (const Sample& s : samples) {
        EXPECT_NEAR(s.y, 2 * s.x + 1, 1e-5) << s.x;
        EXPECT_LE(std::fabs(s.y), 12.0) << s.x;
    }
}

TEST(PrintFilesTest, TheSvgDrawsTheSamplesAsAPolylineWithTheTextsAsText) {
    const auto run = print(PRINT_LINE);
    const std::string svg = run.file("graph-001.svg");
    ASSERT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 100);
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"480\""),
              std::string::npos);
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    // Every element is closed: as many "<" as ">" outside the header.
    EXPECT_EQ(std::count(svg.begin(), svg.end(), '<'), std::count(svg.begin(), svg.end(), '>'));
    // The name, the axis letters and the tick labels are text.
    EXPECT_NE(svg.find(">F(x) = 2x +1</text>"), std::string::npos);
    EXPECT_NE(svg.find(">X'</text>"), std::string::npos);
    // The grid: 24 rows and 32 columns of lines, besides the axes and ticks.
    const std::regex line("<line [^>]*/>");
    EXPECT_GT(
        std::distance(std::sregex_iterator(svg.begin(), svg.end(), line), std::sregex_iterator()),
        56);
    // One polyline in F's colour, a point for each drawn sample.
    const std::regex polyline(
        "<polyline class=\"curve\" data-name=\"([^\"]*)\" fill=\"none\" "
        "stroke=\"(#[0-9a-f]{6})\" points=\"([^\"]*)\"/>");
    std::vector<std::smatch> curves;
    for (auto m = std::sregex_iterator(svg.begin(), svg.end(), polyline);
         m != std::sregex_iterator(); ++m)
        curves.push_back(*m);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0][1], "F(x) = 2x +1");
    EXPECT_EQ(curves[0][2], "#5555ff");  // light blue, as the display draws F
    std::size_t rows = 0;
    const std::vector<Sample> samples = drawn_samples(run.file("graph-001.csv"), rows);
    std::stringstream points(curves[0][3]);
    std::size_t count = 0;
    for (std::string point; points >> point; ++count) {
        const double px = std::stod(point.substr(0, point.find(',')));
        const double py = std::stod(point.substr(point.find(',') + 1));
        ASSERT_LT(count, samples.size());
        // The drawing area's pixel centres: half a pixel in from the screen's (1, 1).
        EXPECT_NEAR(px, 1.5 + (samples[count].x + 16) * 20, 1e-3) << point;
        EXPECT_NEAR(py, 1.5 + (12 - samples[count].y) * 20, 1e-3) << point;
    }
    EXPECT_EQ(count, samples.size());
}

TEST(PrintFilesTest, APrintScaleEnlargesThePictureByWholePixels) {
    const auto plain = print(PRINT_LINE);
    const auto large = print(PRINT_LINE, "3");
    const pc::RgbImage one = plain.image("graph-001"), three = large.image("graph-001");
    ASSERT_EQ(one.width, 640);
    ASSERT_EQ(three.width, 1920);
    ASSERT_EQ(three.height, 1440);
    for (int y = 0; y < three.height; y += 7)
        for (int x = 0; x < three.width; x += 5)
            ASSERT_TRUE(
                std::equal(three.pixel(x, y), three.pixel(x, y) + 3, one.pixel(x / 3, y / 3)))
                << x << "," << y;
    // The vector picture keeps the screen's size.
    EXPECT_NE(large.file("graph-001.svg").find("width=\"640\""), std::string::npos);
}

TEST(PrintFilesTest, AMalformedPrintScaleStopsTheStart) {
    for (const char* bad : {"0", "5", "2x", "02", " "}) {
        harness::Options options;
        options.env = {{"QUILLET_PRINT_SCALE", bad}};
        const auto run = harness::run_program("quillet", "", options);
        EXPECT_EQ(run.exit_code, 125) << bad;
        EXPECT_EQ(run.err,
                  std::string("QUILLET_PRINT_SCALE: \"") + bad + "\" is not 1, 2, 3 or 4\n");
    }
}

TEST(PrintFilesTest, TheNextPrintTakesANumberNoneOfTheThreeFilesHas) {
    harness::Options options;
    options.env = {{"XDG_PICTURES_DIR", "."}};
    options.prepare = [](const std::filesystem::path& dir) {
        std::ofstream(dir / "graph-001.csv") << "kept\n";
    };
    const auto run = calc_screens_test::run_calculator(PRINT_LINE, options);
    EXPECT_EQ(run.file("graph-001.csv"), "kept\n");
    EXPECT_FALSE(run.has_file("graph-001.png"));
    EXPECT_TRUE(run.has_file("graph-002.png"));
    EXPECT_TRUE(run.has_file("graph-002.svg"));
    EXPECT_TRUE(run.has_file("graph-002.csv"));
}

}  // namespace
}  // namespace graph_test
