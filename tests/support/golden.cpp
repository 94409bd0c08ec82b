#include "support/golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace golden {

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

fs::path kept(const std::string& path) {
    return fs::path(QUILLET_SOURCE_DIR) / path;
}

void expect_matches(const pc::RgbImage& picture, std::string_view png, const fs::path& kept_file) {
    if (updating()) {
        std::ofstream(kept_file, std::ios::binary) << png;
        GTEST_SKIP() << "wrote " << kept_file;
    }
    expect_same(picture, kept_file);
}

void expect_same(const pc::RgbImage& picture, const fs::path& kept_file) {
    const auto kept_picture = pc::decode_png(read_file(kept_file));
    ASSERT_TRUE(kept_picture.has_value()) << "cannot read " << kept_file;
    ASSERT_EQ(picture.width, kept_picture->width);
    ASSERT_EQ(picture.height, kept_picture->height);
    EXPECT_TRUE(picture == *kept_picture)
        << kept_file.filename().string() << ": " << differences(picture, *kept_picture);
}

}  // namespace golden
