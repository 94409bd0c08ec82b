// The whole calculator screen against a kept picture, pixel for pixel.
//
// The picture is tests/system/golden/calculator.png. After a deliberate change to
// the screen, run the test with QUILLET_UPDATE_GOLDEN=1 in the environment, as in
//   QUILLET_UPDATE_GOLDEN=1 build/tests/system_tests --gtest_filter='CalculatorGolden*'
// and it writes the new snapshot there instead of comparing. Look at the new
// picture before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calc_system.h"
#include "calc_screens/calculator_run.h"

namespace calc_system_test {
namespace {

namespace fs = std::filesystem;

const fs::path GOLDEN = fs::path(QUILLET_SOURCE_DIR) / "tests/system/golden/calculator.png";

bool updating_golden() {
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

TEST(CalculatorGoldenTest, ScreenAfterACalculationMatchesTheKeptPicture) {
    // The pointer rests on the frame, away from every button.
    const auto run = run_calculator("text 12.5*4\nkey Enter\nmove 600 20\nsnap calc\n");
    ASSERT_EQ(last_display_text(run), "50");
    ASSERT_TRUE(run.has_file("calc.png"));
    if (updating_golden()) {
        std::ofstream(GOLDEN, std::ios::binary) << run.file("calc.png");
        GTEST_SKIP() << "wrote " << GOLDEN;
    }
    const auto golden = pc::decode_png(read_file(GOLDEN));
    ASSERT_TRUE(golden.has_value()) << "cannot read " << GOLDEN;
    const pc::RgbImage screen = run.image("calc");
    ASSERT_EQ(screen.width, golden->width);
    ASSERT_EQ(screen.height, golden->height);
    EXPECT_TRUE(screen == *golden) << differences(screen, *golden);
}

// One 8 x 8 character cell of the screen, "#" where it differs from the background.
std::vector<std::string> cell(const pc::RgbImage& screen, int left, int top,
                              const uint8_t* background) {
    std::vector<std::string> rows;
    for (int y = top; y < top + 8; ++y) {
        std::string row;
        for (int x = left; x < left + 8; ++x)
            row += std::equal(background, background + 3, screen.pixel(x, y)) ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

// From the first to the last inked pixel of a row; 0 for a blank row.
int ink_width(const std::string& row) {
    const std::size_t first = row.find('#');
    return first == std::string::npos ? 0 : int(row.rfind('#') - first + 1);
}

bool solid(const std::string& row) {
    const std::size_t first = row.find('#');
    return first != std::string::npos && row.find('.', first) > row.rfind('#');
}

TEST(CalculatorGoldenTest, ThetaOfThePolarKeyIsRound) {
    const auto run = run_calculator("move 600 20\nsnap calc\n");
    const auto texts = calc_screens_test::drawn_texts(run);
    const auto label = std::find_if(texts.begin(), texts.end(),
                                    [](const auto& drawn) { return drawn.text == "►rΘ"; });
    ASSERT_NE(label, texts.end());
    const pc::RgbImage screen = run.image("calc");
    ASSERT_EQ(screen.width, 640);
    // Theta is the third character; the button's face shows just below the label.
    const auto rows = cell(screen, label->x + 16, label->y, screen.pixel(label->x, label->y + 10));
    std::string shape;
    std::vector<int> inked;
    for (int y = 0; y < 8; ++y) {
        shape += rows[y] + "\n";
        if (ink_width(rows[y]) > 0) inked.push_back(y);
    }
    ASSERT_GE(inked.size(), 5u) << shape;
    int widest = 0;
    for (const std::string& row : rows) widest = std::max(widest, ink_width(row));
    // Round at the top, and crossed by a bar as wide as itself between top and bottom.
    EXPECT_LT(ink_width(rows[inked.front()]), widest) << shape;
    EXPECT_TRUE(std::any_of(inked.begin() + 1, inked.end() - 1, [&](int y) {
        return solid(rows[y]) && ink_width(rows[y]) == widest;
    })) << shape;
}

}  // namespace
}  // namespace calc_system_test
