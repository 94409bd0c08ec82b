#include "golden_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace golden_image {

namespace {

namespace fs = std::filesystem;

bool updating() {
    const char* update = std::getenv("QUILLET_UPDATE_GOLDEN");
    return update != nullptr && std::string(update) == "1";
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// "x,y" of the first pixel that differs, and how many do.
std::string differences(const pc::RgbImage& a, const pc::RgbImage& b) {
    std::string first;
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (!std::equal(a.pixel(x, y), a.pixel(x, y) + 3, b.pixel(x, y))) {
                if (count++ == 0) first = std::to_string(x) + "," + std::to_string(y);
            }
    return std::to_string(count) + " pixels differ, the first at " + first;
}

}  // namespace

void expect_matches(const harness::RunResult& run, const std::string& snapshot,
                    const std::string& name) {
    const fs::path golden = fs::path(QUILLET_SOURCE_DIR) / "tests/system/golden" / (name + ".png");
    ASSERT_TRUE(run.has_file(snapshot + ".png")) << snapshot;
    if (updating()) {
        std::ofstream(golden, std::ios::binary) << run.file(snapshot + ".png");
        GTEST_SKIP() << "wrote " << golden;
    }
    const auto kept = pc::decode_png(read_file(golden));
    ASSERT_TRUE(kept.has_value()) << "cannot read " << golden;
    const pc::RgbImage screen = run.image(snapshot);
    ASSERT_EQ(screen.width, kept->width);
    ASSERT_EQ(screen.height, kept->height);
    EXPECT_TRUE(screen == *kept) << name << ": " << differences(screen, *kept);
}

}  // namespace golden_image
