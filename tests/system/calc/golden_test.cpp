// The whole calculator screen against a kept picture, pixel for pixel
// (tests/system/golden/calculator.png; golden_image.h tells how to renew it).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/calc_system.h"
#include "calc_screens/calculator_run.h"
#include "golden_image.h"

namespace calc_system_test {
namespace {

TEST(CalculatorGoldenTest, ScreenAfterACalculationMatchesTheKeptPicture) {
    // The pointer rests on the frame, away from every button.
    const auto run = run_calculator("text 12.5*4\nkey Enter\nmove 600 20\nsnap calc\n");
    ASSERT_EQ(last_display_text(run), "50");
    golden_image::expect_matches(run, "calc", "calculator");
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
