// Displays of each family, and of overlays, against kept pictures, pixel for
// pixel.
//
// The pictures are tests/system/golden/graph_*.png. After a deliberate change to
// the graph screen, run
//   QUILLET_UPDATE_GOLDEN=1 build/tests/system_tests --gtest_filter='*GraphGolden*'
// and look at the new pictures before committing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "graph/graph_run.h"

namespace graph_test {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int differing_pixels(const pc::RgbImage& a, const pc::RgbImage& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3)
        count += !std::equal(&a.rgb[i], &a.rgb[i] + 3, &b.rgb[i]);
    return count;
}

// Item 4 (the inverse too) or 1, a snapshot with the pointer at rest, then out.
std::string snap_display(int display_item, const std::string& name) {
    return item(display_item) + "move 501 121\nsnap " + name + "\nkey Esc\n" + item(12) +
           "key Esc\n";
}

struct Picture {
    std::string name;    // golden/graph_NAME.png
    std::string script;  // ends with snap_display(.., NAME)
    std::string label;   // a function name the display writes
};

void PrintTo(const Picture& p, std::ostream* os) {
    *os << p.name;
}

class GraphGoldenTest : public testing::TestWithParam<Picture> {};

TEST_P(GraphGoldenTest, DisplayMatchesTheKeptPicture) {
    const Picture& p = GetParam();
    const fs::path golden_path =
        fs::path(QUILLET_SOURCE_DIR) / ("tests/system/golden/graph_" + p.name + ".png");
    const auto run = calc_screens_test::run_calculator(p.script);
    ASSERT_TRUE(run.has_file(p.name + ".png"));
    const char* update = std::getenv("QUILLET_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream(golden_path, std::ios::binary) << run.file(p.name + ".png");
        GTEST_SKIP() << "wrote " << golden_path;
    }
    const auto golden = pc::decode_png(read_file(golden_path));
    ASSERT_TRUE(golden.has_value()) << "cannot read " << golden_path;
    const pc::RgbImage screen = run.image(p.name);
    ASSERT_EQ(screen.width, golden->width);
    ASSERT_EQ(screen.height, golden->height);
    EXPECT_EQ(differing_pixels(screen, *golden), 0);
    EXPECT_TRUE(calc_screens_test::drew(run, p.label));
}

INSTANTIATE_TEST_SUITE_P(
    Families, GraphGoldenTest,
    testing::Values(
        // A SUPER display of an overlaid parabola and a cubic with both inverses; the
        // overlaid parabola keeps its name under the cubic's.
        Picture{"super",
                choose(5, {"1", "0", "0"}) + set_up(4, 1, 1) + item(9) + item(12) +
                    choose(6, {"3", "1", "0", "-2", "0"}).substr(6) + snap_display(4, "super"),
                "G(x) = ... +1x²+0x+0"},
        Picture{"line", choose(1, {"2", "1"}) + set_up(3, 1, 1) + snap_display(4, "line"),
                "F(x) = 2x +1"},
        Picture{"absolute",
                choose(2, {"2", "3", "-4"}) + set_up(3, 1, 1) + snap_display(4, "absolute"),
                "F(x) = 2│x -3│ -4"},
        Picture{"exponential", choose(3, {"-2"}) + set_up(3, 1, 1) + snap_display(4, "exponential"),
                "F'(x) = -(Log(2)x)"},
        Picture{"hyperbola", choose(4, {"5"}) + set_up(3, 1, 1) + snap_display(4, "hyperbola"),
                "F(x) = 5/x"},
        Picture{"trig", choose(7, {"10*Sinx"}) + set_up(3, 30, 1) + snap_display(4, "trig"),
                "F(x) = 10*Sin(x)"},
        // A line drawn over an overlaid trigonometric graph on its scale.
        Picture{"line_over_trig",
                choose(7, {"10*Sinx"}) + set_up(3, 30, 1) + item(9) + item(12) +
                    choose(1, {"0.02", "-3"}).substr(6) + snap_display(1, "line_over_trig"),
                "G(x) = 10*Sin(x)"}));

}  // namespace
}  // namespace graph_test
