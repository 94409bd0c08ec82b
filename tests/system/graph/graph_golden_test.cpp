// A SUPER display of an overlaid parabola and a cubic with both inverses, against
// a kept picture, pixel for pixel.
//
// The picture is tests/system/golden/graph_super.png. After a deliberate change to
// the graph screen, run
//   QUILLET_UPDATE_GOLDEN=1 build/tests/system_tests --gtest_filter='GraphGolden*'
// and look at the new picture before committing it.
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

const fs::path GOLDEN = fs::path(QUILLET_SOURCE_DIR) / "tests/system/golden/graph_super.png";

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

TEST(GraphGoldenTest, SuperDisplayWithOverlayAndInversesMatchesTheKeptPicture) {
    const std::string script = choose(5, {"1", "0", "0"}) + set_up(4, 1, 1) + item(9) + item(12) +
                               choose(6, {"3", "1", "0", "-2", "0"}).substr(6) + item(4) +
                               "move 501 121\nsnap super\nkey Esc\n" + item(12) + "key Esc\n";
    const auto run = calc_screens_test::run_calculator(script);
    ASSERT_TRUE(run.has_file("super.png"));
    const char* update = std::getenv("QUILLET_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream(GOLDEN, std::ios::binary) << run.file("super.png");
        GTEST_SKIP() << "wrote " << GOLDEN;
    }
    const auto golden = pc::decode_png(read_file(GOLDEN));
    ASSERT_TRUE(golden.has_value()) << "cannot read " << GOLDEN;
    const pc::RgbImage screen = run.image("super");
    ASSERT_EQ(screen.width, golden->width);
    ASSERT_EQ(screen.height, golden->height);
    EXPECT_EQ(differing_pixels(screen, *golden), 0);
    // The overlaid parabola keeps its name under the cubic's.
    EXPECT_TRUE(calc_screens_test::drew(run, "G(x) = ... +1x²+0x+0"));
}

}  // namespace
}  // namespace graph_test
